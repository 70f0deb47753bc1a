#pragma once
// The words that may count as extra words, and the two searches for the extra words of a
// level's letters.
//
// ExtraWordSet keeps its words sorted and unique in one character buffer, so that the words
// with a given prefix form one contiguous run: membership and prefix tests are binary searches,
// and the search below walks it like a prefix tree.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace wf {

class ExtraWordSet {
 public:
  ExtraWordSet() = default;

  // Collecting: add words in any order (UTF-8 or UTF-16), then Finish() sorts and removes
  // duplicates. Contains/ForEach/the search need a finished set.
  void Clear();
  void Reserve(size_t words, size_t chars);
  void AddUtf8(std::string_view word);
  void Add(std::u16string_view word);
  void Finish();

  bool Contains(std::u16string_view word) const;
  size_t size() const { return spans_.size(); }
  bool empty() const { return spans_.empty(); }
  // Word i in sorted order.
  std::u16string_view At(size_t i) const { return {chars_.data() + spans_[i].offset, spans_[i].length}; }

  // A run [begin, end) of sorted word indexes.
  struct Range {
    uint32_t begin = 0;
    uint32_t end = 0;
    bool empty() const { return begin >= end; }
  };
  Range All() const { return {0, static_cast<uint32_t>(spans_.size())}; }
  // Within `range`, whose words all share a prefix of `depth` letters, the run of words whose
  // letter at `depth` is `letter`.
  Range Narrow(Range range, size_t depth, char16_t letter) const;
  // True when the first word of `range` (all sharing a prefix of `depth` letters) is exactly
  // that prefix.
  bool StartsWithWordOfLength(Range range, size_t depth) const {
    return !range.empty() && spans_[range.begin].length == depth;
  }

 private:
  struct Span {
    uint32_t offset;
    uint32_t length;
  };
  std::u16string chars_;
  std::vector<Span> spans_;
};

// Limits of the fast search on untrusted content: letters past maxLetters are not used, and
// the walk stops after maxSteps steps (a step is one letter looked at for one prefix). Real
// levels stay far below both; a hostile level costs at most a few tens of milliseconds.
struct SearchLimits {
  size_t maxLetters = 64;
  size_t maxSteps = 4'000'000;
};

// The extra words of a level: every arrangement of every subset of `letters` (depth first by
// letter position) that is in `words`, has at least 2 letters and is not an answer, in order of
// first discovery. Visits only prefixes of words and only one of several equal letters at each
// prefix, which finds the same words in the same order as the literal search.
// `truncated`, when given, is set when a limit above cut the search short.
std::vector<std::u16string> FindExtraWords(std::u16string_view letters, const ExtraWordSet& words,
                                           const std::unordered_set<std::u16string>& answers,
                                           bool* truncated = nullptr, SearchLimits limits = {});

// The literal search: every arrangement of every subset, each looked up in a hash set of the
// words. Its cost grows as the sum of n!/(n-k)! strings; kept as the reference for tests and
// benchmarks on small n only.
std::vector<std::u16string> FindExtraWordsLiteral(std::u16string_view letters,
                                                  const std::unordered_set<std::u16string>& words,
                                                  const std::unordered_set<std::u16string>& answers);

}  // namespace wf
