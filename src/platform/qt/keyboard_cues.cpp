#include "platform/qt/keyboard_cues.hpp"

#include <QEvent>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>

namespace platform::qt {
namespace {

// Waits until the focus is back on the control that had it, which on X
// comes after the window's activation, lets Qt finish giving it back, then
// sets the cue again and goes.
class CueKeeper : public QObject {
 public:
  CueKeeper(QWidget& window, QWidget& focus) : QObject(&window), window_(window), focus_(&focus) {
    if (window.isActiveWindow() && focus.hasFocus())
      RestoreLater();
    else
      focus.installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) {
      watched->removeEventFilter(this);
      RestoreLater();
    }
    return false;
  }

 private:
  void RestoreLater() {
    QMetaObject::invokeMethod(
        this,
        [this] {
          window_.setAttribute(Qt::WA_KeyboardFocusChange);
          if (focus_) focus_->update();
          deleteLater();
        },
        Qt::QueuedConnection);
  }

  QWidget& window_;
  QPointer<QWidget> focus_;
};

}  // namespace

void KeepKeyboardCues(QWidget& window, bool shownBeforeTheBox) {
  if (!shownBeforeTheBox) return;
  if (QWidget* focus = window.focusWidget())
    new CueKeeper(window, *focus);
  else
    window.setAttribute(Qt::WA_KeyboardFocusChange);
}

}  // namespace platform::qt
