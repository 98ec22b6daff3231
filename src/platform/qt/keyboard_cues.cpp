#include "platform/qt/keyboard_cues.hpp"

#include <QEvent>
#include <QMetaObject>
#include <QWidget>

namespace platform::qt {
namespace {

// Waits for the window's activation, lets Qt finish giving the focus back,
// then sets the cue again and goes.
class CueKeeper : public QObject {
 public:
  explicit CueKeeper(QWidget& window) : QObject(&window), window_(window) {
    if (window.isActiveWindow())
      RestoreLater();
    else
      window.installEventFilter(this);
  }

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::WindowActivate) {
      window_.removeEventFilter(this);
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
          if (QWidget* focus = window_.focusWidget()) focus->update();
          deleteLater();
        },
        Qt::QueuedConnection);
  }

  QWidget& window_;
};

}  // namespace

void KeepKeyboardCues(QWidget& window, bool shownBeforeTheBox) {
  if (shownBeforeTheBox) new CueKeeper(window);
}

}  // namespace platform::qt
