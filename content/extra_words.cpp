#include "content/extra_words.h"

#include <algorithm>
#include <bit>
#include <iterator>
#include <memory>
#include <span>

#include "content/text_utils.h"

namespace wf {
namespace {

// Bits set in x (without the popcnt instruction the library call costs more than this).
inline uint32_t Popcount(uint64_t x) {
#if defined(__POPCNT__)
  return static_cast<uint32_t>(std::popcount(x));
#else
  x = x - ((x >> 1) & 0x5555555555555555ull);
  x = (x & 0x3333333333333333ull) + ((x >> 2) & 0x3333333333333333ull);
  x = (x + (x >> 4)) & 0x0f0f0f0f0f0f0f0full;
  return static_cast<uint32_t>((x * 0x0101010101010101ull) >> 56);
#endif
}

}  // namespace

void ExtraWordSet::Clear() {
  source_ = nullptr;
  chars_.clear();
  spans_.clear();
  deferred_.clear();
  nodes_.clear();
  alphabet_.clear();
  smallCodes_.clear();
  wordCount_ = 0;
}

void ExtraWordSet::SetSource(std::function<void(ExtraWordSet&)> fill) {
  Clear();
  source_ = std::move(fill);
}

void ExtraWordSet::Prepare() const {
  if (!source_) return;
  // Filling changes the set, which is never truly const: the queries see the built set.
  auto fill = std::move(source_);
  source_ = nullptr;
  auto& self = const_cast<ExtraWordSet&>(*this);
  fill(self);
  self.Finish();
}

void ExtraWordSet::Reserve(size_t words, size_t chars) {
  spans_.reserve(words);
  chars_.reserve(chars);
}

void ExtraWordSet::AddUtf8(std::string_view word) {
  const size_t offset = chars_.size();
  TextUtils::AppendUtf16(chars_, word);
  spans_.push_back({static_cast<uint32_t>(offset), static_cast<uint32_t>(chars_.size() - offset)});
}

void ExtraWordSet::AddUtf8Deferred(std::string_view word) { deferred_.push_back(word); }

void ExtraWordSet::Add(std::u16string_view word) {
  const size_t offset = chars_.size();
  chars_.append(word);
  spans_.push_back({static_cast<uint32_t>(offset), static_cast<uint32_t>(word.size())});
}

bool ExtraWordSet::SortSpans() {
  auto equal = [this](const Span& a, const Span& b) { return View(a) == View(b); };
  // Content lists its extra words sorted and appends the answers of its levels, which are
  // nearly all among the extra words already. So: one pass keeps the sorted start without its
  // repeats; then a tree of it, the appended words it lacks sorted on their own, and one merge.
  size_t run = 0, i = 0;
  for (; i < spans_.size(); ++i) {
    if (run > 0) {
      const int order = View(spans_[run - 1]).compare(View(spans_[i]));
      if (order == 0) continue;
      if (order > 0) break;
    }
    spans_[run++] = spans_[i];
  }
  if (i == spans_.size()) {
    spans_.resize(run);
    return false;
  }
  if (run >= (spans_.size() - i + run) / 4) {
    std::vector<Span> tail(spans_.begin() + static_cast<std::ptrdiff_t>(i), spans_.end());
    spans_.resize(run);
    BuildTree();
    std::vector<Span> missing;
    for (const Span& s : tail)
      if (!ContainsWhileBuilding(View(s))) missing.push_back(s);
    if (missing.empty()) return true;  // the tree of the start holds every word
    spans_.insert(spans_.end(), missing.begin(), missing.end());
    MergeNewWords(run);
    return false;
  }
  // Anything else: sort by a key of the first four letters, which settles most comparisons
  // without reaching into the character buffer; equal keys compare the words.
  struct Keyed {
    uint64_t key;
    Span span;
  };
  std::vector<Keyed> keyed(spans_.size());
  for (size_t k = 0; k < spans_.size(); ++k) {
    const Span s = spans_[k];
    uint64_t key = 0;
    for (uint32_t c = 0; c < 4; ++c) key = (key << 16) | (c < s.length ? chars_[s.offset + c] : 0u);
    keyed[k] = {key, s};
  }
  std::sort(keyed.begin(), keyed.end(), [this](const Keyed& a, const Keyed& b) {
    return a.key != b.key ? a.key < b.key : View(a.span) < View(b.span);
  });
  spans_.clear();
  for (size_t k = 0; k < keyed.size(); ++k)
    if (k == 0 || keyed[k].key != keyed[k - 1].key || !equal(keyed[k].span, keyed[k - 1].span))
      spans_.push_back(keyed[k].span);
  return false;
}

void ExtraWordSet::MergeNewWords(size_t run) {
  auto less = [this](const Span& a, const Span& b) { return View(a) < View(b); };
  auto equal = [this](const Span& a, const Span& b) { return View(a) == View(b); };
  const auto start = spans_.begin() + static_cast<std::ptrdiff_t>(run);
  std::sort(start, spans_.end(), less);
  spans_.erase(std::unique(start, spans_.end(), equal), spans_.end());
  std::inplace_merge(spans_.begin(), spans_.begin() + static_cast<std::ptrdiff_t>(run), spans_.end(), less);
}

void ExtraWordSet::Finish() {
  if (!SortSpans()) BuildTree();
  // spans_ now holds exactly the tree's words, sorted. The deferred words it lacks (few or
  // none) are merged in and the tree is built again.
  if (!deferred_.empty()) {
    const size_t run = spans_.size();
    for (std::string_view w : deferred_)
      if (!ContainsWhileBuilding(w)) AddUtf8(w);
    std::vector<std::string_view>().swap(deferred_);
    if (spans_.size() > run) {
      MergeNewWords(run);
      BuildTree();
    }
  }
  // The tree is all the queries need.
  std::u16string().swap(chars_);
  std::vector<Span>().swap(spans_);
  std::vector<uint16_t>().swap(codeOf_);
  std::vector<Node>().swap(rootChild_);
}

void ExtraWordSet::BuildTree() {
  // The alphabet: every letter used, ascending; codes follow the same order as the letters.
  std::vector<uint64_t> seen(65536 / 64, 0);
  for (char16_t c : chars_) seen[c >> 6] |= uint64_t{1} << (c & 63);
  alphabet_.clear();
  for (size_t w = 0; w < seen.size(); ++w)
    for (uint64_t bits = seen[w]; bits != 0; bits &= bits - 1)
      alphabet_.push_back(static_cast<char16_t>(w * 64 + static_cast<size_t>(std::countr_zero(bits))));
  codeOf_.assign(65536, 0);
  for (size_t i = 0; i < alphabet_.size(); ++i) codeOf_[alphabet_[i]] = static_cast<uint16_t>(i);
  // The codes of the letters below kSmallLetters at hand (every script of the content's
  // languages), for the search to look up a level's letters without a binary search.
  smallCodes_.clear();
  if (alphabet_.size() < kNoSmallCode) {
    smallCodes_.assign(kSmallLetters, kNoSmallCode);
    for (size_t i = 0; i < alphabet_.size() && alphabet_[i] < kSmallLetters; ++i)
      smallCodes_[alphabet_[i]] = static_cast<uint8_t>(i);
  }

  const std::vector<Span>& words = spans_;  // sorted, no repeats
  wordCount_ = words.size();

  // Depth first with a stack of its own (words may be long): node n stands for the words
  // [lo, hi) that share a prefix of `depth` letters; its children are appended together, one
  // per run of the next letter, and then the lists below them, first child first.
  struct Pending {
    uint32_t node, lo, hi, depth;
  };
  struct Run {
    uint32_t lo, hi;
    uint16_t code;
  };
  const bool masks = alphabet_.size() <= 64;
  auto letter = [&](uint32_t i, uint32_t depth) { return chars_[words[i].offset + depth]; };
  nodes_.clear();
  nodes_.reserve(chars_.size() / 2 + 1);
  nodes_.push_back({0, 0});
  std::vector<Pending> stack{{0, 0, static_cast<uint32_t>(words.size()), 0}};
  std::vector<Run> runs;
  std::vector<Pending> children;
  while (!stack.empty()) {
    const Pending p = stack.back();
    stack.pop_back();
    uint32_t i = p.lo;
    uint32_t link = 0;
    if (i < p.hi && words[i].length == p.depth) {  // the prefix itself sorts first
      link |= kWordBit;
      ++i;
    }
    runs.clear();
    while (i < p.hi) {
      // The run of words with this letter next: gallop, then halve (most runs are short).
      const char16_t c = letter(i, p.depth);
      uint32_t step = 1;
      while (i + step < p.hi && letter(i + step, p.depth) == c) step *= 2;
      uint32_t lo = i + step / 2 + 1, hi = std::min(i + step, p.hi);
      while (lo < hi) {
        const uint32_t mid = lo + (hi - lo) / 2;
        if (letter(mid, p.depth) == c) lo = mid + 1;
        else hi = mid;
      }
      runs.push_back({i, lo, codeOf_[c]});
      i = lo;
    }
    children.clear();
    if (!runs.empty() && nodes_.size() + runs.size() + 2 <= kIndexMask) {  // no content comes near
      if (masks && runs.size() >= kMaskedList) {
        uint64_t mask = 0;
        for (const Run& r : runs) mask |= uint64_t{1} << r.code;
        const size_t at = nodes_.size();
        nodes_.resize(at + 2, {0, 0});
        __builtin_memcpy(reinterpret_cast<char*>(nodes_.data() + at), &mask, sizeof mask);
        link |= kMaskBit;
      }
      link |= static_cast<uint32_t>(nodes_.size());
      for (const Run& r : runs) {
        children.push_back({static_cast<uint32_t>(nodes_.size()), r.lo, r.hi, p.depth + 1});
        nodes_.push_back({0, r.code});
      }
      nodes_.back().link |= kLastBit;
    }
    nodes_[p.node].link |= link;
    stack.insert(stack.end(), children.rbegin(), children.rend());
  }
  nodes_.shrink_to_fit();
  rootChild_.assign(alphabet_.size(), kNone);
  for (Node k = FirstChild(kRoot); k != 0; k = IsLastChild(k) ? 0 : k + 1) rootChild_[CodeOf(k)] = k;
}

uint32_t ExtraWordSet::ChildCount(Node n) const {
  uint32_t k = FirstChild(n);
  if (k == 0) return 0;
  uint32_t count = 1;
  while (!IsLastChild(k++)) ++count;
  return count;
}

uint32_t ExtraWordSet::CodeOfLetter(char16_t letter) const {
  Prepare();
  if (letter < smallCodes_.size()) return smallCodes_[letter] == kNoSmallCode ? kNone : smallCodes_[letter];
  auto it = std::lower_bound(alphabet_.begin(), alphabet_.end(), letter);
  if (it == alphabet_.end() || *it != letter) return kNone;
  return static_cast<uint32_t>(it - alphabet_.begin());
}

ExtraWordSet::Node ExtraWordSet::ChildByCode(Node n, uint32_t code) const {
  // Long lists have a mask of their codes; the others are sorted by code and marked at their
  // end, and short.
  if (HasChildMask(n)) {
    if (code >= 64) return kNone;
    const uint64_t mask = ChildMask(n);
    const uint64_t bit = uint64_t{1} << code;
    return (mask & bit) ? FirstChild(n) + static_cast<uint32_t>(Popcount(mask & (bit - 1))) : kNone;
  }
  for (uint32_t k = FirstChild(n); k != 0; ++k) {
    const uint32_t c = CodeOf(k);
    if (c == code) return k;
    if (c > code || IsLastChild(k)) break;
  }
  return kNone;
}

bool ExtraWordSet::ContainsWhileBuilding(std::u16string_view word) const {
  // codeOf_ holds the code of every letter of the tree (and 0 for the others), and the root's
  // children (the one long list) are found by code in rootChild_.
  Node n = kRoot;
  for (char16_t c : word) {
    const uint32_t code = codeOf_[c];
    if (code >= alphabet_.size() || alphabet_[code] != c) return false;
    if ((n = n == kRoot ? rootChild_[code] : ChildByCode(n, code)) == kNone) return false;
  }
  return IsWord(n);
}

bool ExtraWordSet::ContainsWhileBuilding(std::string_view utf8) const {
  // Decoded on the way down: one and two bytes here, anything longer (or broken) through the
  // general conversion.
  const auto* s = reinterpret_cast<const unsigned char*>(utf8.data());
  const size_t size = utf8.size();
  Node n = kRoot;
  for (size_t i = 0; i < size;) {
    char16_t c;
    if (s[i] < 0x80) {
      c = s[i++];
    } else if (s[i] >= 0xC2 && s[i] <= 0xDF && i + 1 < size && (s[i + 1] & 0xC0) == 0x80) {
      c = static_cast<char16_t>(((s[i] & 0x1F) << 6) | (s[i + 1] & 0x3F));
      i += 2;
    } else {
      return ContainsWhileBuilding(std::u16string_view(TextUtils::Utf8ToUtf16(utf8)));
    }
    const uint32_t code = codeOf_[c];
    if (code >= alphabet_.size() || alphabet_[code] != c) return false;
    if ((n = n == kRoot ? rootChild_[code] : ChildByCode(n, code)) == kNone) return false;
  }
  return IsWord(n);
}

ExtraWordSet::Node ExtraWordSet::Child(Node n, char16_t letter) const {
  const uint32_t code = CodeOfLetter(letter);
  return code == kNone ? kNone : ChildByCode(n, code);
}

bool ExtraWordSet::Contains(std::u16string_view word) const {
  Prepare();
  if (nodes_.empty()) return false;
  Node n = kRoot;
  for (char16_t c : word)
    if ((n = Child(n, c)) == kNone) return false;
  return IsWord(n);
}

std::vector<std::u16string> ExtraWordSet::Words() const {
  Prepare();
  std::vector<std::u16string> out;
  if (nodes_.empty()) return out;
  out.reserve(wordCount_);
  std::u16string prefix;
  auto walk = [&](auto& self, Node n) -> void {
    if (IsWord(n)) out.push_back(prefix);
    for (uint32_t k = FirstChild(n); k != 0; k = IsLastChild(k) ? 0 : k + 1) {
      prefix.push_back(LetterOf(k));
      self(self, k);
      prefix.pop_back();
    }
  };
  walk(walk, kRoot);
  return out;
}

size_t ExtraWordSet::MemoryBytes() const {
  Prepare();
  return nodes_.capacity() * sizeof(TreeNode) + alphabet_.capacity() * sizeof(char16_t) + smallCodes_.capacity();
}

namespace {

// Whether the processor counts and finds bits in one instruction each (the build targets
// processors without them; the search is compiled a second time for those that have them).
bool HasBitInstructions() {
#if defined(__GNUC__) && defined(__x86_64__)
  static const bool has = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("popcnt") && __builtin_cpu_supports("bmi");
  }();
  return has;
#else
  return false;
#endif
}

// kBits: compiled for processors with the bit instructions (see HasBitInstructions).
template <bool kBits>
class FastSearch {
 public:
  FastSearch(std::u16string_view letters, const ExtraWordSet& words,
             const std::vector<std::u16string>& answers, SearchLimits limits)
      : maxSteps_(limits.maxSteps),
        letters_(letters.substr(0, std::min({letters.size(), limits.maxLetters, kMaxLetters}))),
        words_(words) {
    // Small alphabets (all real content) keep the positions of each letter in the search.
    const size_t alphabet = words.Alphabet().size();
    if (alphabet > kSmallAlphabet) largePositions_.assign(alphabet, 0);
    positionsOf_ = alphabet > kSmallAlphabet ? std::span<uint64_t>(largePositions_)
                                             : std::span<uint64_t>(smallPositions_, alphabet);
    answerNodes_.reserve(answers.size());
    lettersCut_ = letters.size() > letters_.size();
    // The positions of each letter, as a bit mask, by the letter's code; letters that no word
    // has never match.
    for (size_t p = 0; p < letters_.size(); ++p) {
      const uint32_t code = words_.CodeOfLetter(letters_[p]);
      codeAt_[p] = code;
      if (code != ExtraWordSet::kNone) positionsOf_[code] |= uint64_t{1} << p;
    }
    // The answers as the tree nodes that end them: the walk then tells an answer by its node.
    // An answer the walk cannot reach (not in the set, or a letter the level lacks) is left out.
    for (const auto& a : answers) {
      ExtraWordSet::Node n = a.empty() ? ExtraWordSet::kNone : ExtraWordSet::kRoot;
      for (size_t i = 0; i < a.size() && n != ExtraWordSet::kNone; ++i) {
        const uint32_t code = words_.CodeOfLetter(a[i]);
        n = code == ExtraWordSet::kNone || positionsOf_[code] == 0 ? ExtraWordSet::kNone
                                                                  : words_.ChildByCode(n, code);
      }
      if (n != ExtraWordSet::kNone) {
        answerNodes_.push_back(n);
        const uint32_t h = FilterHash(n);
        answerFilter_[h >> 6] |= uint64_t{1} << (h & 63);
      }
    }
  }

