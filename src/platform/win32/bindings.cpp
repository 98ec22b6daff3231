/*
 * Keeps the link between each control's record and its system window, in both directions: the
 * record holds the handle, and a shared map leads from the handle back. Attach and Detach change
 * both sides together.
 */
#include "platform/win32/bindings.hpp"

#include <unordered_map>

namespace platform::win32 {
namespace {

std::unordered_map<HWND, Binding*>& Windows() {
  static std::unordered_map<HWND, Binding*> windows;
  return windows;
}

}  // namespace

void* NewRecord(const wchar_t* className, DWORD style, DWORD extendedStyle) {
  auto* record = new Binding;
  record->className = className;
  record->style = style;
  record->extendedStyle = extendedStyle;
  return record;
}

void DeleteRecord(void* record) {
  auto* binding = static_cast<Binding*>(record);
  // The map holds plain pointers, so the entry must go before the record is deleted, or BindingOf
  // would return a dangling one.
  if (binding->window) Detach(binding->window);
  if (binding->font) DeleteObject(binding->font);
  delete binding;
}

Binding& RecordOf(const TControl* control) { return *static_cast<Binding*>(control->Native()); }

Binding* BindingOf(HWND window) {
  // find, unlike operator[], adds no empty entry for a foreign window.
  const auto found = Windows().find(window);
  return found == Windows().end() ? nullptr : found->second;
}

void Attach(HWND window, Binding& binding) {
  binding.window = window;
  Windows()[window] = &binding;
}

void Detach(HWND window) {
  const auto found = Windows().find(window);
  if (found == Windows().end()) return;
  found->second->window = nullptr;
  Windows().erase(found);
}

}  // namespace platform::win32
