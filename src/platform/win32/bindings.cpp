#include "platform/win32/bindings.hpp"

#include <unordered_map>

namespace platform::win32 {
namespace {

std::unordered_map<HWND, Binding>& Bindings() {
  static std::unordered_map<HWND, Binding> bindings;
  return bindings;
}

}  // namespace

Binding* BindingOf(HWND window) {
  const auto found = Bindings().find(window);
  return found == Bindings().end() ? nullptr : &found->second;
}

Binding& Bind(HWND window, Binding binding) { return Bindings()[window] = std::move(binding); }

void Unbind(HWND window) {
  const auto found = Bindings().find(window);
  if (found == Bindings().end()) return;
  if (found->second.font) DeleteObject(found->second.font);
  Bindings().erase(found);
}

Binding Release(HWND window) {
  Binding released;
  const auto found = Bindings().find(window);
  if (found == Bindings().end()) return released;
  released = std::move(found->second);
  Bindings().erase(found);
  return released;
}

}  // namespace platform::win32
