#include "platform/winapi.hpp"

#include <QWidget>
#include <QWindow>

#include "platform/qt/widget_of.hpp"

namespace platform {

using qt::Widget;

LONG GetWindowLongA(TWindowHandle window, int index) {
  return index == GWL_STYLE && window ? window->Style() : 0;
}

LONG SetWindowLongA(TWindowHandle window, int index, LONG value) {
  if (index != GWL_STYLE || !window) return 0;
  const LONG previous = window->Style();
  window->SetStyle(value);
  return previous;
}

bool SetWindowPos(TWindowHandle window, TWindowHandle insertAfter, int, int, int, int, UINT flags) {
  const bool stackingOnly = (flags & (SWP_NOMOVE | SWP_NOSIZE)) == (SWP_NOMOVE | SWP_NOSIZE);
  if (!window || !stackingOnly || (insertAfter != HWND_TOPMOST && insertAfter != HWND_NOTOPMOST))
    return false;

  QWidget* widget = Widget(window);
  Qt::WindowFlags windowFlags = widget->windowFlags();
  windowFlags.setFlag(Qt::WindowStaysOnTopHint, insertAfter == HWND_TOPMOST);
  // Changing the flags through setWindowFlags would hide and re-create the
  // window; updating the existing one keeps it shown, in place and in size.
  widget->overrideWindowFlags(windowFlags);
  if (QWindow* handle = widget->windowHandle()) handle->setFlags(windowFlags);
  return true;
}

}  // namespace platform
