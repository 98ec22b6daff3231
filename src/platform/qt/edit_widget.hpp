#pragma once

#include <QLineEdit>

namespace platform {
class TEdit;
}

namespace platform::qt {

// The line edit behind a TEdit. It behaves like a classic single-line edit
// box: focus by Tab does not select the text, and every typed character —
// from the keyboard, an input method, or a control key such as Ctrl+V —
// passes the box's OnKeyPress first, which can discard it. Only pasting (the
// context menu, Shift+Insert) bypasses that filter. The editing keys are the
// layer's own (editing_keys.hpp), the same on every desktop and Qt release
// rather than following the desktop's keyboard scheme.
class EditWidget : public QLineEdit {
 public:
  EditWidget(TEdit& owner, QWidget* parent);

  // Where the character at the offset is drawn, in the box's coordinates;
  // an empty rectangle past the text.
  QRect CharacterRect(int offset) const;

  // Whether the user's input method may compose in the box (TEdit::ImeMode).
  bool TakesInputMethod() const { return takesInputMethod_; }
  void SetTakesInputMethod(bool takes);

  using QLineEdit::inputMethodQuery;
  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void TypeCharacters(const QString& typed);
  void Type(char32_t character);
  void PerformControlCharacter(char character);

  TEdit& owner_;
  bool takesInputMethod_ = true;
};

}  // namespace platform::qt
