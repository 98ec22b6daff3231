#include "platform/qt/message_box.hpp"

#include <QAccessibleWidget>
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
    // Escape, or whatever key Qt counts as cancelling (Qt 6.11 adds the
    // keyboard's own Cancel key), leaves the box waiting.
    if (answerRequired_ && (event->key() == Qt::Key_Escape || event->matches(QKeySequence::Cancel))) {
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

// What a screen reader reads of a box: an alert named by its caption, whose
// own text is its message. A reader speaks an alert as its name and then its
// text; where the alert has no text, it reads the alert's labels instead,
// and Orca 48 reads there only labels of three words or more (by the spaces
// between them), which passes over a Japanese sentence: "値をリセットしますか？"
// went unsaid. Orca 43 reads the labels whatever their length and never the
// alert's own text, so each reader says the message once. The text is read
// as one run, as the label shows it.
class MessageAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit MessageAccessible(QMessageBox* box) : QAccessibleWidget(box, QAccessible::AlertMessage) {}

  QString text(QAccessible::Text kind) const override {
    const QString own = QAccessibleWidget::text(kind);
    return kind == QAccessible::Name && own.isEmpty() ? Message() : own;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  // QAccessibleTextInterface: the message, read only, with no caret.
  QString text(int startOffset, int endOffset) const override {
    if (startOffset < 0 || startOffset > endOffset) return {};
    return Message().mid(startOffset, endOffset - startOffset);
  }
  int characterCount() const override { return static_cast<int>(Message().size()); }
  void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* startOffset, int* endOffset) const override {
    const int length = characterCount();
    const bool inside = offset >= 0 && offset <= length;
    *startOffset = inside ? 0 : -1;
    *endOffset = inside ? length : -1;
    return {};
  }

 private:
  QString Message() const { return static_cast<QMessageBox*>(widget())->text(); }
};

// Buttons made from their text alone carry no icon, as classic ones do.
QPushButton* AddButton(QMessageBox& box, const char* text, QMessageBox::ButtonRole role) {
  QPushButton* button = box.addButton(QString::fromUtf8(text), role);
  button->installEventFilter(&box);
  return button;
}

}  // namespace

QAccessibleInterface* MessageBoxAccessible(QObject* object) {
  auto* box = dynamic_cast<ClassicMessageBox*>(object);
  return box ? new MessageAccessible(box) : nullptr;
}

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
