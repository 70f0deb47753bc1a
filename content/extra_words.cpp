#include "content/extra_words.h"

#include <algorithm>
#include <bit>
#include <iterator>

#include "content/text_utils.h"

namespace wf {

void ExtraWordSet::Clear() {
  chars_.clear();
  spans_.clear();
  nodes_.clear();
  nodeLetters_.clear();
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

void ExtraWordSet::Finish() {
  // Sorted by a key made of the first four letters, which settles most comparisons without
  // reaching into the character buffer; equal keys compare the words.
  struct Keyed {
    uint64_t key;
    Span span;
  };
  std::vector<Keyed> keyed(spans_.size());
  for (size_t i = 0; i < spans_.size(); ++i) {
    const Span s = spans_[i];
    uint64_t key = 0;
    for (uint32_t k = 0; k < 4; ++k) key = (key << 16) | (k < s.length ? chars_[s.offset + k] : 0u);
    keyed[i] = {key, s};
  }
  auto less = [this](const Keyed& a, const Keyed& b) {
    return a.key != b.key ? a.key < b.key : View(a.span) < View(b.span);
  };
  // Content lists its extra words sorted and appends the answers: sort only what follows the
  // sorted start, then merge the two runs.
  auto sortedEnd = std::is_sorted_until(keyed.begin(), keyed.end(), less);
  if (sortedEnd != keyed.end()) {
    std::sort(sortedEnd, keyed.end(), less);
    std::inplace_merge(keyed.begin(), sortedEnd, keyed.end(), less);
  }
  // Drop duplicates and lay the characters out in sorted order, so that neighbouring words
  // are neighbours in memory.
  std::u16string packed;
  packed.reserve(chars_.size());
  spans_.clear();
  for (size_t i = 0; i < keyed.size(); ++i) {
    const Span s = keyed[i].span;
    if (i > 0 && keyed[i].key == keyed[i - 1].key && View(s) == View(keyed[i - 1].span)) continue;
    spans_.push_back({static_cast<uint32_t>(packed.size()), s.length});
    packed.append(chars_.data() + s.offset, s.length);
  }
  chars_ = std::move(packed);
  BuildTree();
}

void ExtraWordSet::BuildTree() {
  // Breadth first: node n stands for the words [lo, hi) that share a prefix of `depth`
  // letters; its children are appended together, one per run of the next letter.
  struct Pending {
    uint32_t lo, hi, depth;
  };
  auto letter = [this](uint32_t i, uint32_t depth) { return chars_[spans_[i].offset + depth]; };
  std::vector<Pending> pending;
  pending.reserve(chars_.size() / 2 + 1);
  nodes_.clear();
  nodeLetters_.clear();
  nodes_.reserve(chars_.size() / 2 + 1);
  nodeLetters_.reserve(chars_.size() / 2 + 1);
  nodes_.push_back({0, 0});
  nodeLetters_.push_back(0);
  pending.push_back({0, static_cast<uint32_t>(spans_.size()), 0});
  for (size_t n = 0; n < nodes_.size(); ++n) {
    const Pending p = pending[n];
    uint32_t i = p.lo;
    uint32_t word = 0;
    if (i < p.hi && spans_[i].length == p.depth) {  // the prefix itself sorts first
      word = kWordBit;
      ++i;
    }
    const uint32_t first = static_cast<uint32_t>(nodes_.size());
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
      nodes_.push_back({0, 0});
      nodeLetters_.push_back(c);
      pending.push_back({i, lo, p.depth + 1});
      i = lo;
    }
    nodes_[n] = {first, (static_cast<uint32_t>(nodes_.size()) - first) | word};
  }
}

ExtraWordSet::Node ExtraWordSet::Child(Node n, char16_t letter) const {
  const char16_t* begin = nodeLetters_.data() + FirstChild(n);
  const char16_t* end = begin + ChildCount(n);
  const char16_t* it = std::lower_bound(begin, end, letter);
  if (it == end || *it != letter) return kNone;
  return static_cast<Node>(it - nodeLetters_.data());
}

bool ExtraWordSet::Contains(std::u16string_view word) const {
  if (nodes_.empty()) return false;
  Node n = kRoot;
  for (char16_t c : word)
    if ((n = Child(n, c)) == kNone) return false;
  return IsWord(n);
}

namespace {

class FastSearch {
 public:
  FastSearch(std::u16string_view letters, const ExtraWordSet& words,
             const std::vector<std::u16string>& answers, SearchLimits limits)
      : maxSteps_(limits.maxSteps),
        letters_(letters.substr(0, std::min({letters.size(), limits.maxLetters, kMaxLetters}))),
        words_(words),
        answers_(answers) {
    lettersCut_ = letters.size() > letters_.size();
    // The positions of each distinct letter, as a bit mask, in a small open-addressed table.
    for (size_t p = 0; p < letters_.size(); ++p) {
      Slot& slot = Find(letters_[p]);
      if (slot.mask == 0) {
        slot.letter = letters_[p];
        distinct_.push_back(letters_[p]);
      }
      slot.mask |= uint64_t{1} << p;
    }
    current_.reserve(letters_.size());
  }

