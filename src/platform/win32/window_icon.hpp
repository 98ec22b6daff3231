#pragma once

#include "platform/win32/native.hpp"

namespace platform::win32 {

// The window's small icon (its title bar, and the task bar at 100 %) and big
// one (Alt+Tab, and the task bar above 100 %), taken from the program's
// icon resource MAINICON at the sizes the system gives them at the density,
// so that each is one of the icon's own images and never another size
// blurred up. Set again whenever the window's density changes; those it
// replaces are destroyed. A program built without the resource keeps the
// system's default icon.
void SetWindowIcons(HWND window, int dotsPerInch);
// The window's icons go with it.
void DestroyWindowIcons(HWND window);

}  // namespace platform::win32