  // Inlined into its caller, so that it is compiled for the caller's processor.
  [[gnu::always_inline]] std::vector<std::u16string> Run() {
    uint64_t freeCodes = 0;
    for (size_t c = 0; c < positionsOf_.size() && c < 64; ++c)
      if (positionsOf_[c] != 0) freeCodes |= uint64_t{1} << c;
    if (words_.NodeCount() > 0 && words_.FirstChild(ExtraWordSet::kRoot) != 0) Walk(freeCodes);
    // Each word is made once, at its size; words of up to seven letters (all of them, nearly)
    // are copied as seven letters, a copy of fixed size, and then cut.
    std::vector<std::u16string> out;
    out.reserve(found_);
    for (size_t i = 0; i < found_; ++i) {
      const Slot& s = slots_[i];
      if (s.length <= 7) out.emplace_back(s.letters, 7).resize(s.length);
      else if (s.length <= Slot::kLetters) out.emplace_back(s.letters, s.length);
      else {
        size_t at;
        __builtin_memcpy(&at, s.letters, sizeof at);
        out.emplace_back(longWords_.data() + at, s.length);
      }
    }
    return out;
  }
  bool truncated() const { return stepsRanOut_ || lettersCut_; }

 private:
  static constexpr size_t kMaxLetters = 64;  // positions are bits of one word

