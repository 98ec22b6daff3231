#include "platform/win32/colours.hpp"

namespace platform::win32 {

// Asked at every painting, so that the answer is always the system's own.
bool HighContrastOn() {
  HIGHCONTRASTW setting{};
  setting.cbSize = sizeof setting;
  return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof setting, &setting, 0) &&
         (setting.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

PaintColours ColoursOf(const TControl& control) {
  return ColoursToPaint(
      {.background = control.Color,
       .text = control.Font->Color,
       .desktopBackground = DesktopBackgroundFor(dynamic_cast<const TEdit*>(&control) != nullptr),
       .systemColoursOnly = HighContrastOn()});
}

// Common Controls' windows learn of new system colours only from their
// parent. Painting, through which nothing may be thrown: what cannot be
// redrawn stays as it is until its next painting.
void FollowSystemColours(HWND form) {
  EnumChildWindows(
      form,
      [](HWND child, LPARAM) -> BOOL {
        SendMessageW(child, WM_SYSCOLORCHANGE, 0, 0);
        return TRUE;
      },
      0);
  RedrawWindow(form, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

}  // namespace platform::win32
