#pragma once

#include "platform/win32/native.hpp"

namespace platform {
class TForm;
}

namespace platform::win32 {

// The window's definition is in pixels at 96 dots per inch. Each form keeps
// the density of the screen it is on (the system's own before Windows 10)
// and lays itself out again when it moves to a screen of another.

// The density the system gives a top-level window now.
int ScreenDotsPerInch(HWND window);
// The density of the form a window is on (or of the form itself).
int DotsPerInch(HWND window);
// A length of the definition at the density of the window's form.
int Scaled(HWND window, int designPixels);
// A length of the definition at a density, rounded as the system rounds.
int ScaledAt(int designPixels, int dotsPerInch);

// Places and sizes the form and every control, and makes every font again,
// at a new density; the window goes to the rectangle the system suggests
// (WM_DPICHANGED).
void LayOutAgain(TForm& form, int dotsPerInch, const RECT& suggested);

}  // namespace platform::win32