  static uint32_t Pop(uint64_t x) {
    if constexpr (kBits) return static_cast<uint32_t>(__builtin_popcountll(x));
    else return Popcount(x);
  }

  static uint32_t FilterHash(ExtraWordSet::Node n) { return (n * 0x9E3779B1u) >> 24; }
  bool IsAnswer(ExtraWordSet::Node node) const {
    const uint32_t h = FilterHash(node);
    if (((answerFilter_[h >> 6] >> (h & 63)) & 1) == 0) return false;
    for (ExtraWordSet::Node a : answerNodes_)
      if (a == node) return true;
    return false;
  }

  // A found word. Its letters are copied from current_ whole (a copy of fixed size); a longer
  // word goes to longWords_.
  struct Slot {
    static constexpr size_t kLetters = 15;
    char16_t letters[kLetters];  // or, for a longer word, where it starts in longWords_
    uint16_t length;
  };
  static_assert(sizeof(Slot) == 32);
  // Gives out the word current_[0, depth) + `last`. current_[depth] is not written first: the
  // wide read of current_ would then wait for that narrow write.
  void Emit(size_t depth, char16_t last) {
    if (found_ == slotCapacity_) {
      slotCapacity_ = std::max<size_t>(64, slotCapacity_ * 2);
      auto grown = std::make_unique_for_overwrite<Slot[]>(slotCapacity_);
      if (found_ > 0) __builtin_memcpy(grown.get(), slots_.get(), found_ * sizeof(Slot));
      slots_ = std::move(grown);
    }
    Slot& s = slots_[found_++];
    s.length = static_cast<uint16_t>(depth + 1);
    if (depth + 1 <= Slot::kLetters) {
      __builtin_memcpy(s.letters, current_, sizeof s.letters);
      s.letters[depth] = last;
    } else {
      const size_t at = longWords_.size();
      __builtin_memcpy(s.letters, &at, sizeof at);
      longWords_.append(current_, depth);
      longWords_.push_back(last);
    }
  }