  std::vector<std::u16string> Run() {
    if (words_.NodeCount() > 0) Visit(ExtraWordSet::kRoot);
    return std::move(found_);
  }
  bool truncated() const { return stepsRanOut_ || lettersCut_; }

 private:
  static constexpr size_t kMaxLetters = 64;  // positions are bits of one word
  struct Slot {
    char16_t letter = 0;
    uint64_t mask = 0;
  };

  Slot& Find(char16_t letter) {
    size_t i = (letter * 40503u) & (std::size(table_) - 1);
    while (table_[i].mask != 0 && table_[i].letter != letter) i = (i + 1) & (std::size(table_) - 1);
    return table_[i];
  }
  uint64_t PositionsOf(char16_t letter) {
    size_t i = (letter * 40503u) & (std::size(table_) - 1);
    while (table_[i].mask != 0) {
      if (table_[i].letter == letter) return table_[i].mask;
      i = (i + 1) & (std::size(table_) - 1);
    }
    return 0;
  }

  bool IsAnswer(std::u16string_view word) const {
    for (const auto& a : answers_)
      if (a == word) return true;
    return false;
  }

  // `node`: the prefix current_.
  void Visit(ExtraWordSet::Node node) {
    if (current_.size() >= 2 && words_.IsWord(node) && !IsAnswer(current_)) {
      // Each distinct string is reached once (see below), so no duplicates.
      found_.push_back(current_);
    }
    const uint32_t first = words_.FirstChild(node);
    const uint32_t count = words_.ChildCount(node);
    if (count == 0) return;
    steps_ += count < distinct_.size() ? count : distinct_.size();
    if (steps_ > maxSteps_) {
      stepsRanOut_ = true;
      return;
    }
    // Of several free positions with the same letter only the first is tried: the later ones
    // would give the same strings again, after it. So the positions to try are, for each letter
    // that continues a word here, its first free position; in position order, as the literal
    // search meets them.
    uint64_t tryPositions = 0;
    ExtraWordSet::Node* childAt = childAt_[current_.size()];
    auto consider = [&](char16_t letter, ExtraWordSet::Node child) {
      const uint64_t free = PositionsOf(letter) & ~used_;
      if (free == 0) return;
      const int p = std::countr_zero(free);
      tryPositions |= uint64_t{1} << p;
      childAt[p] = child;
    };
    if (count <= distinct_.size()) {
      for (uint32_t k = 0; k < count; ++k) consider(words_.LetterOf(first + k), first + k);
    } else {
      for (char16_t letter : distinct_) {
        const ExtraWordSet::Node child = words_.Child(node, letter);
        if (child != ExtraWordSet::kNone) consider(letter, child);
      }
    }
    while (tryPositions != 0) {
      const int p = std::countr_zero(tryPositions);
      tryPositions &= tryPositions - 1;
      used_ |= uint64_t{1} << p;
      current_.push_back(letters_[static_cast<size_t>(p)]);
      Visit(childAt[p]);
      current_.pop_back();
      used_ &= ~(uint64_t{1} << p);
      if (stepsRanOut_) return;
    }
  }

  size_t maxSteps_;
  std::u16string_view letters_;
  const ExtraWordSet& words_;
  const std::vector<std::u16string>& answers_;
  Slot table_[128];
  std::vector<char16_t> distinct_;
  ExtraWordSet::Node childAt_[kMaxLetters + 1][kMaxLetters];  // per depth, per position
  uint64_t used_ = 0;
  std::u16string current_;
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
