#pragma once

#include <QObject>

namespace platform::qt {

// Routes keys in the program's windows the classic way, before any widget
// sees them:
//  - key-down goes to OnKeyDown of the focused control only (or of the window
//    when the focus rests on it);
//  - a letter clicks the button with that mnemonic at once, when the form's
//    rules say it does (form_rules.hpp);
//  - Enter clicks the focused button (form_rules.hpp).
// Qt's own shortcuts are kept out of these windows so that every key takes
// this one path.
class KeyRouter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace platform::qt
