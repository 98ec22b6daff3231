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

// The client area is the definition's at the form's density, whoever sizes
// the window. Under wine the window manager answers each move and resize,
// and wine gives the window the size the answer names: on a loaded machine
// Openbox has answered the requests of a density change (the suggested place
// at the former size, then the new size) with the former size alone, and
// nothing would ask for the new one again; it has answered a resize and the
// window's ask that followed it with the resize's size too. So a window
// given a size not its own (WM_SIZE) asks again for its own once the message
// loop has it back (kTakeOwnSize): a size set while wine passes on the
// window manager's answer reaches wine alone, and the window would think
// itself right while the screen showed the other. It asks a few times at a
// density at most (dpi.cpp), so that a window manager that keeps the window
// at a size of its own is not answered for ever.
constexpr UINT kTakeOwnSize = WM_APP + 1;
void NoteNewClientSize(TForm& form, int width, int height);
// Sizes the window to its own client area where it is not (and not minimized).
void TakeOwnSize(TForm& form);

}  // namespace platform::win32
