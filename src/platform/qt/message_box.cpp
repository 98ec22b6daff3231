#include "platform/qt/message_box.hpp"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMessageBox>
#include <QPushButton>

namespace platform::qt {
namespace {

constexpr UINT kButtonMask = 0x0F;
constexpr UINT kIconMask = 0xF0;

QMessageBox::Icon IconOf(UINT flags) {
  switch (flags & kIconMask) {
    case MB_ICONSTOP: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    default: return QMessageBox::NoIcon;
  }
}

// A classic box whose only answers are its buttons: a Yes/No box has no
// Cancel, so Escape, the close box and Alt+F4 leave it waiting until Yes or
// No is chosen. A box with OK alone takes those as OK. A button's letter,
// with or without Alt, answers at once; Qt's own mnemonics click 100 ms later.
class ClassicMessageBox : public QMessageBox {
 public:
  ClassicMessageBox(QWidget* owner, bool answerRequired)
      : QMessageBox(owner), answerRequired_(answerRequired) {}

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (answerRequired_ && event->key() == Qt::Key_Escape) {
      event->accept();
      return;
    }
    const bool plainLetter =
        !(event->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier));
    if (QAbstractButton* button = plainLetter ? ButtonWithLetter(event->key()) : nullptr) {
      button->click();
      return;
    }
    QMessageBox::keyPressEvent(event);
  }
  // Alt+letter reaches a button as its shortcut.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Shortcut) {
      if (auto* button = qobject_cast<QAbstractButton*>(watched)) {
        button->click();
        return true;
      }
    }
    return QMessageBox::eventFilter(watched, event);
  }
  void closeEvent(QCloseEvent* event) override {
    // Choosing a button closes the box too, with the answer already known.
    if (answerRequired_ && !clickedButton()) {
      event->ignore();
      return;
    }
    QMessageBox::closeEvent(event);
  }

 private:
  QAbstractButton* ButtonWithLetter(int key) const {
    for (QAbstractButton* button : buttons()) {
      const QKeySequence letter = QKeySequence::mnemonic(button->text());
      if (!letter.isEmpty() && letter[0].key() == Qt::Key(key)) return button;
    }
    return nullptr;
  }

  bool answerRequired_;
};

// Buttons made from their text alone carry no icon, as classic ones do.
QPushButton* AddButton(QMessageBox& box, const char* text, QMessageBox::ButtonRole role) {
  QPushButton* button = box.addButton(QString::fromUtf8(text), role);
  button->installEventFilter(&box);
  return button;
}

}  // namespace

int ShowMessageBox(QWidget* owner, const QString& text, const QString& caption, UINT flags) {
  const bool yesNo = (flags & kButtonMask) == MB_YESNO;
  ClassicMessageBox box(owner, yesNo);
  box.setObjectName(QStringLiteral("MessageBox"));
  box.setWindowModality(Qt::ApplicationModal);
  box.setWindowTitle(caption);
  // The message is shown as it stands, never read as markup.
  box.setTextFormat(Qt::PlainText);
  box.setText(text);
  box.setIcon(IconOf(flags));

  if (yesNo) {
    QPushButton* yes = AddButton(box, "はい(&Y)", QMessageBox::YesRole);
    AddButton(box, "いいえ(&N)", QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.exec();
    return box.clickedButton() == yes ? IDYES : IDNO;
  }
  box.setDefaultButton(AddButton(box, "OK", QMessageBox::AcceptRole));
  box.exec();
  return IDOK;
}

}  // namespace platform::qt
