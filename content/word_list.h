#pragma once
// A list of words in one buffer: their letters one after the other and where each ends. What a
// level's extra-word search returns: the game only looks words up in it and shows them, and
// hundreds of words (an Arabic level has about 700) then cost two allocations, not one each.
//
//   WordList w;
//   w.push_back(u"tea");
//   for (std::u16string_view word : w) ...   // w[i], w.size(), w.IndexOf(u"tea")
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace wf {

class WordList {
 public:
  static constexpr std::size_t npos = static_cast<std::size_t>(-1);

  WordList() = default;
  WordList(std::initializer_list<std::u16string_view> words) {
    for (std::u16string_view w : words) push_back(w);
  }
  WordList(const std::vector<std::u16string>& words) {  // NOLINT: a list of strings is a list of words
    for (const auto& w : words) push_back(w);
  }

  std::size_t size() const { return ends_.size(); }
  bool empty() const { return ends_.empty(); }
  std::u16string_view operator[](std::size_t i) const {
    const std::uint32_t begin = i == 0 ? 0 : ends_[i - 1];
    return std::u16string_view(letters_).substr(begin, ends_[i] - begin);
  }
  std::u16string_view front() const { return (*this)[0]; }
  std::u16string_view back() const { return (*this)[size() - 1]; }

  void push_back(std::u16string_view word) {
    letters_.append(word);
    ends_.push_back(static_cast<std::uint32_t>(letters_.size()));
  }
  void reserve(std::size_t words, std::size_t letters) {
    ends_.reserve(words);
    letters_.reserve(letters);
  }
  void clear() {
    letters_.clear();
    ends_.clear();
  }
  // Filling many words in place (a search writes its words so): Fill makes room for at most
  // `words` words of `letters` letters in all, in place of what the list held; the words go
  // in through the pointers (letters one after the other, and each word's end), and Filled
  // says how many went in.
  struct Room {
    char16_t* letters;
    std::uint32_t* ends;
  };
  Room Fill(std::size_t words, std::size_t letters) {
    letters_.resize(letters);
    ends_.resize(words);
    return {letters_.data(), ends_.data()};
  }
  void Filled(std::size_t words) {
    ends_.resize(words);
    letters_.resize(words == 0 ? 0 : ends_[words - 1]);
  }

  // The index of the first word equal to `word`, or npos.
  std::size_t IndexOf(std::u16string_view word) const {
    for (std::size_t i = 0; i < size(); ++i)
      if ((*this)[i] == word) return i;
    return npos;
  }
  bool Contains(std::u16string_view word) const { return IndexOf(word) != npos; }

  // Every word as a string of its own (for tests and tools).
  std::vector<std::u16string> Strings() const {
    std::vector<std::u16string> out;
    out.reserve(size());
    for (std::size_t i = 0; i < size(); ++i) out.emplace_back((*this)[i]);
    return out;
  }
  // The bytes it keeps.
  std::size_t MemoryBytes() const {
    return letters_.capacity() * sizeof(char16_t) + ends_.capacity() * sizeof(std::uint32_t);
  }

  bool operator==(const WordList& o) const { return ends_ == o.ends_ && letters_ == o.letters_; }
  friend bool operator==(const WordList& a, const std::vector<std::u16string>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
      if (a[i] != b[i]) return false;
    return true;
  }

  class const_iterator {
   public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = std::u16string_view;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = std::u16string_view;
    const_iterator() = default;
    const_iterator(const WordList* list, std::size_t i) : list_(list), i_(i) {}
    std::u16string_view operator*() const { return (*list_)[i_]; }
    std::u16string_view operator[](difference_type n) const { return (*list_)[i_ + n]; }
    const_iterator& operator++() {
      ++i_;
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator t = *this;
      ++i_;
      return t;
    }
    const_iterator& operator--() {
      --i_;
      return *this;
    }
    const_iterator operator--(int) {
      const_iterator t = *this;
      --i_;
      return t;
    }
    const_iterator& operator+=(difference_type n) {
      i_ += n;
      return *this;
    }
    const_iterator& operator-=(difference_type n) {
      i_ -= n;
      return *this;
    }
    friend const_iterator operator+(const_iterator a, difference_type n) { return a += n; }
    friend const_iterator operator+(difference_type n, const_iterator a) { return a += n; }
    friend const_iterator operator-(const_iterator a, difference_type n) { return a -= n; }
    friend difference_type operator-(const const_iterator& a, const const_iterator& b) {
      return static_cast<difference_type>(a.i_) - static_cast<difference_type>(b.i_);
    }
    bool operator==(const const_iterator& o) const { return i_ == o.i_; }
    auto operator<=>(const const_iterator& o) const { return i_ <=> o.i_; }

   private:
    const WordList* list_ = nullptr;
    std::size_t i_ = 0;
  };
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size()}; }

 private:
  std::u16string letters_;
  std::vector<std::uint32_t> ends_;
};

}  // namespace wf
