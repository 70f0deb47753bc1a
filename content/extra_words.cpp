#include "content/extra_words.h"

#include <algorithm>
#include <bit>
#include <iterator>

#include "content/text_utils.h"

namespace wf {

void ExtraWordSet::Clear() {
  source_ = nullptr;
  chars_.clear();
  spans_.clear();
  nodes_.clear();
  alphabet_.clear();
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

void ExtraWordSet::Add(std::u16string_view word) {
  const size_t offset = chars_.size();
  chars_.append(word);
  spans_.push_back({static_cast<uint32_t>(offset), static_cast<uint32_t>(word.size())});
}

bool ExtraWordSet::SortSpans() {
  auto less = [this](const Span& a, const Span& b) { return View(a) < View(b); };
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
    std::sort(missing.begin(), missing.end(), less);
    missing.erase(std::unique(missing.begin(), missing.end(), equal), missing.end());
    spans_.insert(spans_.end(), missing.begin(), missing.end());
    std::inplace_merge(spans_.begin(), spans_.begin() + static_cast<std::ptrdiff_t>(run), spans_.end(), less);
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

void ExtraWordSet::Finish() {
  if (!SortSpans()) BuildTree();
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

  const std::vector<Span>& words = spans_;  // sorted, no repeats
  wordCount_ = words.size();

  // Depth first with a stack of its own (words may be long): node n stands for the words
  // [lo, hi) that share a prefix of `depth` letters; its children are appended together, one
  // per run of the next letter, and then the lists below them, first child first.
  struct Pending {
    uint32_t node, lo, hi, depth;
  };
  auto letter = [&](uint32_t i, uint32_t depth) { return chars_[words[i].offset + depth]; };
  nodes_.clear();
  nodes_.reserve(chars_.size() / 2 + 1);
  nodes_.push_back({0, 0});
  std::vector<Pending> stack{{0, 0, static_cast<uint32_t>(words.size()), 0}};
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
    children.clear();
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
      children.push_back({static_cast<uint32_t>(nodes_.size()), i, lo, p.depth + 1});
      nodes_.push_back({0, codeOf_[c]});
      i = lo;
    }
    if (!children.empty()) {
      if (nodes_.size() > kIndexMask) {  // over a billion prefixes: no content comes near
        nodes_.resize(children.front().node);
        children.clear();
      } else {
        link |= children.front().node;
        nodes_[children.back().node].link |= kLastBit;
      }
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
  auto it = std::lower_bound(alphabet_.begin(), alphabet_.end(), letter);
  if (it == alphabet_.end() || *it != letter) return kNone;
  return static_cast<uint32_t>(it - alphabet_.begin());
}

ExtraWordSet::Node ExtraWordSet::ChildByCode(Node n, uint32_t code) const {
  // Lists are sorted by code and marked at their end; all but the first few are short.
  for (uint32_t k = FirstChild(n); k != 0; ++k) {
    const uint32_t c = CodeOf(k);
    if (c == code) return k;
    if (c > code || IsLastChild(k)) break;
  }
  return kNone;
}

bool ExtraWordSet::ContainsWhileBuilding(std::u16string_view word) const {
  // Every letter of the collected words has its code in codeOf_, and the root's children (the
  // one long list) are found by code in rootChild_.
  if (word.empty()) return IsWord(kRoot);
  Node n = rootChild_[codeOf_[word[0]]];
  for (size_t i = 1; i < word.size() && n != kNone; ++i) n = ChildByCode(n, codeOf_[word[i]]);
  return n != kNone && IsWord(n);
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
  return nodes_.capacity() * sizeof(TreeNode) + alphabet_.capacity() * sizeof(char16_t);
}

namespace {

class FastSearch {
 public:
  FastSearch(std::u16string_view letters, const ExtraWordSet& words,
             const std::vector<std::u16string>& answers, SearchLimits limits)
      : maxSteps_(limits.maxSteps),
        letters_(letters.substr(0, std::min({letters.size(), limits.maxLetters, kMaxLetters}))),
        words_(words),
        positionsOf_(words.Alphabet().size(), 0) {
    lettersCut_ = letters.size() > letters_.size();
    // The positions of each letter, as a bit mask, by the letter's code; letters that no word
    // has never match.
    for (size_t p = 0; p < letters_.size(); ++p) {
      const uint32_t code = words_.CodeOfLetter(letters_[p]);
      if (code != ExtraWordSet::kNone) positionsOf_[code] |= uint64_t{1} << p;
    }
    // The answers as the tree nodes that end them: the walk then tells an answer by its node.
    // An answer that is not in the set is never reached anyway.
    for (const auto& a : answers) {
      ExtraWordSet::Node n = ExtraWordSet::kRoot;
      for (char16_t c : a)
        if (n != ExtraWordSet::kNone) n = words_.Child(n, c);
      if (n != ExtraWordSet::kNone && !a.empty()) answerNodes_.push_back(n);
    }
  }

  std::vector<std::u16string> Run() {
    found_.reserve(64);
    if (words_.NodeCount() > 0 && words_.FirstChild(ExtraWordSet::kRoot) != 0) Visit(ExtraWordSet::kRoot, 0, 0);
    return std::move(found_);
  }
  bool truncated() const { return stepsRanOut_ || lettersCut_; }

 private:
  static constexpr size_t kMaxLetters = 64;  // positions are bits of one word

  bool IsAnswer(ExtraWordSet::Node node) const {
    for (ExtraWordSet::Node a : answerNodes_)
      if (a == node) return true;
    return false;
  }

  // `node` ends the word current_[0, length).
  void Found(ExtraWordSet::Node node, size_t length) {
    // Each distinct string is reached once (see Visit), so no duplicates.
    if (length >= 2 && !IsAnswer(node)) found_.emplace_back(current_, length);
  }

  // `node`: the prefix current_[0, depth), which has children; `used`: its positions.
  void Visit(ExtraWordSet::Node node, size_t depth, uint64_t used) {
    // Of several free positions with the same letter only the first is tried: the later ones
    // would give the same strings again, after it. So the positions to try are, for each letter
    // that continues a word here, its first free position; in position order, as the literal
    // search meets them.
    uint64_t tryPositions = 0;
    ExtraWordSet::Node* childAt = childAt_[depth];
    size_t steps = 0;
    const uint64_t* positionsOf = positionsOf_.data();
    for (ExtraWordSet::Node k = words_.FirstChild(node);; ++k) {
      ++steps;
      const uint64_t free = positionsOf[words_.CodeOf(k)] & ~used;
      if (free != 0) {
        const int p = std::countr_zero(free);
        tryPositions |= uint64_t{1} << p;
        childAt[p] = k;
      }
      if (words_.IsLastChild(k)) break;
    }
    steps_ += steps;
    if (steps_ > maxSteps_) {
      stepsRanOut_ = true;
      return;
    }
    while (tryPositions != 0) {
      const int p = std::countr_zero(tryPositions);
      tryPositions &= tryPositions - 1;
      const ExtraWordSet::Node child = childAt[p];
      current_[depth] = letters_[static_cast<size_t>(p)];
      if (words_.IsWord(child)) Found(child, depth + 1);
      if (words_.FirstChild(child) == 0) continue;  // a leaf: nothing below
      Visit(child, depth + 1, used | uint64_t{1} << p);
      if (stepsRanOut_) return;
    }
  }

  size_t maxSteps_;
  std::u16string_view letters_;
  const ExtraWordSet& words_;
  std::vector<ExtraWordSet::Node> answerNodes_;
  std::vector<uint64_t> positionsOf_;                         // by letter code
  ExtraWordSet::Node childAt_[kMaxLetters + 1][kMaxLetters];  // per depth, per position
  char16_t current_[kMaxLetters + 1];
  std::vector<std::u16string> found_;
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

}  // namespace

std::vector<std::u16string> FindExtraWords(std::u16string_view letters, const ExtraWordSet& words,
                                           const std::vector<std::u16string>& answers,
                                           bool* truncated, SearchLimits limits) {
  words.Prepare();
  FastSearch search(letters, words, answers, limits);
  std::vector<std::u16string> out = search.Run();
  if (truncated) *truncated = search.truncated();
  return out;
}

std::vector<std::u16string> FindExtraWordsLiteral(std::u16string_view letters,
                                                  const std::unordered_set<std::u16string>& words,
                                                  const std::vector<std::u16string>& answers) {
  return LiteralSearch(letters, words, answers).Run();
}

}  // namespace wf
