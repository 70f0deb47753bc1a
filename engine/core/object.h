#pragma once
// The base of every engine object (game objects and components) and the weak handle that
// turns empty when its object is destroyed.
#include <cstdint>
#include <type_traits>
#include <utility>

namespace eng {

class Object;

namespace detail {
// Shared between an object and every handle to it; the object clears `object` when it dies.
// Single-threaded by design: the whole engine runs on the main thread.
struct LifeBlock {
  Object* object = nullptr;
  std::uint32_t refs = 0;
};
inline void Retain(LifeBlock* b) {
  if (b) ++b->refs;
}
// Out of line: keeps the reference counting opaque to the optimiser's lifetime warnings.
void Release(LifeBlock* b);
}  // namespace detail

class Object {
 public:
  Object() : life_(new detail::LifeBlock{this, 1}) {}
  virtual ~Object() {
    life_->object = nullptr;
    detail::Release(life_);
  }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  detail::LifeBlock* lifeBlock() const { return life_; }
  // Empties every handle to this object now (the engine does this before destroying it).
  void InvalidateHandles() { life_->object = nullptr; }

 private:
  detail::LifeBlock* life_;
};

// A weak reference to an engine object. get() is null once the object has been destroyed
// (destruction happens at the end of the frame in which Destroy was called).
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* p) : block_(p ? static_cast<const Object*>(p)->lifeBlock() : nullptr) {
    detail::Retain(block_);
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Handle(const Handle<U>& o) : block_(o.block_) {
    detail::Retain(block_);
  }
  Handle(const Handle& o) : block_(o.block_) { detail::Retain(block_); }
  Handle(Handle&& o) noexcept : block_(std::exchange(o.block_, nullptr)) {}
  Handle& operator=(const Handle& o) {
    if (this != &o) {
      detail::Retain(o.block_);
      detail::Release(block_);
      block_ = o.block_;
    }
    return *this;
  }
  Handle& operator=(Handle&& o) noexcept {
    if (this != &o) {
      detail::Release(block_);
      block_ = std::exchange(o.block_, nullptr);
    }
    return *this;
  }
  ~Handle() { detail::Release(block_); }

  T* get() const { return block_ && block_->object ? static_cast<T*>(block_->object) : nullptr; }
  explicit operator bool() const { return block_ && block_->object; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  void reset() {
    detail::Release(block_);
    block_ = nullptr;
  }
  // True when the handle was set to an object (that may since have died).
  bool WasSet() const { return block_ != nullptr; }
  bool operator==(const Handle& o) const { return block_ == o.block_; }

 private:
  template <class U>
  friend class Handle;
  detail::LifeBlock* block_ = nullptr;
};

using ObjectHandle = Handle<Object>;

}  // namespace eng
