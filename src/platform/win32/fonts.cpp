#include "platform/win32/fonts.hpp"

#include <algorithm>
#include <map>

namespace platform::win32 {
namespace {

// Whether the system has a face of that name, asked once per name.
bool Installed(const std::wstring& face) {
  static std::map<std::wstring, bool> known;
  const auto cached = known.find(face);
  if (cached != known.end()) return cached->second;
  LOGFONTW wanted{};
  wanted.lfCharSet = DEFAULT_CHARSET;
  std::copy_n(face.begin(), std::min(face.size(), static_cast<std::size_t>(LF_FACESIZE - 1)),
              wanted.lfFaceName);
  bool found = false;
  const HDC screen = GetDC(nullptr);
  EnumFontFamiliesExW(
      screen, &wanted,
      [](const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM answer) -> int {
        *reinterpret_cast<bool*>(answer) = true;
        return 0;
      },
      reinterpret_cast<LPARAM>(&found), 0);
  ReleaseDC(nullptr, screen);
  return known[face] = found;
}

HFONT CreateFace(LOGFONTW logical, const std::wstring& face) {
  std::fill(std::begin(logical.lfFaceName), std::end(logical.lfFaceName), L'\0');
  std::copy_n(face.begin(), std::min(face.size(), static_cast<std::size_t>(LF_FACESIZE - 1)),
              logical.lfFaceName);
  return CreateFontIndirectW(&logical);
}

int AverageWidth(HFONT font) {
  const HDC screen = GetDC(nullptr);
  const HGDIOBJ previous = SelectObject(screen, font);
  TEXTMETRICW metrics{};
  GetTextMetricsW(screen, &metrics);
  SelectObject(screen, previous);
  ReleaseDC(nullptr, screen);
  return metrics.tmAveCharWidth;
}

}  // namespace

HFONT CreateFontFor(const TFont& font, FontUse use, int dotsPerInch) {
  LOGFONTW logical{};
  logical.lfHeight = MulDiv(font.Height, dotsPerInch, 96);
  logical.lfWeight = font.Bold() ? FW_BOLD : FW_NORMAL;
  logical.lfCharSet = static_cast<BYTE>(font.Charset.get());
  logical.lfOutPrecision = OUT_DEFAULT_PRECIS;
  logical.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  logical.lfQuality = DEFAULT_QUALITY;
  logical.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
  const std::wstring face = Wide(font.Name);
  const StandInFace standIn = StandInFor(use);
  const std::wstring standInName = Wide(standIn.name);
  // Without the stand-in either (a Windows without its Japanese fonts), the
  // system's own font mapping picks a face for the character set.
  if (!IsJapaneseSystemFace(font.Name.get().Utf8()) || Installed(face) || !Installed(standInName))
    return CreateFace(logical, face);

  const HFONT natural = CreateFace(logical, standInName);
  if (standIn.widthPercent == 100) return natural;
  logical.lfWidth = MulDiv(AverageWidth(natural), standIn.widthPercent, 100);
  DeleteObject(natural);
  return CreateFace(logical, standInName);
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