  // Depth first, with a level per depth instead of a call: level d holds the positions still
  // to try after the prefix current_[0, d).
  [[gnu::always_inline]] void Walk(uint64_t freeCodes) {
    if (!Expand(ExtraWordSet::kRoot, 0, 0, freeCodes)) return;
    size_t depth = 0;
    for (;;) {
      Level& level = levels_[depth];
      if (level.tryPositions == 0) {
        if (depth == 0) return;
        --depth;
        continue;
      }
      const int p = std::countr_zero(level.tryPositions);
      level.tryPositions &= level.tryPositions - 1;
      const ExtraWordSet::Node child = childAt_[depth][p];
      const char16_t letter = letters_[static_cast<size_t>(p)];
      // Each distinct string is reached once (see Expand), so no duplicates.
      if (words_.IsWord(child) && depth >= 1 && !IsAnswer(child)) Emit(depth, letter);
      if (words_.FirstChild(child) == 0) continue;  // a leaf: nothing below
      current_[depth] = letter;
      const uint64_t used = level.used | uint64_t{1} << p;
      uint64_t free = level.freeCodes;
      const uint32_t code = codeAt_[p];  // the child's letter is the one at p
      if (code < 64 && (positionsOf_[code] & ~used) == 0) free &= ~(uint64_t{1} << code);
      if (!Expand(child, depth + 1, used, free)) return;
      ++depth;
    }
  }

