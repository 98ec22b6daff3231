#pragma once

// The program's picture against an icon as Windows draws it, pixel by pixel
// (0x00RRGGBB, top row first; kTransparent where the picture has no colour
// or the icon lets the background through).

#include <vector>

#include "platform/win32/native.hpp"

namespace win32_test {

inline constexpr COLORREF kTransparent = 0xFF000000;

// The 16 x 16 picture (data/vantrelo.xpm) at size x size, enlarged as the
// icons are rendered from it: every pixel is the picture's pixel under it.
std::vector<COLORREF> PictureAt(int size);

// The icon drawn at size x size over a colour the picture does not use.
std::vector<COLORREF> DrawnPixels(HICON icon, int size);

// The width of the icon's own image, in pixels.
int IconWidth(HICON icon);

// The window's small icon (its caption, the task bar at 100 %) and big one
// (Alt+Tab, the task bar above 100 %) are the picture at the sizes the
// system gives them at that density: each one of the icon's own images,
// never another size stretched.
void ExpectWindowIconsAt(HWND window, int dotsPerInch);

}  // namespace win32_test
