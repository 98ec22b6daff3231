#pragma once

#include "platform/win32/native.hpp"

namespace platform {
class TForm;
}

namespace platform::win32 {

// What the backend keeps for each of its windows: the control it shows, the
// form it is on, the system class's own window procedure that the backend's
// procedure hands messages on to, and the font it was given.
struct Binding {
  TControl* control = nullptr;
  TForm* form = nullptr;  // for a form, itself
  WNDPROC original = nullptr;
  HFONT font = nullptr;
  // The style the window was made with; some the system reads only then.
  LONG createdStyle = 0;
  String accessibleName;
  // Whether the name has been given to the system (once a client asked).
  bool annotated = false;
  // A form's: where the focus goes back to when the window is activated.
  HWND lastFocus = nullptr;
  // A form's: the density of its screen, in dots per inch.
  int dotsPerInch = 0;
  // Where the window's definition puts the control, or the form's client
  // size (right, bottom), at 96 dots per inch: laid out again at another.
  RECT designBounds{};
  bool placed = false;
  // An edit box's: the first half of a character typed as a surrogate pair.
  wchar_t pendingHighSurrogate = 0;
};

Binding* BindingOf(HWND window);
Binding& Bind(HWND window, Binding binding);
// Forgets the window and frees what the backend made for it.
void Unbind(HWND window);
// Forgets the window but hands over what the backend keeps for it.
Binding Release(HWND window);

}  // namespace platform::win32
