#include "platform/winapi.hpp"

#include "platform/win32/native.hpp"

#include <cstdint>

#include "platform/win32/bindings.hpp"
#include "platform/win32/failure.hpp"

// The program's window calls are the system's own, on the controls' windows.
// The window code does not look at what they return, so a failure is thrown
// as the layer's Exception: while the window is made, start-up shows it;
// in a handler, the handler's exception display does.
namespace platform {
namespace {

// A window word, or a throw when reading or writing it failed: 0 is a
// failure only when the system has noted an error since the call began.
LONG CheckedWord(LONG_PTR word, const TWindowHandle window, const char* call) {
  if (word == 0 && GetLastError() != 0) win32::ThrowSystemFailure("reach the style of " + window->Name, call);
  return static_cast<LONG>(word);
}

}  // namespace

LONG GetWindowLongA(TWindowHandle window, int index) {
  if (!window) return 0;
  // The style a window will be made with is the control's until then.
  if (index == GWL_STYLE && !win32::MadeWindowOf(window))
    return static_cast<LONG>(win32::RecordOf(window).style);
  SetLastError(0);
  return CheckedWord(::GetWindowLongA(win32::WindowOf(window), index), window, "GetWindowLongA");
}

LONG SetWindowLongA(TWindowHandle window, int index, LONG value) {
  if (!window) return 0;
  if (index != GWL_STYLE) {
    SetLastError(0);
    return CheckedWord(::SetWindowLongA(win32::WindowOf(window), index, value), window, "SetWindowLongA");
  }
  win32::Binding& record = win32::RecordOf(window);
  LONG previous = static_cast<LONG>(record.style);
  if (record.window) {
    SetLastError(0);
    previous = CheckedWord(::SetWindowLongA(record.window, index, value), window, "SetWindowLongA");
  }
  record.style = static_cast<DWORD>(value);
  window->SetStyle(value);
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
  win32::Checked(::SetWindowPos(win32::WindowOf(window), after, x, y, width, height, flags),
                 "move " + window->Name + " in the stacking order", "SetWindowPos");
  return true;
}

}  // namespace platform
