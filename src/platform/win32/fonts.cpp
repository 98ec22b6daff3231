#include "platform/win32/fonts.hpp"

#include <algorithm>
#include <map>

#include "platform/win32/dpi.hpp"
#include "platform/win32/failure.hpp"

namespace platform::win32 {
namespace {

// The screen's drawing context, to measure and look up fonts with; given
// back with ReleaseDC.
HDC ScreenDC() { return Checked(GetDC(nullptr), "measure text on the screen", "GetDC"); }

// Whether the system has a face of that name, asked once per name.
bool Installed(const std::wstring& face) {
  // Answers last as long as the program, so a face installed or removed later goes unnoticed. If
  // no screen context can be had, the throw comes before anything is stored, and the next call
  // asks again.
  static std::map<std::wstring, bool> known;
  const auto cached = known.find(face);
  if (cached != known.end()) return cached->second;
  LOGFONTW wanted{};
  wanted.lfCharSet = DEFAULT_CHARSET;
  // At most 31 characters are copied, so the zeroed array keeps its terminator.
  std::copy_n(face.begin(), std::min(face.size(), static_cast<std::size_t>(LF_FACESIZE - 1)),
              wanted.lfFaceName);
  bool found = false;
  const HDC screen = ScreenDC();
  EnumFontFamiliesExW(
      screen, &wanted,
      [](const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM answer) -> int {
        *reinterpret_cast<bool*>(answer) = true;
        // Zero ends the enumeration: one match is enough.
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
  return Checked(CreateFontIndirectW(&logical), "make a font of the face " + FromWide(face).Utf8(),
                 "CreateFontIndirectW");
}

int AverageWidth(HFONT font) {
  const HDC screen = ScreenDC();
  const HGDIOBJ previous = SelectObject(screen, font);
  TEXTMETRICW metrics{};
  const BOOL measured = GetTextMetricsW(screen, &metrics);
  // The font must leave the context before the caller deletes it, and the result is checked only
  // after the release, so a throw leaks no context.
  SelectObject(screen, previous);
  ReleaseDC(nullptr, screen);
  Checked(measured, "measure a font", "GetTextMetricsW");
  return metrics.tmAveCharWidth;
}

}  // namespace

HFONT CreateFontFor(const TFont& font, FontUse use, int dotsPerInch) {
  LOGFONTW logical{};
  // Scaling keeps the sign, by which GDI tells character height (negative) from cell height
  // (positive): -12 at 144 dots per inch becomes -18.
  logical.lfHeight = ScaledAt(font.Height, dotsPerInch);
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

  // lfWidth is still 0 here, which lets GDI choose the face's own proportions.
  const HFONT natural = CreateFace(logical, standInName);
  if (standIn.widthPercent == 100) return natural;
  int averageWidth = 0;
  try {
    averageWidth = AverageWidth(natural);
  } catch (...) {
    DeleteObject(natural);
    throw;
  }
  DeleteObject(natural);
  // An average width of 8 at 75 percent gives 6.
  logical.lfWidth = MulDiv(averageWidth, standIn.widthPercent, 100);
  return CreateFace(logical, standInName);
}

SIZE TextExtent(HFONT font, const std::wstring& text) {
  const HDC screen = ScreenDC();
  const HGDIOBJ previous =
      SelectObject(screen, font ? static_cast<HGDIOBJ>(font) : GetStockObject(DEFAULT_GUI_FONT));
  RECT bounds{0, 0, 0, 0};
  // DT_CALCRECT only measures and draws nothing; with DT_NOPREFIX an ampersand counts as a
  // character, as in the labels' SS_NOPREFIX windows.
  const int height = DrawTextW(screen, text.c_str(), static_cast<int>(text.size()), &bounds,
                               DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(screen, previous);
  ReleaseDC(nullptr, screen);
  // An empty text has no height to measure; any other measures above zero.
  if (!text.empty()) Checked(height, "measure a caption", "DrawTextW");
  return {bounds.right - bounds.left, bounds.bottom - bounds.top};
}

}  // namespace platform::win32
