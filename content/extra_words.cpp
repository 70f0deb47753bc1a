#include "content/extra_words.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <chrono>
#include <cstring>
#include <iterator>
#include <random>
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

// A letter's share of the hash of a word's letter counts: the sum over its letters, so that
// words with the same letters in any order have the same hash. `seed` is drawn for each set,
// so that no content can be made whose words all fall in the same few buckets.
inline uint64_t LetterHash(uint32_t code, uint64_t seed) {
  uint64_t x = (code + 1) * 0x9E3779B97F4A7C15ull + seed;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

// A seed that content cannot guess: from the system's source of randomness where it has one,
// mixed with the clock and a count of the seeds drawn.
uint64_t FreshSeed() {
  static std::atomic<uint64_t> drawn{0};
  uint64_t seed = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                  (drawn.fetch_add(1) * 0xD6E8FEB86659FD93ull);
  try {
    std::random_device device;
    seed ^= static_cast<uint64_t>(device()) << 32 | device();
  } catch (...) {
    // No such source here: the clock has to do.
  }
  return seed;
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
  countBlocks_.clear();
  countBuckets_.clear();
  countWideBuckets_.clear();
  countGroups_.clear();
  countBucketCount_ = 0;
  countFilter_.clear();
  countFilterBits_ = 0;
  sideChars_.clear();
  sideSpans_.clear();
  treeDropped_ = false;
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

void ExtraWordSet::PrepareTree() const {
  Prepare();
  if (treeDropped_) const_cast<ExtraWordSet&>(*this).RebuildTree();
}

void ExtraWordSet::RebuildTree() {
  // Every word: each group's first word from its codes, the others through their places in
  // it; then the words the index lacks.
  chars_.clear();
  spans_.clear();
  spans_.reserve(wordCount_);
  auto add = [this](auto letters) {
    const size_t at = chars_.size();
    for (char16_t c : letters) chars_.push_back(c);
    spans_.push_back({static_cast<uint32_t>(at), static_cast<uint32_t>(chars_.size() - at)});
  };
  for (size_t at = 0; at < countGroups_.size();) {
    const uint8_t* g = countGroups_.data() + at;
    uint32_t length, count;
    const uint8_t* codes = GroupWords(g, length, count);
    char16_t first[kCountedLetters];
    for (size_t i = 0; i < length; ++i) first[i] = alphabet_[codes[i]];
    add(std::u16string_view(first, length));
    for (size_t k = 1; k < count; ++k) {
      char16_t word[kCountedLetters];
      for (size_t i = 0; i < length; ++i) word[i] = first[codes[k * length + i]];
      add(std::u16string_view(word, length));
    }
    at = static_cast<size_t>(codes + count * length - countGroups_.data());
  }
  for (const Span& w : sideSpans_) add(std::u16string_view(sideChars_).substr(w.offset, w.length));
  std::sort(spans_.begin(), spans_.end(), [this](const Span& a, const Span& b) { return View(a) < View(b); });
  BuildTree();
  std::u16string().swap(chars_);
  std::vector<Span>().swap(spans_);
  std::vector<uint16_t>().swap(codeOf_);
  std::vector<Node>().swap(rootChild_);
  treeDropped_ = false;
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
  const bool treeOfAll = SortSpans();
  // spans_ now holds the words, sorted. With an alphabet of up to 255 letters the words go
  // into the index by letter counts, which also tells the deferred words it lacks (few or
  // none: they are merged in and the index is built again); the tree waits until asked for.
  BuildAlphabet();
  if (alphabet_.size() <= 255) BuildCountIndex();
  // Adds the deferred words that `has` does not find (looked up first and added after, so
  // that spans_ stays sorted for the lookups); true when there were any.
  auto addMissing = [this](auto has) {
    const size_t run = spans_.size();
    std::vector<std::string_view> missing;
    for (std::string_view w : deferred_)
      if (!has(w)) missing.push_back(w);
    std::vector<std::string_view>().swap(deferred_);
    for (std::string_view w : missing) AddUtf8(w);
    if (missing.empty()) return false;
    MergeNewWords(run);
    return true;
  };
  bool merged = false;  // words were added since SortSpans
  if (HasCountIndex() && !deferred_.empty()) {
    std::u16string word;
    if ((merged = addMissing([&](std::string_view w) {
           word.clear();
           TextUtils::AppendUtf16(word, w);
           return IndexHas(word);
         }))) {
      BuildAlphabet();
      if (alphabet_.size() <= 255) BuildCountIndex();
      else {  // the tree then, as below
        std::vector<uint32_t>().swap(countBlocks_);
        std::vector<uint16_t>().swap(countBuckets_);
        std::vector<uint32_t>().swap(countWideBuckets_);
      }
    }
  }
  if (HasCountIndex()) {
    wordCount_ = spans_.size();
    // The words the index lacks are kept for the tree.
    sideChars_.clear();
    sideSpans_.clear();
    for (const Span& w : spans_) {
      if (w.length >= 2 && w.length <= kCountedLetters) continue;
      sideSpans_.push_back({static_cast<uint32_t>(sideChars_.size()), w.length});
      sideChars_.append(View(w));
    }
    std::vector<TreeNode>().swap(nodes_);
    treeDropped_ = true;
  } else {
    // The tree is all the queries have. The deferred words it lacks are merged in and the
    // tree is built again.
    if (!treeOfAll || merged) BuildTree();
    if (!deferred_.empty() && addMissing([this](std::string_view w) { return ContainsWhileBuilding(w); })) BuildTree();
  }
  std::u16string().swap(chars_);
  std::vector<Span>().swap(spans_);
  std::vector<uint16_t>().swap(codeOf_);
  std::vector<Node>().swap(rootChild_);
}

void ExtraWordSet::BuildAlphabet() {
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
}

void ExtraWordSet::BuildTree() {
  BuildAlphabet();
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

// Calls visit(words, count) for each group of `length`-letter words in the bucket of `hash`
// whose check matches it (the first word's codes, then each other word's places in it), until
// visit returns true; true when one did.
template <typename Visit>
[[gnu::always_inline]] inline bool ExtraWordSet::ForEachGroup(uint64_t hash, uint32_t length, Visit&& visit) const {
  const size_t bucket = BucketOf(hash);
  const uint8_t* g = countGroups_.data() + BucketStart(bucket);
  const uint8_t* const end = countGroups_.data() + BucketStart(bucket + 1);
  const uint8_t head = GroupHead(hash, length);
  while (g < end) {
    uint32_t l, count;
    const uint8_t* codes = GroupWords(g, l, count);
    if (g[0] == head && visit(codes, count)) return true;
    g = codes + count * l;
  }
  return false;
}

bool ExtraWordSet::IndexHas(std::u16string_view word) const {
  if (word.size() < 2 || word.size() > kCountedLetters) {  // not in the index: in spans_
    const auto at = std::lower_bound(spans_.begin(), spans_.end(), word,
                                     [this](const Span& a, std::u16string_view b) { return View(a) < b; });
    return at != spans_.end() && View(*at) == word;
  }
  uint8_t codes[kCountedLetters];
  uint64_t hash = 0;
  for (size_t i = 0; i < word.size(); ++i) {
    const uint32_t code = codeOf_[word[i]];
    if (code >= alphabet_.size() || alphabet_[code] != word[i]) return false;
    codes[i] = static_cast<uint8_t>(code);
    hash += LetterHash(code, countSeed_);
  }
  const uint32_t length = static_cast<uint32_t>(word.size());
  return ForEachGroup(hash, length, [&](const uint8_t* head, uint32_t count) {
    if (std::equal(codes, codes + length, head)) return true;
    for (uint32_t k = 1; k < count; ++k) {
      const uint8_t* places = head + k * length;
      uint32_t i = 0;
      while (i < length && head[places[i]] == codes[i]) ++i;
      if (i == length) return true;
    }
    return false;
  });
}

ExtraWordSet::Node ExtraWordSet::Child(Node n, char16_t letter) const {
  PrepareTree();
  const uint32_t code = CodeOfLetter(letter);
  return code == kNone ? kNone : ChildByCode(n, code);
}

bool ExtraWordSet::Contains(std::u16string_view word) const {
  PrepareTree();
  if (nodes_.empty()) return false;
  Node n = kRoot;
  for (char16_t c : word)
    if ((n = Child(n, c)) == kNone) return false;
  return IsWord(n);
}

std::vector<std::u16string> ExtraWordSet::Words() const {
  PrepareTree();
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
  return nodes_.capacity() * sizeof(TreeNode) + alphabet_.capacity() * sizeof(char16_t) + smallCodes_.capacity() +
         countBlocks_.capacity() * sizeof(uint32_t) + countBuckets_.capacity() * sizeof(uint16_t) +
         countWideBuckets_.capacity() * sizeof(uint32_t) + countGroups_.capacity() + countFilter_.capacity() * sizeof(uint64_t) +
         sideChars_.capacity() * sizeof(char16_t) + sideSpans_.capacity() * sizeof(Span);
}

void ExtraWordSet::BuildCountIndex() {
  countBlocks_.clear();
  countBuckets_.clear();
  countWideBuckets_.clear();
  countGroups_.clear();
  countBucketCount_ = 0;
  if (alphabet_.size() > 255) return;  // a word's letters are kept as one byte each
  // The words of 2 to kCountedLetters letters with their codes and the hash of their letter
  // counts, read once in order; the rest works on these alone.
  struct Entry {
    uint64_t hash;
    uint8_t length;
    uint8_t codes[kCountedLetters];
  };
  static_assert(sizeof(Entry) == 24);
  std::vector<uint64_t> hashOf(alphabet_.size());
  countSeed_ = FreshSeed();
  for (size_t c = 0; c < hashOf.size(); ++c) hashOf[c] = LetterHash(static_cast<uint32_t>(c), countSeed_);
  std::vector<Entry> entries;
  entries.reserve(spans_.size());
  for (const Span& s : spans_) {
    if (s.length < 2 || s.length > kCountedLetters) continue;
    Entry& e = entries.emplace_back();
    e.hash = 0;
    e.length = static_cast<uint8_t>(s.length);
    for (uint32_t i = 0; i < s.length; ++i) {
      const uint16_t code = codeOf_[chars_[s.offset + i]];
      e.codes[i] = static_cast<uint8_t>(code);
      e.hash += hashOf[code];
    }
  }
  {
    // Sorted by hash: spread over buckets by its top bits (about two words a bucket), then
    // each bucket sorted on its own; words with the same hash stay in their order.
    const int bits = std::countr_zero(std::bit_ceil(std::max<size_t>(entries.size() / 2, 2)));
    std::vector<uint32_t> next((size_t{1} << bits) + 1, 0);
    for (const Entry& e : entries) ++next[(e.hash >> (64 - bits)) + 1];
    for (size_t b = 1; b < next.size(); ++b) next[b] += next[b - 1];
    std::vector<Entry> sorted(entries.size());
    for (const Entry& e : entries) sorted[next[e.hash >> (64 - bits)]++] = e;
    // next[b] is now where bucket b ends.
    for (size_t b = 0, start = 0; b + 1 < next.size(); start = next[b++]) {
      if (next[b] - start > 16) {  // only by a rare chance
        std::stable_sort(sorted.begin() + static_cast<std::ptrdiff_t>(start), sorted.begin() + static_cast<std::ptrdiff_t>(next[b]),
                         [](const Entry& x, const Entry& y) { return x.hash < y.hash; });
        continue;
      }
      for (size_t i = start + 1; i < next[b]; ++i) {
        const Entry e = sorted[i];
        size_t k = i;
        for (; k > start && sorted[k - 1].hash > e.hash; --k) sorted[k] = sorted[k - 1];
        sorted[k] = e;
      }
    }
    entries.swap(sorted);
  }
  struct Group {
    uint64_t hash;
    uint32_t at;  // in countGroups_
  };
  std::vector<Group> groups;
  // The directory's size: about a group a bucket (the groups are counted as they are made, so
  // it is sized on the words first: words with the same hash are rarely many).
  size_t distinct = 0;
  for (size_t i = 0; i < entries.size(); ++i) distinct += i == 0 || entries[i].hash != entries[i - 1].hash;
  const size_t buckets = std::max<size_t>(1, distinct);
  countBucketCount_ = buckets;
  // Adds the words [first, last), which have the same hash, as one group; false (and nothing
  // added) when not all of them have the letters of the first.
  auto addGroup = [&](const Entry* first, const Entry* last) {
    const size_t groupsBefore = groups.size(), bytesBefore = countGroups_.size();
    // At most 65535 words a group; a larger one is split (each part is a group of its own).
    for (; first < last;) {
      const size_t count = std::min<size_t>(static_cast<size_t>(last - first), 0xFFFF);
      const size_t length = first->length;
      const size_t at = countGroups_.size();
      const size_t header = count < 256 ? 2 : 4;
      groups.push_back({first->hash, static_cast<uint32_t>(at)});
      countGroups_.resize(at + header + count * length);
      uint8_t* out = countGroups_.data() + at;
      // The check (bits of the hash below its bucket's) and the length in one byte; the count
      // in the next, or, 0 there, in the two after it.
      *out++ = GroupHead(first->hash, static_cast<uint32_t>(length));
      if (header == 2) {
        *out++ = static_cast<uint8_t>(count);
      } else {
        *out++ = 0;
        *out++ = static_cast<uint8_t>(count & 0xFF);
        *out++ = static_cast<uint8_t>(count >> 8);
      }
      // The first word's codes; each other word as the places in the first word of its
      // letters (equal letters in the same order), so that a search spells it from the first.
      const uint8_t* head = first->codes;
      out = std::copy(head, head + length, out);
      for (size_t i = 1; i < count; ++i) {
        uint32_t taken = 0;
        for (size_t k = 0; k < length; ++k) {
          uint32_t places = 0;
          for (size_t t = 0; t < length; ++t) places |= static_cast<uint32_t>(head[t] == first[i].codes[k]) << t;
          places &= ~taken;
          if (places == 0 || first[i].length != length) {  // other letters with the same hash
            groups.resize(groupsBefore);
            countGroups_.resize(bytesBefore);
            return false;
          }
          taken |= places & (0u - places);
          *out++ = static_cast<uint8_t>(std::countr_zero(places));
        }
      }
      first += count;
    }
    return true;
  };
  countGroups_.reserve(entries.size() * 6);
  // A group: words with the same letter counts. Words with the same hash nearly always are one;
  // the others (a true collision) are told apart by their sorted letters.
  auto sortedCodes = [](const Entry& e) {
    std::array<uint8_t, kCountedLetters + 1> c{};  // length, then the codes in order
    c[0] = e.length;
    for (size_t i = 0; i < e.length; ++i) {  // a few letters: sorted as they come
      size_t k = i + 1;
      for (; k > 1 && c[k - 1] > e.codes[i]; --k) c[k] = c[k - 1];
      c[k] = e.codes[i];
    }
    return c;
  };
  for (size_t i = 0; i < entries.size();) {
    size_t j = i + 1;
    while (j < entries.size() && entries[j].hash == entries[i].hash) ++j;
    if (!addGroup(&entries[i], &entries[j])) {
      std::stable_sort(entries.begin() + static_cast<std::ptrdiff_t>(i), entries.begin() + static_cast<std::ptrdiff_t>(j),
                       [&](const Entry& x, const Entry& y) { return sortedCodes(x) < sortedCodes(y); });
      for (size_t a = i; a < j;) {
        size_t b = a + 1;
        while (b < j && sortedCodes(entries[b]) == sortedCodes(entries[a])) ++b;
        addGroup(&entries[a], &entries[b]);
        a = b;
      }
    }
    i = j;
  }
  if (countGroups_.size() >= (1u << 31)) {  // the directory holds places of 32 bits
    countGroups_.clear();
    return;
  }
  // The directory: groups are in hash order, so each bucket's are side by side, and a bucket
  // begins where its first group does (an empty one where the next group does).
  std::vector<uint32_t> starts(buckets + 1);
  size_t filled = 0;
  for (const Group& g : groups)
    for (const size_t b = BucketOf(g.hash); filled <= b;) starts[filled++] = g.at;
  while (filled <= buckets) starts[filled++] = static_cast<uint32_t>(countGroups_.size());
  countBlocks_.resize(buckets / kBucketBlock + 1);
  countBuckets_.resize(buckets + 1);
  bool narrow = true;
  for (size_t b = 0; b <= buckets && narrow; ++b) {
    if (b % kBucketBlock == 0) countBlocks_[b / kBucketBlock] = starts[b];
    const uint32_t offset = starts[b] - countBlocks_[b / kBucketBlock];
    narrow = offset <= 0xFFFF;
    countBuckets_[b] = static_cast<uint16_t>(offset);
  }
  if (!narrow) {
    std::vector<uint32_t>().swap(countBlocks_);
    std::vector<uint16_t>().swap(countBuckets_);
    countWideBuckets_ = std::move(starts);
  }
  countGroups_.shrink_to_fit();
  // A bit for each group's hash among 12 times as many bits: most letters that no word has are
  // turned away by one bit, without a guess of the processor going wrong.
  countFilterBits_ = std::max<size_t>(64, groups.size() * 12);
  countFilter_.assign((countFilterBits_ + 63) / 64, 0);
  for (const Group& g : groups) {
    const size_t bit = FilterBitOf(g.hash);
    countFilter_[bit >> 6] |= uint64_t{1} << (bit & 63);
  }
}

namespace {

// Room for n values: on the stack up to kOnStack, else on the heap.
template <typename T, size_t kOnStack>
class Scratch {
 public:
  T* Get(size_t n) {
    if (n <= kOnStack) return onStack_;
    onHeap_.resize(n);
    return onHeap_.data();
  }

 private:
  T onStack_[kOnStack];
  std::vector<T> onHeap_;
};

// Sorts keys whose lowest `lowBits` bits are all 0, a digit at a time from the lowest digit
// that counts: no comparisons, so no wrong guesses of the processor. The counts of every digit
// are taken in one pass over the keys (kPasses digits of kDigitBits bits); a digit all keys
// share is passed over. Few keys go by 6 bits a digit, more by 8 (fewer passes, more counters
// to add up). `spare`: room for as many keys.
template <int kDigitBits, int kPasses>
void SortKeysBy(uint64_t* keys, uint64_t* spare, size_t size, int lowBits) {
  constexpr uint32_t kValues = 1u << kDigitBits;
  constexpr uint64_t kMask = kValues - 1;
  uint32_t at[kPasses][kValues] = {};
  for (size_t i = 0; i < size; ++i) {
    const uint64_t k = keys[i] >> lowBits;
    for (int p = 0; p < kPasses; ++p) ++at[p][(k >> (p * kDigitBits)) & kMask];
  }
  uint64_t* from = keys;
  uint64_t* to = spare;
  for (int p = 0; p < kPasses; ++p) {
    const int shift = lowBits + p * kDigitBits;
    uint32_t* count = at[p];
    if (count[(from[0] >> shift) & kMask] == size) continue;  // one value: nothing to do
    uint32_t sum = 0;
    for (uint32_t v = 0; v < kValues; ++v) {
      const uint32_t here = count[v];
      count[v] = sum;
      sum += here;
    }
    for (size_t i = 0; i < size; ++i) to[count[(from[i] >> shift) & kMask]++] = from[i];
    std::swap(from, to);
  }
  if (from != keys) std::memcpy(keys, from, size * sizeof *keys);
}

template <int kDigitBits>
void SortKeysBy(uint64_t* keys, uint64_t* spare, size_t size, int lowBits) {
  switch ((64 - lowBits + kDigitBits - 1) / kDigitBits) {
    case 1: return SortKeysBy<kDigitBits, 1>(keys, spare, size, lowBits);
    case 2: return SortKeysBy<kDigitBits, 2>(keys, spare, size, lowBits);
    case 3: return SortKeysBy<kDigitBits, 3>(keys, spare, size, lowBits);
    case 4: return SortKeysBy<kDigitBits, 4>(keys, spare, size, lowBits);
    case 5: return SortKeysBy<kDigitBits, 5>(keys, spare, size, lowBits);
    case 6: return SortKeysBy<kDigitBits, 6>(keys, spare, size, lowBits);
    case 7: return SortKeysBy<kDigitBits, 7>(keys, spare, size, lowBits);
    case 8: return SortKeysBy<kDigitBits, 8>(keys, spare, size, lowBits);
    case 9: return SortKeysBy<kDigitBits, 9>(keys, spare, size, lowBits);
    case 10: return SortKeysBy<kDigitBits, 10>(keys, spare, size, lowBits);
    default: return SortKeysBy<kDigitBits, 11>(keys, spare, size, lowBits);
  }
}

void SortKeys(std::vector<uint64_t>& keys, int lowBits) {
  if (keys.size() < 2) return;
  Scratch<uint64_t, 1024> room;
  uint64_t* spare = room.Get(keys.size());
  if (keys.size() < 256) SortKeysBy<6>(keys.data(), spare, keys.size(), lowBits);
  else if (keys.size() < 512) SortKeysBy<8>(keys.data(), spare, keys.size(), lowBits);
  else SortKeysBy<11>(keys.data(), spare, keys.size(), lowBits);
}

// Spells the words of `keys` (sorted; see FindByLetterCounts), but those of `answerKeys`
// (sorted), one after the other into the list's buffer.
void SpellKeys(const std::vector<uint64_t>& keys, const uint64_t* answerKeys, size_t answerCount,
               std::u16string_view letters, int bits, WordList& out) {
  const uint32_t n = static_cast<uint32_t>(letters.size());
  // Room for every word at the level's length, rounded up to pairs of letters (and a whole
  // word more: each is spelt to that length, the same for all, so the loop's end is no guess,
  // and then the end is set).
  const WordList::Room room = out.Fill(keys.size(), (keys.size() + 1) * (n + 1));
  // The letters of two fields at once (0: past the word's end), by the value of both fields.
  char16_t letterOf[16] = {};  // by field
  for (size_t p = 0; p < letters.size(); ++p) letterOf[p + 1] = letters[p];
  const int pairBits = 2 * bits;
  std::array<std::array<char16_t, 2>, 256> pairOf;
  for (uint32_t v = 0; v < (1u << pairBits); ++v) pairOf[v] = {letterOf[v >> bits], letterOf[v & ((1u << bits) - 1)]};
  const uint32_t steps = (n + 1) / 2;
  // A word's length by its key's lowest set bit (a table: a division a word is slow).
  uint8_t lengthBy[64];
  for (int z = 0; z < 64; ++z) lengthBy[z] = static_cast<uint8_t>((63 - z) / bits + 1);
  size_t nextAnswer = 0, words = 0;
  uint32_t end = 0;
  for (const uint64_t key : keys) {
    while (nextAnswer < answerCount && answerKeys[nextAnswer] < key) ++nextAnswer;
    if (nextAnswer < answerCount && answerKeys[nextAnswer] == key) continue;
    const uint32_t length = lengthBy[std::countr_zero(key) & 63];
    char16_t* word = room.letters + end;
    uint64_t rest = key;
    for (uint32_t i = 0; i < steps; ++i, rest <<= pairBits) std::memcpy(word + 2 * i, pairOf[rest >> (64 - pairBits)].data(), 4);
    end += length;
    room.ends[words++] = end;
  }
  out.Filled(words);
}

}  // namespace

bool ExtraWordSet::FindByLetterCounts(std::u16string_view letters, const std::vector<std::u16string>& answers,
                                      WordList& out) const {
  Prepare();
  if (!HasCountIndex() || letters.size() > kCountedLetters) return false;
  // The level's distinct letters (those some word has), with their positions.
  uint8_t localOf[256];
  std::memset(localOf, 0xFF, sizeof localOf);
  uint16_t positions[16] = {};  // by distinct letter
  uint64_t letterHash[kCountedLetters];
  uint32_t letterCount[kCountedLetters];
  size_t m = 0;
  for (size_t p = 0; p < letters.size(); ++p) {
    const uint32_t code = CodeOfLetter(letters[p]);
    if (code == kNone) continue;
    uint8_t& j = localOf[code];
    if (j == 0xFF) {
      j = static_cast<uint8_t>(m);
      letterHash[m] = LetterHash(code, countSeed_);
      letterCount[m++] = 0;
    }
    positions[j] |= static_cast<uint16_t>(1u << p);
    ++letterCount[j];
  }
  // Every choice of how many of each distinct letter; a choice takes each letter's first
  // positions. Made letter by letter: the choices so far, each with 1, 2, ... of the next.
  struct Choice {
    uint64_t hash;  // of the letter counts
    uint32_t mask;  // the positions
    uint32_t size;  // letters
  };
  size_t total = 1;
  for (size_t j = 0; j < m; ++j) total *= letterCount[j] + 1;
  Scratch<Choice, 512> choiceRoom;
  Choice* choices = choiceRoom.Get(total);
  choices[0] = {0, 0, 0};
  size_t made = 1;
  for (size_t j = 0; j < m; ++j) {
    const size_t before = made;
    uint64_t hash = 0;
    uint32_t mask = 0, left = positions[j];
    for (uint32_t r = 1; r <= letterCount[j]; ++r) {
      mask |= left & (0u - left);
      left &= left - 1;
      hash += letterHash[j];
      for (size_t i = 0; i < before; ++i)
        choices[made++] = {choices[i].hash + hash, choices[i].mask | mask, choices[i].size + r};
    }
  }
  // A word's place in the order of the literal search: the positions it takes, letter by
  // letter the first free one with its letter (see FindExtraWords), as fields of `bits` bits
  // (position + 1; 0 past the word's end) from the top. Keys then compare as the position
  // sequences do, a sequence before its extensions, and tell the word. False when the letters
  // do not spell it.
  const int bits = letters.size() <= 3 ? 2 : letters.size() <= 7 ? 3 : 4;
  const uint64_t field = (uint64_t{1} << bits) - 1;
  auto spells = [&](const uint8_t* codes, uint32_t length, uint64_t& key, uint32_t& used) {
    uint16_t free[16];
    std::memcpy(free, positions, sizeof free);
    key = 0;
    used = 0;
    for (uint32_t i = 0; i < length; ++i) {
      const uint32_t j = localOf[codes[i]];
      if (j == 0xFF || free[j] == 0) return false;
      const uint32_t p = static_cast<uint32_t>(std::countr_zero(free[j]));
      free[j] &= static_cast<uint16_t>(free[j] - 1);
      used |= 1u << p;
      key = key << bits | (p + 1);
    }
    key <<= 64 - bits * static_cast<int>(length);
    return true;
  };
  std::vector<uint64_t> keys;
  keys.reserve(1024);
  // The choices that pass the filter, without a branch; then their buckets.
  Scratch<uint32_t, 512> passRoom;
  uint32_t* pass = passRoom.Get(made);
  size_t passed = 0;
  for (size_t q = 0; q < made; ++q) {
    const size_t bit = FilterBitOf(choices[q].hash);
    pass[passed] = static_cast<uint32_t>(q);
    passed += ((countFilter_[bit >> 6] >> (bit & 63)) & 1) & (choices[q].size >= 2);
  }
  // The groups of a bucket are asked for kAhead choices ahead of their use (the directory is
  // small enough to stay at hand).
  constexpr size_t kAhead = 6;
  for (size_t at = 0; at < std::min(passed, kAhead); ++at)
    __builtin_prefetch(countGroups_.data() + BucketStart(BucketOf(choices[pass[at]].hash)));
  for (size_t at = 0; at < passed; ++at) {
    if (at + kAhead < passed)
      __builtin_prefetch(countGroups_.data() + BucketStart(BucketOf(choices[pass[at + kAhead]].hash)));
    const Choice c = choices[pass[at]];
    ForEachGroup(c.hash, c.size, [&](const uint8_t* w, uint32_t count) {
      // The group's words have the same letters: the first tells whether they are the
      // choice's (exactly its positions), and then they all are.
      uint64_t key;
      uint32_t used;
      if (!spells(w, c.size, key, used) || used != c.mask) return false;
      keys.push_back(key);
      if (count == 1) return false;
      // The others from the first one's positions.
      uint8_t fieldOf[kCountedLetters];
      for (uint32_t i = 0; i < c.size; ++i) fieldOf[i] = static_cast<uint8_t>((key >> (64 - bits * (i + 1))) & field);
      const int tail = 64 - bits * static_cast<int>(c.size);
      w += c.size;
      for (uint32_t k = 1; k < count; ++k, w += c.size) {
        uint64_t other = 0;
        for (uint32_t i = 0; i < c.size; ++i) other = other << bits | fieldOf[w[i]];
        keys.push_back(other << tail);
      }
      return false;
    });
  }
  SortKeys(keys, 64 - bits * static_cast<int>(letters.size()));
  // The answers, by the same keys.
  Scratch<uint64_t, 16> answerRoom;
  uint64_t* answerKeys = answerRoom.Get(answers.size());
  size_t answerCount = 0;
  for (const auto& a : answers) {
    if (a.size() < 2 || a.size() > letters.size()) continue;
    uint8_t codes[kCountedLetters];
    bool known = true;
    for (size_t i = 0; i < a.size() && known; ++i) {
      const uint32_t code = CodeOfLetter(a[i]);
      known = code != kNone;
      codes[i] = static_cast<uint8_t>(code);
    }
    uint64_t key;
    uint32_t used;
    if (known && spells(codes, static_cast<uint32_t>(a.size()), key, used)) answerKeys[answerCount++] = key;
  }
  std::sort(answerKeys, answerKeys + answerCount);
  SpellKeys(keys, answerKeys, answerCount, letters, bits, out);
  return true;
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
  [[gnu::always_inline]] WordList Run() {
    uint64_t freeCodes = 0;
    for (size_t c = 0; c < positionsOf_.size() && c < 64; ++c)
      if (positionsOf_[c] != 0) freeCodes |= uint64_t{1} << c;
    if (words_.NodeCount() > 0 && words_.FirstChild(ExtraWordSet::kRoot) != 0) Walk(freeCodes);
    WordList out;
    size_t letters = 0;
    for (size_t i = 0; i < found_; ++i) letters += slots_[i].length;
    out.reserve(found_, letters);
    for (size_t i = 0; i < found_; ++i) {
      const Slot& s = slots_[i];
      if (s.length <= Slot::kLetters) {
        out.push_back(std::u16string_view(s.letters, s.length));
      } else {
        size_t at;
        __builtin_memcpy(&at, s.letters, sizeof at);
        out.push_back(std::u16string_view(longWords_.data() + at, s.length));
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
[[gnu::always_inline]] inline WordList Search(std::u16string_view letters, const ExtraWordSet& words,
                                             const std::vector<std::u16string>& answers, bool* truncated,
                                             SearchLimits limits) {
  FastSearch<kBits> search(letters, words, answers, limits);
  WordList out = search.Run();
  if (truncated) *truncated = search.truncated();
  return out;
}

#if defined(__GNUC__) && defined(__x86_64__)
__attribute__((target("popcnt,bmi")))
#endif
WordList FindWithBitInstructions(std::u16string_view letters, const ExtraWordSet& words,
                                 const std::vector<std::u16string>& answers, bool* truncated, SearchLimits limits) {
  return Search<true>(letters, words, answers, truncated, limits);
}

}  // namespace

WordList FindExtraWords(std::u16string_view letters, const ExtraWordSet& words,
                        const std::vector<std::u16string>& answers, bool* truncated, SearchLimits limits) {
  words.Prepare();
  if (limits.letterCounts) {
    const std::u16string_view used = letters.substr(0, std::min<size_t>(limits.maxLetters, 64));
    WordList out;
    if (words.FindByLetterCounts(used, answers, out)) {
      if (truncated) *truncated = used.size() < letters.size();
      return out;
    }
  }
  words.PrepareTree();
  if (!limits.portable && HasBitInstructions()) return FindWithBitInstructions(letters, words, answers, truncated, limits);
  return Search<false>(letters, words, answers, truncated, limits);
}

std::vector<std::u16string> FindExtraWordsLiteral(std::u16string_view letters,
                                                  const std::unordered_set<std::u16string>& words,
                                                  const std::vector<std::u16string>& answers) {
  return LiteralSearch(letters, words, answers).Run();
}

}  // namespace wf
