#pragma once
// The words that may count as extra words, and the two searches for the extra words of a
// level's letters.
//
// ExtraWordSet keeps its words as a prefix tree in six bytes per prefix, laid out so that the
// letters that may follow a prefix sit side by side in memory.
#include <cstddef>
#include <cstdint>
#include <functional>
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
  // A word that is most likely among the others already (the answers of the levels nearly all
  // are among the content's extra words): only its view is kept, and Finish() adds it only when
  // the others lack it. Its bytes must stay until Finish().
  void AddUtf8Deferred(std::string_view word);
  void Finish();
  // Or lazily: `fill` adds the words (the set calls Finish itself) when the set is first asked
  // (Contains, size, Words, FindExtraWords, ...). Clear() or another source drops a pending one.
  void SetSource(std::function<void(ExtraWordSet&)> fill);
  // Builds the set from a pending source; the tree accessors below need it done first (the
  // other queries and FindExtraWords see to it themselves).
  void Prepare() const;

  bool Contains(std::u16string_view word) const;
  size_t size() const {
    Prepare();
    return wordCount_;
  }
  bool empty() const { return size() == 0; }
  // Every word, in sorted order (rebuilt from the tree; for tests and tools).
  std::vector<std::u16string> Words() const;
  // Bytes the finished set keeps (the tree and its alphabet).
  size_t MemoryBytes() const;

  // The prefix tree. Node 0 is the empty prefix; the children of a node are the nodes
  // FirstChild .. FirstChild + ChildCount - 1, in ascending order of their letter. The child
  // lists are laid out depth first (a node's list, then the lists below its first child, ...),
  // so a walk down the tree reads memory close to what it read last. A node is six bytes: where
  // its children start, a mark for "this prefix is a word" and one for "last of its list", and
  // its letter's code, the letter's place in the sorted alphabet of the set.
  // When the alphabet has at most 64 letters, a list of kMaskedList children or more comes
  // after a 64-bit mask of its codes (in the room of two nodes, never reached as children):
  // the child of code c is then FirstChild + the number of mask bits below c.
  using Node = uint32_t;
  static constexpr Node kRoot = 0;
  static constexpr Node kNone = UINT32_MAX;
  bool IsWord(Node n) const { return (nodes_[n].link & kWordBit) != 0; }
  bool IsLastChild(Node n) const { return (nodes_[n].link & kLastBit) != 0; }
  // The first child of n, or 0 when n has none (the root is nobody's child).
  uint32_t FirstChild(Node n) const { return nodes_[n].link & kIndexMask; }
  uint32_t ChildCount(Node n) const;
  uint32_t CodeOf(Node n) const { return nodes_[n].code; }
  static constexpr uint32_t kMaskedList = 2;
  bool HasChildMask(Node n) const { return (nodes_[n].link & kMaskBit) != 0; }
  // Asks the memory of n's child list to be fetched.
  void PrefetchChildren(Node n) const {
    __builtin_prefetch(nodes_.data() + FirstChild(n) - (HasChildMask(n) ? 2 : 0));
  }
  // The codes of n's children, bit c for code c (needs HasChildMask(n)).
  uint64_t ChildMask(Node n) const {
    uint64_t mask;
    __builtin_memcpy(&mask, reinterpret_cast<const char*>(nodes_.data() + FirstChild(n) - 2), sizeof mask);
    return mask;
  }
  char16_t LetterOf(Node n) const { return alphabet_[CodeOf(n)]; }
  // The alphabet: every letter of the set, ascending; a letter's code is its index.
  const std::u16string& Alphabet() const {
    Prepare();
    return alphabet_;
  }
  // The code of `letter`, or kNone when no word has it.
  uint32_t CodeOfLetter(char16_t letter) const;
  // The child of n reached by `letter`, or kNone.
  Node Child(Node n, char16_t letter) const;
  // The child of n reached by the letter of `code`, or kNone.
  Node ChildByCode(Node n, uint32_t code) const;
  size_t NodeCount() const {
    Prepare();
    return nodes_.size();
  }

 private:
  struct Span {
    uint32_t offset;
    uint32_t length;
  };
  struct __attribute__((packed)) TreeNode {
    uint32_t link;  // first child | kWordBit | kLastBit | kMaskBit
    uint16_t code;
  };
  static_assert(sizeof(TreeNode) == 6);
  static constexpr uint32_t kWordBit = 0x80000000u;
  static constexpr uint32_t kLastBit = 0x40000000u;
  static constexpr uint32_t kMaskBit = 0x20000000u;
  static constexpr uint32_t kIndexMask = 0x1fffffffu;
  std::u16string_view View(const Span& s) const { return {chars_.data() + s.offset, s.length}; }
  // Sorts the collected words and drops repeats; true when it has already built the tree of
  // all of them.
  bool SortSpans();
  void BuildTree();
  // Sorts spans_ past `run` (words none of spans_[0, run) has), drops their repeats and merges
  // them with the sorted spans_[0, run).
  void MergeNewWords(size_t run);
  bool ContainsWhileBuilding(std::u16string_view word) const;  // needs codeOf_
  bool ContainsWhileBuilding(std::string_view utf8) const;

  mutable std::function<void(ExtraWordSet&)> source_;  // pending lazy filling
  // While collecting: the words, as spans of one buffer.
  std::u16string chars_;
  std::vector<Span> spans_;
  std::vector<std::string_view> deferred_;  // AddUtf8Deferred
  std::vector<uint16_t> codeOf_;  // while building: the code of every letter
  std::vector<Node> rootChild_;   // while building: the root's child of every code
  // Finished: the tree.
  std::vector<TreeNode> nodes_;
  std::u16string alphabet_;
  static constexpr char16_t kSmallLetters = 0x800;
  static constexpr uint8_t kNoSmallCode = 0xFF;
  std::vector<uint8_t> smallCodes_;  // the code of each letter below kSmallLetters, or kNoSmallCode
  size_t wordCount_ = 0;

};

// Limits of the fast search on untrusted content: letters past maxLetters are not used, and
// the walk stops after maxSteps steps (a step is one letter looked at for one prefix). Real
// levels stay far below both; a hostile level costs at most a few tens of milliseconds.
struct SearchLimits {
  size_t maxLetters = 64;
  size_t maxSteps = 4'000'000;
  // The search runs in the build for processors that count bits in one instruction where the
  // processor has them; this asks for the build that runs everywhere (tests check both).
  bool portable = false;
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
