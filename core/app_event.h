#pragma once
// Event records of the in-process event bus: a name with zero, one or two payload values.
// Records are created by the sender and handed by reference to every listener.
#include <string>
#include <utility>

namespace wf {

struct AppEvent {
  std::string type;
  explicit AppEvent(std::string type_) : type(std::move(type_)) {}
  virtual ~AppEvent() = default;
};

template <class... Ts>
struct AppEventOf;

// One payload.
template <class T>
struct AppEventOf<T> : AppEvent {
  T data;
  AppEventOf(std::string type_, T data_) : AppEvent(std::move(type_)), data(std::move(data_)) {}
};

// Two payloads.
template <class T, class U>
struct AppEventOf<T, U> : AppEvent {
  T first;
  U second;
  AppEventOf(std::string type_, T first_, U second_)
      : AppEvent(std::move(type_)), first(std::move(first_)), second(std::move(second_)) {}
};

}  // namespace wf
