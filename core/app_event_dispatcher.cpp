/*
 * Maps each event name to a shared, read-only listener list that Add, Remove and DropDead swap for
 * an edited copy. Dispatch walks the list it found, skips listeners whose engine owner is gone,
 * and calls DropDead once the walk is over. A name whose last listener goes loses its map entry,
 * and with it the record type it was tied to.
 */
#include "core/app_event_dispatcher.h"

#include <algorithm>

namespace wf {

void AppEventDispatcher::Add(std::string_view type, Listener l) {
  if (disposed_ || type.empty()) return;
  auto it = lists_.find(type);
  auto next = std::make_shared<List>();
  if (it != lists_.end() && it->second && !it->second->items.empty()) {
    // Listeners of destroyed owners count here too until they are swept out.
    if (it->second->record != l.record)
      throw std::invalid_argument("listener for event '" + std::string(type) +
                                  "' takes another record type than the listeners already added");
    *next = *it->second;
  }
  next->record = l.record;
  next->items.push_back(std::move(l));
  if (it != lists_.end())
    it->second = std::move(next);
  else
    lists_.emplace(std::string(type), std::move(next));
}

void AppEventDispatcher::Remove(std::string_view type, const Listener& l) {
  if (disposed_ || type.empty()) return;
  auto it = lists_.find(type);
  if (it == lists_.end() || !it->second) return;
  const auto& items = it->second->items;
  // Searching from the end finds the latest occurrence: removing A from A, B, A leaves A, B.
  for (std::size_t i = items.size(); i-- > 0;) {
    if (!items[i].SameAs(l)) continue;
    if (items.size() == 1) {
      lists_.erase(it);
      return;
    }
    auto next = std::make_shared<List>(*it->second);
    next->items.erase(next->items.begin() + static_cast<std::ptrdiff_t>(i));
    // This may free the list that items refers to, so nothing may read items afterwards.
    it->second = std::move(next);
    return;
  }
}

void AppEventDispatcher::Dispatch(std::string_view type, std::type_index record, void* evt) {
  if (disposed_) return;
  auto it = lists_.find(type);
  if (it == lists_.end() || !it->second) return;
  ListPtr list = it->second;  // the running dispatch keeps the list it looked up
  if (list->record != record) return;
  bool dead = false;
  for (const Listener& l : list->items) {
    if (!l.Alive()) {
      dead = true;
      continue;
    }
    l.invoke(l, evt);
  }
  if (dead) DropDead(std::string(type));
}

// Looks the name up afresh, because listeners may have replaced or erased its list during the
// dispatch.
void AppEventDispatcher::DropDead(const std::string& type) {
  auto it = lists_.find(type);
  if (it == lists_.end() || !it->second) return;
  auto next = std::make_shared<List>(*it->second);
  auto& v = next->items;
  v.erase(std::remove_if(v.begin(), v.end(), [](const Listener& l) { return !l.Alive(); }), v.end());
  if (v.empty())
    lists_.erase(it);
  else
    it->second = std::move(next);
}

bool AppEventDispatcher::HasListeners(std::string_view type) const { return ListenerCount(type) > 0; }

int AppEventDispatcher::ListenerCount(std::string_view type) const {
  auto it = lists_.find(type);
  if (it == lists_.end() || !it->second) return 0;
  int n = 0;
  for (auto& l : it->second->items)
    if (l.Alive()) ++n;
  return n;
}

}  // namespace wf
