#pragma once

#include <functional>
#include <utility>

namespace platform {

// A value that reads and writes through its owner, so window code can say
// `Button4->Enabled = false;` and `if (Label1->Visible)` as plain statements
// while the control keeps its widget in step.
template <typename T>
class Property {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(const T&)>;

  Property(Getter get, Setter set) : get_(std::move(get)), set_(std::move(set)) {}
  Property(const Property&) = delete;

  operator T() const { return get_(); }  // NOLINT(google-explicit-constructor)
  T get() const { return get_(); }

  Property& operator=(const T& value) {
    set_(value);
    return *this;
  }
  // Assigning one property from another copies the value, not the binding.
  Property& operator=(const Property& other) {
    set_(other.get());
    return *this;
  }

 private:
  Getter get_;
  Setter set_;
};

}  // namespace platform
