#include "platform/win32/disabled_edit.hpp"

#include "platform/colour_rules.hpp"
#include "platform/win32/colours.hpp"

namespace platform::win32 {
namespace {

// The text's colour where the system's would not read on the background;
// none where it would.
bool ReadableInstead(COLORREF background, COLORREF& text) {
  const COLORREF system = GetSysColor(COLOR_GRAYTEXT);
  text = static_cast<COLORREF>(
      ReadableDisabledText(static_cast<TColor>(system), static_cast<TColor>(background)));
  return text != system;
}

}  // namespace

// The system's edit box draws a disabled box's text in COLOR_GRAYTEXT
// whatever its parent's WM_CTLCOLORSTATIC answer set. Only the single-line
// box's one line is drawn here, as the box draws it: over the background
// its parent gives, clipped to the formatting rectangle, in the box's font,
// from the place of the first character (EM_POSFROMCHAR, which holds the
// alignment, the margins and any scrolling). A disabled box shows no
// selection and no caret.
bool PaintDisabledEdit(HWND box, const TEdit& edit, HDC given) {
  if (IsWindowEnabled(box) || (GetWindowLongW(box, GWL_STYLE) & (ES_MULTILINE | ES_PASSWORD))) return false;
  const PaintColours colours = ColoursOf(edit);
  const COLORREF background = ColorRefOf(colours.background);
  COLORREF text = 0;
  if (!ReadableInstead(background, text)) return false;

  PAINTSTRUCT paint{};
  const HDC dc = given ? given : BeginPaint(box, &paint);
  if (!dc) return false;
  const int saved = SaveDC(dc);
  RECT client;
  GetClientRect(box, &client);
  IntersectClipRect(dc, client.left, client.top, client.right, client.bottom);
  FillRect(dc, &client, BrushOf(colours.background));
  RECT format{};
  SendMessageW(box, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
  IntersectClipRect(dc, format.left, format.top, format.right, format.bottom);
  const std::wstring shown = WindowText(box);
  const LRESULT first = shown.empty() ? -1 : SendMessageW(box, EM_POSFROMCHAR, 0, 0);
  if (first != -1) {
    if (const auto font = reinterpret_cast<HFONT>(SendMessageW(box, WM_GETFONT, 0, 0)))
      SelectObject(dc, font);
    SetTextAlign(dc, TA_LEFT | TA_TOP | TA_NOUPDATECP);
    SetTextColor(dc, text);
    SetBkColor(dc, background);
    SetBkMode(dc, OPAQUE);
    TextOutW(dc, static_cast<short>(LOWORD(first)), static_cast<short>(HIWORD(first)), shown.c_str(),
             static_cast<int>(shown.size()));
  }
  RestoreDC(dc, saved);
  if (!given) EndPaint(box, &paint);
  return true;
}

}  // namespace platform::win32
