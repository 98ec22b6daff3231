#include "platform/winapi.hpp"

#include "platform/win32/native.hpp"

#include <cstdint>

// The program's window calls are the system's own, on the controls' windows.
namespace platform {

LONG GetWindowLongA(TWindowHandle window, int index) {
  return window ? static_cast<LONG>(::GetWindowLongA(win32::WindowOf(window), index)) : 0;
}

LONG SetWindowLongA(TWindowHandle window, int index, LONG value) {
  if (!window) return 0;
  const auto previous = static_cast<LONG>(::SetWindowLongA(win32::WindowOf(window), index, value));
  if (index == GWL_STYLE) window->SetStyle(value);
  return previous;
}

bool SetWindowPos(TWindowHandle window, TWindowHandle insertAfter, int x, int y, int width, int height,
                  UINT flags) {
  if (!window) return false;
  // The layer's stacking places carry the system's own numbers.
  const auto place = reinterpret_cast<std::intptr_t>(insertAfter);
  const HWND after = place < 0     ? reinterpret_cast<HWND>(place)
                     : insertAfter ? win32::WindowOf(insertAfter)
                                   : nullptr;
  return ::SetWindowPos(win32::WindowOf(window), after, x, y, width, height, flags) != FALSE;
}

}  // namespace platform
