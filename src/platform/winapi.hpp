#pragma once

#include "platform/controls.hpp"
#include "platform/types.hpp"

// The few direct window calls the program makes, for the window handles of
// its own controls.
namespace platform {

inline HWND const HWND_TOPMOST = reinterpret_cast<HWND>(-1);
inline HWND const HWND_NOTOPMOST = reinterpret_cast<HWND>(-2);

LONG GetWindowLongA(HWND window, int index);
LONG SetWindowLongA(HWND window, int index, LONG value);
// Only the stacking change is supported: always on top or not, with the
// window keeping its place and size (SWP_NOMOVE | SWP_NOSIZE).
bool SetWindowPos(HWND window, HWND insertAfter, int x, int y, int width, int height, UINT flags);

}  // namespace platform
