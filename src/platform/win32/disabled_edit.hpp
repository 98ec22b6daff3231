#pragma once

#include "platform/win32/native.hpp"

namespace platform::win32 {

// Paints a disabled edit box whose text, in the system's colour for
// disabled text, would not read on the box's background: the box's text is
// drawn in that colour made to read (ReadableDisabledText), where the box
// itself would draw it. Into the device context given (WM_PRINTCLIENT, or
// WM_PAINT with one), else the window's own painting. False, having drawn
// nothing, for any other box: the system paints it.
bool PaintDisabledEdit(HWND box, const TEdit& edit, HDC given);

}  // namespace platform::win32