  // Sets level `depth` for `node`, the prefix current_[0, depth), which has children; `used`:
  // its positions; `freeCodes`: with an alphabet of at most 64 letters, the codes that still
  // have a free position (bit c for code c). False when the step limit ran out.
  [[gnu::always_inline]] bool Expand(ExtraWordSet::Node node, size_t depth, uint64_t used, uint64_t freeCodes) {
    // Of several free positions with the same letter only the first is tried: the later ones
    // would give the same strings again, after it. So the positions to try are, for each letter
    // that continues a word here, its first free position; in position order, as the literal
    // search meets them. The child lists of those positions are asked for at once, so that
    // the memory is read while the walk is still below the earlier ones.
    uint64_t tryPositions = 0;
    ExtraWordSet::Node* childAt = childAt_[depth];
    const uint64_t* positionsOf = positionsOf_.data();
    const ExtraWordSet::Node first = words_.FirstChild(node);
    if (words_.HasChildMask(node)) {
      // Only the letters both here and free, found through the list's mask.
      const uint64_t mask = words_.ChildMask(node);
      uint64_t both = mask & freeCodes;
      steps_ += 1 + static_cast<size_t>(Pop(both));
      while (both != 0) {
        const int c = std::countr_zero(both);
        both &= both - 1;
        const int p = std::countr_zero(positionsOf[c] & ~used);
        tryPositions |= uint64_t{1} << p;
        const ExtraWordSet::Node child = first + Pop(mask & ((uint64_t{1} << c) - 1));
        childAt[p] = child;
        words_.PrefetchChildren(child);
      }
    } else {
      size_t steps = 0;
      for (ExtraWordSet::Node k = first;; ++k) {
        ++steps;
        const uint64_t free = positionsOf[words_.CodeOf(k)] & ~used;
        if (free != 0) {
          const int p = std::countr_zero(free);
          tryPositions |= uint64_t{1} << p;
          childAt[p] = k;
          words_.PrefetchChildren(k);
        }
        if (words_.IsLastChild(k)) break;
      }
      steps_ += steps;
    }
    if (steps_ > maxSteps_) {
      stepsRanOut_ = true;
      return false;
    }
    levels_[depth] = {tryPositions, used, freeCodes};
    return true;
  }

