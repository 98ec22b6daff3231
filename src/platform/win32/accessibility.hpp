#pragma once

#include "platform/win32/native.hpp"

namespace platform::win32 {

// A client of the system's accessibility asks a window for its object
// (WM_GETOBJECT): the window's name for screen readers, and the live setting
// of the announcements, are given to the system from now on. An edit box
// has no name of its own; the system derives a button's from its caption.
void AnswerObjectRequest(HWND window, LPARAM objectId);
// Tells a client that already asked a control's new name.
void RenameForScreenReaders(HWND control);
// Forgets what was said about a control that is going.
void ForgetAnnotations(HWND control);

}  // namespace platform::win32
