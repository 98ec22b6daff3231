#pragma once

// The Windows API under the layer: the one door through which the backend
// reaches the system's headers. The layer spells some of the system's
// macros as its own names for the window code (MB_OK, VK_TAB, ES_RIGHT,
// ANSI_CHARSET, HWND_TOPMOST, TApplication::MessageBox), so its headers are
// read here, before the macros exist; a backend file may then include this
// and the layer's headers in any order. What must name the layer's own
// spelling of one of those after that lives in a file without the system's
// headers (win32/application.cpp).
#include "platform/application.hpp"
#include "platform/controls.hpp"
#include "platform/font.hpp"
#include "platform/form.hpp"
#include "platform/types.hpp"
#include "platform/winapi.hpp"

#ifdef _WINDOWS_
#error "the system's headers came first: include platform/win32/native.hpp instead of <windows.h>"
#endif
#include <windows.h>
// After windows.h, which it needs first.
#include <imm.h>

#include <string>

namespace platform::win32 {

// The window behind a control of this backend; its form's windows are made
// first when they are not yet (making.hpp).
HWND WindowOf(const TControl* control);

std::wstring Wide(const String& text);
String FromWide(const std::wstring& text);
std::wstring WindowText(HWND window);
// A control's text: its window's once made, what it will be made with before.
String ControlText(const TControl* control);
void SetControlText(const TControl* control, const String& text);

// A blue-green-red colour as the system paints it, the desktop's own colours resolved.
COLORREF ColorRefOf(TColor color);
// A brush of that colour, or nullptr when the system could make none;
// brushes live as long as the program. Painting asks for it, where nothing
// can be thrown: a control makes its brush when its colour is set.
HBRUSH BrushOf(TColor color);

}  // namespace platform::win32
