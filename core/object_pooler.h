#pragma once
// A pool of reusable items, built, reset and parked by a builder.
#include <memory>
#include <stack>

#include "engine/core/game_object.h"

namespace wf {

template <class T>
class IObjectBuilder {
 public:
  virtual ~IObjectBuilder() = default;
  virtual T BuildItem() = 0;
  virtual void ResetItem(T item) = 0;
  virtual void RecycleItem(T item) = 0;
};

template <class T>
class ObjectPooler {
 public:
  explicit ObjectPooler(std::shared_ptr<IObjectBuilder<T>> builder) : builder_(std::move(builder)) {}
  virtual ~ObjectPooler() = default;

  // The top idle item, or a new one; reset in both cases.
  virtual T Get() {
    T item;
    if (pooler_.empty()) {
      item = builder_->BuildItem();
    } else {
      item = pooler_.top();
      pooler_.pop();
    }
    builder_->ResetItem(item);
    return item;
  }
  virtual void Put(T item) {
    builder_->RecycleItem(item);
    pooler_.push(item);
  }
  // Forgets the idle items (they are not destroyed).
  virtual void Clear() { pooler_ = {}; }
  virtual void Dispose() {
    Clear();
    builder_.reset();
  }
  int IdleCount() const { return static_cast<int>(pooler_.size()); }

 protected:
  std::stack<T> pooler_;
  std::shared_ptr<IObjectBuilder<T>> builder_;
};

// Builds scene objects from a template; clones go to the root of the active scene.
class TemplateObjectBuilder : public IObjectBuilder<eng::GameObject*> {
 public:
  explicit TemplateObjectBuilder(eng::Template tmpl) : template_(std::move(tmpl)) {}
  eng::GameObject* BuildItem() override { return eng::Instantiate(template_, nullptr); }
  void ResetItem(eng::GameObject* item) override { item->SetActive(true); }
  void RecycleItem(eng::GameObject* item) override { item->SetActive(false); }

 private:
  eng::Template template_;
};

}  // namespace wf
