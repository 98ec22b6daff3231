#pragma once

#include "platform/win32/native.hpp"

namespace platform::win32 {

// Gives a control the name a screen reader calls it by (the system derives
// a button's from its caption, but an edit box has none of its own).
void SetAccessibleName(::HWND control, const String& name);
// Forgets what was said about a control that is going.
void ClearAccessibleName(::HWND control);

}  // namespace platform::win32
