#pragma once
// The words that may count as extra words, and the two searches for the extra words of a
// level's letters.
//
// ExtraWordSet keeps its words sorted and unique in one character buffer, and a prefix tree
// over them laid out level by level, so that the letters that may follow a prefix sit side by
// side in memory.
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
  // duplicates and builds the tree. The queries need a finished set.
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

  // The prefix tree. Node 0 is the empty prefix; the children of a node are the nodes
  // FirstChild .. FirstChild + ChildCount - 1, in ascending order of their letter.
  using Node = uint32_t;
  static constexpr Node kRoot = 0;
  static constexpr Node kNone = UINT32_MAX;
  bool IsWord(Node n) const { return (nodes_[n].count & kWordBit) != 0; }
  uint32_t FirstChild(Node n) const { return nodes_[n].first; }
  uint32_t ChildCount(Node n) const { return nodes_[n].count & ~kWordBit; }
  char16_t LetterOf(Node n) const { return nodeLetters_[n]; }
  // The child of n reached by `letter`, or kNone.
  Node Child(Node n, char16_t letter) const;
  size_t NodeCount() const { return nodes_.size(); }

 private:
  struct Span {
    uint32_t offset;
    uint32_t length;
  };
  struct TreeNode {
    uint32_t first;
    uint32_t count;  // children, with kWordBit set when the prefix is a word
  };
  static constexpr uint32_t kWordBit = 0x80000000u;
  std::u16string_view View(const Span& s) const { return {chars_.data() + s.offset, s.length}; }
  void BuildTree();

  std::u16string chars_;
  std::vector<Span> spans_;
  std::vector<TreeNode> nodes_;
  std::vector<char16_t> nodeLetters_;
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
