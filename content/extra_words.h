#pragma once
// The words that may count as extra words, and the two searches for the extra words of a
// level's letters.
//
// ExtraWordSet keeps its words as a prefix tree laid out level by level, so that the letters
// that may follow a prefix sit side by side in memory, in about five bytes per prefix.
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

  // Collecting: add words in any order (UTF-8 or UTF-16), then Finish() sorts them, removes
  // duplicates, builds the tree and lets go of the collected words. The queries need a
  // finished set.
  void Clear();
  void Reserve(size_t words, size_t chars);
  void AddUtf8(std::string_view word);
  void Add(std::u16string_view word);
  void Finish();

  bool Contains(std::u16string_view word) const;
  size_t size() const { return wordCount_; }
  bool empty() const { return wordCount_ == 0; }
  // Every word, in sorted order (rebuilt from the tree; for tests and tools).
  std::vector<std::u16string> Words() const;
  // Bytes the finished set keeps (the tree and its alphabet).
  size_t MemoryBytes() const;

  // The prefix tree, laid out level by level. Node 0 is the empty prefix; the children of a
  // node are the nodes FirstChild .. FirstChild + ChildCount - 1, in ascending order of their
  // letter, and the children of consecutive nodes follow each other, so a node keeps only
  // where its children start. A node's letter is kept as its code: its place in the sorted
  // alphabet of the set (one byte for up to 256 letters, else two).
  using Node = uint32_t;
  static constexpr Node kRoot = 0;
  static constexpr Node kNone = UINT32_MAX;
  bool IsWord(Node n) const { return (first_[n] & kWordBit) != 0; }
  uint32_t FirstChild(Node n) const { return first_[n] & ~kWordBit; }
  uint32_t ChildCount(Node n) const { return (first_[n + 1] & ~kWordBit) - (first_[n] & ~kWordBit); }
  uint32_t CodeOf(Node n) const { return narrow_ ? codes8_[n] : codes16_[n]; }
  char16_t LetterOf(Node n) const { return alphabet_[CodeOf(n)]; }
  // The alphabet: every letter of the set, ascending; a letter's code is its index.
  const std::u16string& Alphabet() const { return alphabet_; }
  // The code of `letter`, or kNone when no word has it.
  uint32_t CodeOfLetter(char16_t letter) const;
  // The child of n reached by `letter`, or kNone.
  Node Child(Node n, char16_t letter) const;
  size_t NodeCount() const { return first_.empty() ? 0 : first_.size() - 1; }

 private:
  struct Span {
    uint32_t offset;
    uint32_t length;
  };
  static constexpr uint32_t kWordBit = 0x80000000u;
  std::u16string_view View(const Span& s) const { return {chars_.data() + s.offset, s.length}; }
  // Sorts the collected words; true when it has already built the tree of all of them.
  bool SortSpans();
  void BuildTree();
  Node ChildByCode(Node n, uint32_t code) const;
  bool ContainsWhileBuilding(std::u16string_view word) const;  // needs codeOf_

  // While collecting: the words, as spans of one buffer.
  std::u16string chars_;
  std::vector<Span> spans_;
  std::vector<uint16_t> codeOf_;  // while building: the code of every letter
  // Finished: the tree.
  std::vector<uint32_t> first_;  // per node, plus one past the last: first child, kWordBit
  std::vector<uint8_t> codes8_;
  std::vector<uint16_t> codes16_;
  bool narrow_ = true;
  std::u16string alphabet_;
  size_t wordCount_ = 0;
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
// first discovery (`answers`: the level's answers). Walks the prefix tree, so it visits only prefixes of words, and tries only
// the first free one of several equal letters at each prefix (the later ones would give the same
// strings again); it finds the same words in the same order as the literal search.
// `truncated`, when given, is set when a limit above cut the search short.
std::vector<std::u16string> FindExtraWords(std::u16string_view letters, const ExtraWordSet& words,
                                           const std::vector<std::u16string>& answers,
                                           bool* truncated = nullptr, SearchLimits limits = {});

// The literal search: every arrangement of every subset, each looked up in a hash set of the
// words. Its cost grows as the sum of n!/(n-k)! strings; kept as the reference for tests and
// benchmarks on small n only.
std::vector<std::u16string> FindExtraWordsLiteral(std::u16string_view letters,
                                                  const std::unordered_set<std::u16string>& words,
                                                  const std::vector<std::u16string>& answers);

}  // namespace wf
