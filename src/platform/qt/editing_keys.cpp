#include "platform/qt/editing_keys.hpp"

#include <array>

#include <QClipboard>
#include <QGuiApplication>

namespace platform::qt {
namespace {

// Without Shift, a caret key first ends the selection at the side it points
// to, as the line edit does on Linux desktops.
void Left(QLineEdit& box) {
  if (box.hasSelectedText())
    box.setCursorPosition(box.selectionStart());
  else
    box.cursorBackward(false);
}

void Right(QLineEdit& box) {
  if (box.hasSelectedText())
    box.setCursorPosition(box.selectionEnd());
  else
    box.cursorForward(false);
}

void DeleteToEndOfWord(QLineEdit& box) {
  if (!box.hasSelectedText()) box.cursorWordForward(true);
  if (box.hasSelectedText()) box.del();
}

struct EditingKey {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  void (*perform)(QLineEdit&);
};

constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;
constexpr Qt::KeyboardModifiers kShift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers kCtrlShift = Qt::ControlModifier | Qt::ShiftModifier;

const std::array<EditingKey, 20> kEditingKeys{{
    {Qt::Key_Left, kNone, Left},
    {Qt::Key_Right, kNone, Right},
    {Qt::Key_Left, kShift, [](QLineEdit& box) { box.cursorBackward(true); }},
    {Qt::Key_Right, kShift, [](QLineEdit& box) { box.cursorForward(true); }},
    {Qt::Key_Left, kCtrl, [](QLineEdit& box) { box.cursorWordBackward(false); }},
    {Qt::Key_Right, kCtrl, [](QLineEdit& box) { box.cursorWordForward(false); }},
    {Qt::Key_Left, kCtrlShift, [](QLineEdit& box) { box.cursorWordBackward(true); }},
    {Qt::Key_Right, kCtrlShift, [](QLineEdit& box) { box.cursorWordForward(true); }},
    // One line: Ctrl+Home and Ctrl+End go where Home and End do.
    {Qt::Key_Home, kNone, [](QLineEdit& box) { box.home(false); }},
    {Qt::Key_End, kNone, [](QLineEdit& box) { box.end(false); }},
    {Qt::Key_Home, kShift, [](QLineEdit& box) { box.home(true); }},
    {Qt::Key_End, kShift, [](QLineEdit& box) { box.end(true); }},
    {Qt::Key_Home, kCtrl, [](QLineEdit& box) { box.home(false); }},
    {Qt::Key_End, kCtrl, [](QLineEdit& box) { box.end(false); }},
    {Qt::Key_Home, kCtrlShift, [](QLineEdit& box) { box.home(true); }},
    {Qt::Key_End, kCtrlShift, [](QLineEdit& box) { box.end(true); }},
    {Qt::Key_Delete, kNone, [](QLineEdit& box) { box.del(); }},
    {Qt::Key_Delete, kShift, [](QLineEdit& box) { box.cut(); }},
    {Qt::Key_Delete, kCtrl, DeleteToEndOfWord},
    {Qt::Key_Insert, kCtrl, [](QLineEdit& box) { box.copy(); }},
}};

}  // namespace

bool PerformEditingKey(QLineEdit& box, const QKeyEvent& event) {
  // The keypad's caret keys are the same keys.
  const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
  for (const EditingKey& entry : kEditingKeys) {
    if (entry.key == event.key() && entry.modifiers == modifiers) {
      entry.perform(box);
      // Text selected with Shift is the X selection, as the line edit makes
      // it, for other programs to paste.
      QClipboard* clipboard = QGuiApplication::clipboard();
      if ((modifiers & Qt::ShiftModifier) && box.hasSelectedText() && clipboard->supportsSelection())
        clipboard->setText(box.selectedText(), QClipboard::Selection);
      return true;
    }
  }
  return false;
}

}  // namespace platform::qt
