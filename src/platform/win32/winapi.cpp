#include "platform/winapi.hpp"

#include "platform/win32/native.hpp"

// The program's window calls are the system's own, on the controls' windows.
namespace platform {

LONG GetWindowLongA(HWND window, int index) {
  return window ? static_cast<LONG>(::GetWindowLongA(win32::WindowOf(window), index)) : 0;
}

LONG SetWindowLongA(HWND window, int index, LONG value) {
  if (!window) return 0;
  const auto previous = static_cast<LONG>(::SetWindowLongA(win32::WindowOf(window), index, value));
  if (index == GWL_STYLE) window->SetStyle(value);
  return previous;
}

bool SetWindowPos(HWND window, HWND insertAfter, int x, int y, int width, int height, UINT flags) {
  if (!window) return false;
  ::HWND after = nullptr;
  if (insertAfter == platform::HWND_TOPMOST)
    after = reinterpret_cast<::HWND>(-1);  // the system's HWND_TOPMOST
  else if (insertAfter == platform::HWND_NOTOPMOST)
    after = reinterpret_cast<::HWND>(-2);  // the system's HWND_NOTOPMOST
  else if (insertAfter)
    after = win32::WindowOf(insertAfter);
  return ::SetWindowPos(win32::WindowOf(window), after, x, y, width, height, flags) != FALSE;
}

}  // namespace platform
