#pragma once

#include "platform/controls.hpp"
#include "platform/types.hpp"

// The few direct window calls the program makes, for the window handles of
// its own controls. The window code does not look at what they return: a
// call the system refuses throws the layer's Exception instead.
namespace platform {

// The two places in the stacking order that SetWindowPos takes instead of a
// window to go after, numbered as the system numbers them (no control's
// handle is negative).
inline TWindowHandle const HWND_TOPMOST = reinterpret_cast<TWindowHandle>(-1);
inline TWindowHandle const HWND_NOTOPMOST = reinterpret_cast<TWindowHandle>(-2);

LONG GetWindowLongA(TWindowHandle window, int index);
LONG SetWindowLongA(TWindowHandle window, int index, LONG value);
// Only the stacking change is supported: always on top or not, with the
// window keeping its place and size (SWP_NOMOVE | SWP_NOSIZE).
bool SetWindowPos(TWindowHandle window, TWindowHandle insertAfter, int x, int y, int width, int height,
                  UINT flags);

}  // namespace platform
