#pragma once

#include "platform/win32/native.hpp"

namespace platform {
class TForm;
}

namespace platform::win32 {

// Key-down in a form, at the focused control or (focused == nullptr) at the
// window itself, the classic way:
//  - OnKeyDown of the focused control, or of the window, sees it first and
//    may take it by setting the key to 0;
//  - a letter clicks the button with that mnemonic at once, when the form's
//    rules say it does (form_rules.hpp);
//  - Enter clicks the focused push button, when the form's rules say so;
//  - Tab and Shift+Tab move the focus where the form's rules say, the arrow
//    keys do so from a button or the check box.
// Returns true when the key was taken and the control must not see it.
bool RouteKeyDown(TForm& form, TControl* focused, WORD key) noexcept;

// Throws away the character that a taken key-down has already queued.
void DropTypedCharacter(HWND window);

// Runs the control's OnClick.
void Click(TControl& control);

// The focus leaves a control that is being disabled or hidden for its window.
void FocusWindowInstead(HWND control);

}  // namespace platform::win32
