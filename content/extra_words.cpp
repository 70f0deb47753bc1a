#include "content/extra_words.h"

#include <algorithm>

#include "content/text_utils.h"

namespace wf {

void ExtraWordSet::Clear() {
  chars_.clear();
  spans_.clear();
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
  const char16_t* base = chars_.data();
  auto view = [base](const Span& s) { return std::u16string_view(base + s.offset, s.length); };
  std::sort(spans_.begin(), spans_.end(), [&](const Span& a, const Span& b) { return view(a) < view(b); });
  spans_.erase(std::unique(spans_.begin(), spans_.end(),
                           [&](const Span& a, const Span& b) { return view(a) == view(b); }),
               spans_.end());
}

bool ExtraWordSet::Contains(std::u16string_view word) const {
  const char16_t* base = chars_.data();
  auto it = std::lower_bound(spans_.begin(), spans_.end(), word, [base](const Span& s, std::u16string_view w) {
    return std::u16string_view(base + s.offset, s.length) < w;
  });
  return it != spans_.end() && std::u16string_view(base + it->offset, it->length) == word;
}

ExtraWordSet::Range ExtraWordSet::Narrow(Range range, size_t depth, char16_t letter) const {
  // Within the range, the word equal to the shared prefix (if any) comes first, then the
  // others ordered by their letter at `depth`.
  const char16_t* base = chars_.data();
  auto key = [&](uint32_t i) -> int {
    const Span& s = spans_[i];
    return s.length > depth ? static_cast<int>(base[s.offset + depth]) : -1;
  };
  const int want = static_cast<int>(letter);
  uint32_t lo = range.begin, hi = range.end;
  while (lo < hi) {  // first index with key >= want
    const uint32_t mid = lo + (hi - lo) / 2;
    if (key(mid) < want) lo = mid + 1;
    else hi = mid;
  }
  uint32_t first = lo;
  hi = range.end;
  while (lo < hi) {  // first index with key > want
    const uint32_t mid = lo + (hi - lo) / 2;
    if (key(mid) <= want) lo = mid + 1;
    else hi = mid;
  }
  return {first, lo};
}

namespace {

class FastSearch {
 public:
  FastSearch(std::u16string_view letters, const ExtraWordSet& words,
             const std::unordered_set<std::u16string>& answers, SearchLimits limits)
      : limits_(limits),
        letters_(letters.substr(0, std::min(letters.size(), limits.maxLetters))),
        words_(words),
        answers_(answers),
        used_(letters_.size(), false),
        prevSame_(letters_.size(), -1) {
    // prevSame_[p]: the nearest earlier position holding the same letter.
    for (size_t p = 0; p < letters_.size(); ++p)
      for (size_t q = p; q-- > 0;)
        if (letters_[q] == letters_[p]) {
          prevSame_[p] = static_cast<int>(q);
          break;
        }
    truncated_ = letters.size() > letters_.size();
    current_.reserve(letters_.size());
  }

  std::vector<std::u16string> Run() {
    if (!words_.empty()) Visit(words_.All());
    return std::move(found_);
  }
  bool truncated() const { return truncated_; }

 private:
  // `range`: the words that start with current_.
  void Visit(ExtraWordSet::Range range) {
    const size_t depth = current_.size();
    if (depth >= 2 && words_.StartsWithWordOfLength(range, depth) && !answers_.contains(current_)) {
      // Each distinct string is reached once (see the sibling rule below), so no duplicates.
      found_.push_back(current_);
    }
    for (size_t p = 0; p < letters_.size(); ++p) {
      if (used_[p]) continue;
      if (++steps_ > limits_.maxSteps) {
        truncated_ = true;
        return;
      }
      // An earlier free position with the same letter was tried at this prefix already; its
      // subtree held every string this one would give.
      bool repeat = false;
      for (int q = prevSame_[p]; q >= 0; q = prevSame_[static_cast<size_t>(q)]) {
        ++steps_;
        if (!used_[static_cast<size_t>(q)]) {
          repeat = true;
          break;
        }
      }
      if (repeat) continue;
      const ExtraWordSet::Range next = words_.Narrow(range, depth, letters_[p]);
      if (next.empty()) continue;
      used_[p] = true;
      current_.push_back(letters_[p]);
      Visit(next);
      current_.pop_back();
      used_[p] = false;
      if (steps_ > limits_.maxSteps) return;
    }
  }

  SearchLimits limits_;
  std::u16string_view letters_;
  const ExtraWordSet& words_;
  const std::unordered_set<std::u16string>& answers_;
  std::vector<bool> used_;
  std::vector<int> prevSame_;
  std::u16string current_;
  std::vector<std::u16string> found_;
  size_t steps_ = 0;
  bool truncated_ = false;
};

class LiteralSearch {
 public:
  LiteralSearch(std::u16string_view letters, const std::unordered_set<std::u16string>& words,
                const std::unordered_set<std::u16string>& answers)
      : letters_(letters), words_(words), answers_(answers), used_(letters.size(), false) {}

  std::vector<std::u16string> Run() {
    Visit(u"");
    return std::move(found_);
  }

 private:
  void Visit(const std::u16string& current) {
    if (words_.contains(current) && current.size() >= 2 && !answers_.contains(current) &&
        seen_.insert(current).second)
      found_.push_back(current);
    for (size_t p = 0; p < letters_.size(); ++p) {
      if (used_[p]) continue;
      used_[p] = true;
      Visit(current + letters_[p]);
      used_[p] = false;
    }
  }

  std::u16string_view letters_;
  const std::unordered_set<std::u16string>& words_;
  const std::unordered_set<std::u16string>& answers_;
  std::vector<bool> used_;
  std::unordered_set<std::u16string> seen_;
  std::vector<std::u16string> found_;
};

}  // namespace

std::vector<std::u16string> FindExtraWords(std::u16string_view letters, const ExtraWordSet& words,
                                           const std::unordered_set<std::u16string>& answers,
                                           bool* truncated, SearchLimits limits) {
  FastSearch search(letters, words, answers, limits);
  std::vector<std::u16string> out = search.Run();
  if (truncated) *truncated = search.truncated();
  return out;
}

std::vector<std::u16string> FindExtraWordsLiteral(std::u16string_view letters,
                                                  const std::unordered_set<std::u16string>& words,
                                                  const std::unordered_set<std::u16string>& answers) {
  return LiteralSearch(letters, words, answers).Run();
}

}  // namespace wf
