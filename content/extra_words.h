#pragma once
// The words that may count as extra words, and the two searches for the extra words of a
// level's letters.
//
// ExtraWordSet keeps its words by their letter counts: words with the same letters in any order
// form a group, found through a hash of the counts (the groups lie in the order of their
// hashes, a directory of 2 bytes a group says where each range of hashes begins, and a filter
// of 12 bits a group turns most letters without words away). A level's search asks for every
// choice of how many of each of its letters (at most 2^15 for 15 letters) and orders the words
// it finds; they come in one buffer (WordList).
// For more letters, and for the tests and tools, it makes a prefix tree in six bytes per prefix,
// laid out so that the letters that may follow a prefix sit side by side in memory.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "content/word_list.h"

namespace wf {

class ExtraWordSet {
 public:
  ExtraWordSet() = default;

  // Collecting: add words in any order (UTF-8 or UTF-16), then Finish() sorts them, removes
  // duplicates, builds the index (or, with an alphabet of more than 255 letters, the tree) and
  // lets go of the collected words. The queries need a finished set.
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
  // Builds the set from a pending source (the other queries and FindExtraWords see to it
  // themselves).
  void Prepare() const;
  // The prefix tree is built on demand: a finished set keeps its words by their letter counts
  // (all a search of up to kCountedLetters letters needs), and makes the tree from them when
  // asked for it (Contains, Words, Child, NodeCount and a search of more letters do so). The
  // tree accessors below need it done first.
  void PrepareTree() const;

  bool Contains(std::u16string_view word) const;
  size_t size() const {
    Prepare();
    return wordCount_;
  }
  bool empty() const { return size() == 0; }
  // Every word, in sorted order (rebuilt from the tree; for tests and tools).
  std::vector<std::u16string> Words() const;
  // Bytes the finished set keeps (its index, its alphabet and the tree when it is built).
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
    PrepareTree();
    return nodes_.size();
  }

  // The extra words of a level of at most kCountedLetters letters, found through the words'
  // letter counts (see the .cpp); false, with `out` untouched, when the set has no such index
  // (an alphabet of more than 255 letters) or the level has more letters.
  static constexpr size_t kCountedLetters = 15;
  bool FindByLetterCounts(std::u16string_view letters, const std::vector<std::u16string>& answers,
                          WordList& out) const;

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
  void BuildCountIndex();  // needs spans_ sorted and codeOf_
  void RebuildTree();      // from the index and the side words
  // Sorts spans_ past `run` (words none of spans_[0, run) has), drops their repeats and merges
  // them with the sorted spans_[0, run).
  void MergeNewWords(size_t run);
  bool ContainsWhileBuilding(std::u16string_view word) const;  // needs codeOf_
  bool ContainsWhileBuilding(std::string_view utf8) const;
  // Whether the index (or, for words it lacks, spans_) has the word; needs codeOf_.
  bool IndexHas(std::u16string_view word) const;
  template <typename Visit>
  bool ForEachGroup(uint64_t hash, uint32_t length, Visit&& visit) const;
  // A group begins with a byte of its check (four bits of its hash that do not choose its
  // bucket) and its length, then its count: a byte, or 0 and then two bytes.
  static uint8_t GroupHead(uint64_t hash, uint32_t length) { return static_cast<uint8_t>((hash & 0xF) << 4 | length); }
  // A hash's bucket among countBucketCount_ (its top 32 bits scaled: buckets follow the hashes'
  // order), and its bit of the filter.
  size_t BucketOf(uint64_t hash) const { return static_cast<size_t>((hash >> 32) * countBucketCount_ >> 32); }
  size_t FilterBitOf(uint64_t hash) const {
    return static_cast<size_t>((hash >> 4 & 0xFFFFFFFFu) * countFilterBits_ >> 32);
  }
  // A group's length and count, and where its words' codes begin.
  static const uint8_t* GroupWords(const uint8_t* g, uint32_t& length, uint32_t& count) {
    length = g[0] & 0xF;
    if (g[1] != 0) {
      count = g[1];
      return g + 2;
    }
    count = g[2] | static_cast<uint32_t>(g[3]) << 8;
    return g + 4;
  }
  void BuildAlphabet();  // from chars_: alphabet_, codeOf_ and smallCodes_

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
  // The words of 2 to kCountedLetters letters by their letter counts, in groups (words with the
  // same letter counts) laid out in the order of their hashes, and a directory of where the
  // groups of each range of hashes (a bucket: the hashes' top bits) begin.
  // Bucket b's groups are [BucketStart(b), BucketStart(b + 1)): a block of kBucketBlock buckets
  // begins at countBlocks_, and each bucket at 16 bits past its block's beginning; or, when a
  // block holds more than 64 KB (a content of huge groups), at countWideBuckets_ instead.
  static constexpr size_t kBucketBlock = 64;
  std::vector<uint32_t> countBlocks_;
  std::vector<uint16_t> countBuckets_;
  std::vector<uint32_t> countWideBuckets_;
  uint32_t BucketStart(size_t b) const {
    return countWideBuckets_.empty() ? countBlocks_[b / kBucketBlock] + countBuckets_[b] : countWideBuckets_[b];
  }
  bool HasCountIndex() const { return !countBlocks_.empty() || !countWideBuckets_.empty(); }
  std::vector<uint8_t> countGroups_;    // per group: check and length (GroupHead), count, the words' codes
  uint64_t countBucketCount_ = 0;
  std::vector<uint64_t> countFilter_;   // bit FilterBitOf(hash) set for every group
  uint64_t countFilterBits_ = 0;
  uint64_t countSeed_ = 0;  // of the hashes
  // With the index: the words it lacks (fewer than 2 or more than kCountedLetters letters),
  // for the tree; and whether the tree is to be made again from them and the index.
  std::u16string sideChars_;
  std::vector<Span> sideSpans_;
  bool treeDropped_ = false;

};