  struct Level {
    uint64_t tryPositions, used, freeCodes;
  };
  size_t maxSteps_;
  std::u16string_view letters_;
  const ExtraWordSet& words_;
  std::vector<ExtraWordSet::Node> answerNodes_;
  static constexpr size_t kSmallAlphabet = 64;
  uint64_t smallPositions_[kSmallAlphabet] = {};
  std::vector<uint64_t> largePositions_;
  std::span<uint64_t> positionsOf_;                           // by letter code
  ExtraWordSet::Node childAt_[kMaxLetters + 1][kMaxLetters];  // per depth, per position
  char16_t current_[kMaxLetters + Slot::kLetters] = {};  // room for a whole slot's read
  uint32_t codeAt_[kMaxLetters];   // the code of each position's letter, or kNone
  uint64_t answerFilter_[4] = {};  // FilterHash of every answer node
  Level levels_[kMaxLetters + 1];
  std::unique_ptr<Slot[]> slots_;  // the words found, in order
  size_t found_ = 0, slotCapacity_ = 0;
  std::u16string longWords_;
  size_t steps_ = 0;
  bool stepsRanOut_ = false;  // the step limit was reached
  bool lettersCut_ = false;   // letters past the limit were left out
};

class LiteralSearch {
 public:
  LiteralSearch(std::u16string_view letters, const std::unordered_set<std::u16string>& words,
                const std::vector<std::u16string>& answers)
      : letters_(letters), words_(words), answers_(answers.begin(), answers.end()), used_(letters.size(), false) {}

