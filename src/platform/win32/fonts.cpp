#include "platform/win32/fonts.hpp"

#include <algorithm>

namespace platform::win32 {

int Scaled(int designPixels) {
  static const int dotsPerInch = [] {
    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : 96;
  }();
  return MulDiv(designPixels, dotsPerInch, 96);
}

HFONT CreateFontFor(const TFont& font) {
  LOGFONTW logical{};
  logical.lfHeight = Scaled(font.Height);
  logical.lfWeight = font.Bold() ? FW_BOLD : FW_NORMAL;
  logical.lfCharSet = static_cast<BYTE>(font.Charset.get());
  logical.lfOutPrecision = OUT_DEFAULT_PRECIS;
  logical.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  logical.lfQuality = DEFAULT_QUALITY;
  logical.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
  const std::wstring face = Wide(font.Name);
  const std::size_t length = std::min(face.size(), static_cast<std::size_t>(LF_FACESIZE - 1));
  std::copy_n(face.begin(), length, logical.lfFaceName);
  return CreateFontIndirectW(&logical);
}

SIZE TextExtent(HFONT font, const std::wstring& text) {
  const HDC screen = GetDC(nullptr);
  const HGDIOBJ previous =
      SelectObject(screen, font ? static_cast<HGDIOBJ>(font) : GetStockObject(DEFAULT_GUI_FONT));
  RECT bounds{0, 0, 0, 0};
  DrawTextW(screen, text.c_str(), static_cast<int>(text.size()), &bounds,
            DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(screen, previous);
  ReleaseDC(nullptr, screen);
  return {bounds.right - bounds.left, bounds.bottom - bounds.top};
}

}  // namespace platform::win32
