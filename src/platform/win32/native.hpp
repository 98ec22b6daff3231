#pragma once

// The Windows API under the layer. The layer's own headers come first: they
// name some of the same constants (MB_OK, ES_RIGHT, VK_TAB), which the
// system headers define as macros of the same values.
#include "platform/controls.hpp"
#include "platform/font.hpp"
#include "platform/types.hpp"
#include "platform/winapi.hpp"

#include <windows.h>

// The application object's MessageBox is the layer's, not a macro for MessageBoxW.
#undef MessageBox
// The layer's HWND_TOPMOST and HWND_NOTOPMOST are its own constants (its HWND
// is a control); the system's values are spelled out where they are passed on.
#undef HWND_TOPMOST
#undef HWND_NOTOPMOST

#include <string>

namespace platform::win32 {

// The window behind a control of this backend.
inline ::HWND WindowOf(const TControl* control) { return static_cast<::HWND>(control->Native()); }

std::wstring Wide(const String& text);
String FromWide(const std::wstring& text);
std::wstring WindowText(::HWND window);

// A blue-green-red colour as the system paints it, the desktop's own colours resolved.
COLORREF ColorRefOf(TColor color);
// A brush of that colour; brushes live as long as the program.
HBRUSH BrushOf(TColor color);

}  // namespace platform::win32