// Limits of the fast search on untrusted content: letters past maxLetters are not used, and
// the walk of the tree (levels of more than ExtraWordSet::kCountedLetters letters) stops after
// maxSteps steps (a step is one letter looked at for one prefix). The search by letter counts
// needs no step limit: it makes at most 2^15 lookups and then orders what it finds. Real levels
// stay far below all of these; a hostile level costs at most a few tens of milliseconds.
struct SearchLimits {
  size_t maxLetters = 64;
  size_t maxSteps = 4'000'000;
  // The search runs in the build for processors that count bits in one instruction where the
  // processor has them; this asks for the build that runs everywhere (tests check both).
  bool portable = false;
  // Levels of up to ExtraWordSet::kCountedLetters letters are searched through the words'
  // letter counts; this asks for the walk of the prefix tree instead (tests check both).
  bool letterCounts = true;
};

// The extra words of a level: every arrangement of every subset of `letters` (depth first by
// letter position) that is in `words`, has at least 2 letters and is not an answer, in order of
// first discovery (`answers`: the level's answers). That order is the order of each word's
// first arrangement, the one that takes letter by letter the first free position holding the
// letter (equal letters are interchangeable, so that choice never spoils the rest of the word).
// Up to ExtraWordSet::kCountedLetters letters the search looks up the words of every choice of
// letter counts and sorts them by those positions; beyond, it walks the prefix tree, visiting
// only prefixes of words and trying only the first free one of several equal letters at each
// prefix. Both find the same words in the same order as the literal search.
// `truncated`, when given, is set when a limit above cut the search short. The words come in
// one buffer (WordList): a level's words are only looked up and shown.
WordList FindExtraWords(std::u16string_view letters, const ExtraWordSet& words,
                        const std::vector<std::u16string>& answers, bool* truncated = nullptr,
                        SearchLimits limits = {});

// The literal search: every arrangement of every subset, each looked up in a hash set of the
// words. Its cost grows as the sum of n!/(n-k)! strings; kept as the reference for tests and
// benchmarks on small n only.
std::vector<std::u16string> FindExtraWordsLiteral(std::u16string_view letters,
                                                  const std::unordered_set<std::u16string>& words,
                                                  const std::vector<std::u16string>& answers);

}  // namespace wf
