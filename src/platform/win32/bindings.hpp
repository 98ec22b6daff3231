#pragma once

#include "platform/win32/native.hpp"

namespace platform {
class TForm;
}

namespace platform::win32 {

// What the backend keeps for each control, from the control's construction
// on. The system's windows of a form are made together once the form is
// defined (making.hpp); until then every setting waits here, so that each
// window is made once with its final style, text, place and font instead of
// being changed a setting at a time, a trip to the system for each.
struct Binding {
  TControl* control = nullptr;
  TForm* form = nullptr;  // for a form, itself
  // The system's window, once made.
  HWND window = nullptr;
  // What the window is made with. The style is the whole window style
  // (WS_VISIBLE, WS_DISABLED, the alignment), kept up to date after the
  // window is made too; the text and the check are what the window is made
  // with, and from then on the window's own are read.
  const wchar_t* className = L"";
  DWORD style = 0;
  DWORD extendedStyle = 0;
  std::wstring text;
  bool checked = false;
  // An edit box's: made without an input context (TEdit::ImeMode).
  bool noInputMethod = false;
  WNDPROC original = nullptr;
  HFONT font = nullptr;
  String accessibleName;
  // Whether the name has been given to the system (once a client asked).
  bool annotated = false;
  // A form's: the control (or the form itself) the focus goes back to when
  // the window is activated.
  TControl* lastFocus = nullptr;
  // A form's: the density of its screen, in dots per inch, once made.
  int dotsPerInch = 0;
  // A form's: how often it has asked again for its own size since its last
  // density change (dpi.hpp).
  int sizeAsks = 0;
  // Where the window's definition puts the control, or the form's client
  // size (right, bottom), at 96 dots per inch: laid out again at another.
  RECT designBounds{};
  bool placed = false;
  // An edit box's: the first half of a character typed as a surrogate pair.
  wchar_t pendingHighSurrogate = 0;
};

// A new record for a control whose window will be of that class and style,
// for TControl to keep as its native object; freed, with the window's font,
// by DeleteRecord.
void* NewRecord(const wchar_t* className, DWORD style, DWORD extendedStyle = 0);
void DeleteRecord(void* record);

// The record of one of the backend's controls.
Binding& RecordOf(const TControl* control);
// The control's window, or nullptr while its form's windows are not made.
inline HWND MadeWindowOf(const TControl* control) { return RecordOf(control).window; }
// The record behind a window the backend made, or nullptr for any other.
Binding* BindingOf(HWND window);
// The window is the control's from now on, and the record is found from it.
void Attach(HWND window, Binding& binding);
// The window is no longer the control's.
void Detach(HWND window);

}  // namespace platform::win32
