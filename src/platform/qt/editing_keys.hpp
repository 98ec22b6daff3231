#pragma once

#include <QKeyEvent>
#include <QLineEdit>

namespace platform::qt {

// The keys an edit box answers without typing a character, as a classic
// single-line edit box has them: the caret and selection keys (with Shift
// and Ctrl), Delete, Shift+Delete to cut, Ctrl+Delete to delete to the end
// of the word and Ctrl+Insert to copy. They are carried out here rather than
// by the line edit's own key handling, which follows the desktop's key
// bindings and grows with each Qt release: a key not named here does nothing
// to the box. Returns whether the key was one of them.
bool PerformEditingKey(QLineEdit& box, const QKeyEvent& event);

}  // namespace platform::qt