  std::vector<std::u16string> Run() {
    Visit();
    return std::move(found_);
  }

 private:
  // Every arrangement, each built by appending one letter to the one before.
  void Visit() {
    if (words_.contains(current_) && current_.size() >= 2 && !answers_.contains(current_) &&
        seen_.insert(current_).second)
      found_.push_back(current_);
    for (size_t p = 0; p < letters_.size(); ++p) {
      if (used_[p]) continue;
      used_[p] = true;
      current_.push_back(letters_[p]);
      Visit();
      current_.pop_back();
      used_[p] = false;
    }
  }

  std::u16string_view letters_;
  const std::unordered_set<std::u16string>& words_;
  const std::unordered_set<std::u16string> answers_;
  std::vector<bool> used_;
  std::u16string current_;
  std::unordered_set<std::u16string> seen_;
  std::vector<std::u16string> found_;
};

// One search in the build of kBits; inlined into its caller, so that it is compiled for the
// caller's processor.
template <bool kBits>
[[gnu::always_inline]] inline std::vector<std::u16string> Search(std::u16string_view letters, const ExtraWordSet& words,
                                                                 const std::vector<std::u16string>& answers,
                                                                 bool* truncated, SearchLimits limits) {
  FastSearch<kBits> search(letters, words, answers, limits);
  std::vector<std::u16string> out = search.Run();
  if (truncated) *truncated = search.truncated();
  return out;
}

#if defined(__GNUC__) && defined(__x86_64__)
__attribute__((target("popcnt,bmi")))
#endif
std::vector<std::u16string> FindWithBitInstructions(std::u16string_view letters, const ExtraWordSet& words,
                                                    const std::vector<std::u16string>& answers,
                                                    bool* truncated, SearchLimits limits) {
  return Search<true>(letters, words, answers, truncated, limits);
}

}  // namespace

std::vector<std::u16string> FindExtraWords(std::u16string_view letters, const ExtraWordSet& words,
                                           const std::vector<std::u16string>& answers,
                                           bool* truncated, SearchLimits limits) {
  words.Prepare();
  if (!limits.portable && HasBitInstructions()) return FindWithBitInstructions(letters, words, answers, truncated, limits);
  return Search<false>(letters, words, answers, truncated, limits);
}

std::vector<std::u16string> FindExtraWordsLiteral(std::u16string_view letters,
                                                  const std::unordered_set<std::u16string>& words,
                                                  const std::vector<std::u16string>& answers) {
  return LiteralSearch(letters, words, answers).Run();
}

}  // namespace wf
