#include "platform/qt/edit_widget.hpp"

#include <limits>

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMouseEvent>

#include "platform/application.hpp"
#include "platform/controls.hpp"
#include "platform/qt/editing_keys.hpp"
#include "platform/qt/typed_character.hpp"

namespace platform::qt {
namespace {

bool IsPrintable(const QString& text) {
  return !text.isEmpty() && text.front().unicode() >= 0x20 && text.front().unicode() != 0x7F;
}

// Replaces the selection, or inserts at the caret, the clipboard's text in
// one step. Qt's own paste records every character for undo, which makes a
// long paste slow and heavy.
void PasteWhole(QLineEdit& box) {
  const QString pasted = QGuiApplication::clipboard()->text();
  const int start = box.hasSelectedText() ? box.selectionStart() : box.cursorPosition();
  const int replaced = box.hasSelectedText() ? static_cast<int>(box.selectedText().size()) : 0;
  box.setText(QString(box.text()).replace(start, replaced, pasted));
  box.setCursorPosition(start + static_cast<int>(pasted.size()));
}

struct MenuEntry {
  const char* name;
  const char* text;
  void (*perform)(QLineEdit&);
  bool (*available)(const QLineEdit&);
};

bool CanUndo(const QLineEdit& box) { return box.isUndoAvailable(); }
bool HasSelection(const QLineEdit& box) { return box.hasSelectedText(); }
bool ClipboardHasText(const QLineEdit&) { return !QGuiApplication::clipboard()->text().isEmpty(); }
bool HasText(const QLineEdit& box) { return !box.text().isEmpty(); }

// The classic edit box menu, in the words of the program's interface.
constexpr MenuEntry kMenu[] = {
    {"edit-undo", "元に戻す(&U)", [](QLineEdit& box) { box.undo(); }, CanUndo},
    {nullptr, nullptr, nullptr, nullptr},
    {"edit-cut", "切り取り(&T)", [](QLineEdit& box) { box.cut(); }, HasSelection},
    {"edit-copy", "コピー(&C)", [](QLineEdit& box) { box.copy(); }, HasSelection},
    {"edit-paste", "貼り付け(&P)", [](QLineEdit& box) { PasteWhole(box); }, ClipboardHasText},
    {"edit-delete", "削除(&D)", [](QLineEdit& box) { box.del(); }, HasSelection},
    {nullptr, nullptr, nullptr, nullptr},
    {"select-all", "すべて選択(&A)", [](QLineEdit& box) { box.selectAll(); }, HasText},
};

}  // namespace

EditWidget::EditWidget(TEdit& owner, QWidget* parent) : QLineEdit(parent), owner_(owner) {
  // Text arrives only by typing or pasting, as in a classic edit box.
  setAcceptDrops(false);
  setDragEnabled(false);
  // No length limit of its own: a long paste arrives whole, to be read or refused by the program.
  setMaxLength(std::numeric_limits<int>::max());
}

// Measured from the caret, which Qt places with the box's alignment and
// scrolling taken into account.
QRect EditWidget::CharacterRect(int offset) const {
  const QString shown = text();
  if (offset < 0 || offset >= shown.size()) return {};
  const QFontMetrics metrics(font());
  const QRect caret = cursorRect();
  const int x = caret.center().x() - metrics.horizontalAdvance(shown.left(cursorPosition())) +
                metrics.horizontalAdvance(shown.left(offset));
  return {x, caret.top(), metrics.horizontalAdvance(shown.at(offset)), caret.height()};
}

// An input method asks the focused object whether it takes one (ImEnabled),
// and fcitx5 and IBus go by the answer alone: a line edit says yes whenever
// it is enabled and writable, whatever its WA_InputMethodEnabled, so the box
// answers for itself. The attribute is kept in step for what reads it.
void EditWidget::SetTakesInputMethod(bool takes) {
  takesInputMethod_ = takes;
  setAttribute(Qt::WA_InputMethodEnabled, takes);
  // Tell the input method at once when the box has the focus already.
  if (hasFocus()) QGuiApplication::inputMethod()->update(Qt::ImEnabled);
}

QVariant EditWidget::inputMethodQuery(Qt::InputMethodQuery query) const {
  if (query == Qt::ImEnabled && !takesInputMethod_) return false;
  return QLineEdit::inputMethodQuery(query);
}

void EditWidget::focusInEvent(QFocusEvent* event) {
  const Qt::FocusReason reason = event->reason();
  if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason) {
    // Keep the caret and selection as they were instead of selecting all.
    QFocusEvent kept(event->type(), Qt::OtherFocusReason);
    QLineEdit::focusInEvent(&kept);
    return;
  }
  QLineEdit::focusInEvent(event);
}

// One character at a time, as a classic edit box receives them: each passes
// OnKeyPress against the box as the characters before it left it.
void EditWidget::TypeCharacters(const QString& typed) {
  for (const char32_t character : typed.toUcs4()) Type(character);
}

void EditWidget::Type(char32_t character) {
  AnsiChar key = KeyCharOf(character);
  const AnsiChar original = key;
  if (owner_.OnKeyPress) CallHandler([&] { owner_.OnKeyPress(&owner_, key); });
  if (key == 0) return;
  // 0x7F (Ctrl+Backspace) is no editing key: let through, it is inserted.
  if (key > 0 && key < 0x20)
    PerformControlCharacter(static_cast<char>(key));
  else if (key == original)
    insert(QString::fromUcs4(&character, 1));
  else if (key > 0)
    insert(QChar(static_cast<char16_t>(key)));
}

void EditWidget::keyPressEvent(QKeyEvent* event) {
  event->accept();
  const Qt::KeyboardModifiers mods = event->modifiers();
  // Alt with a key types nothing; mnemonics were handled before the box saw it.
  if ((mods & Qt::AltModifier) && !(mods & Qt::ControlModifier)) return;

  if (const std::optional<char> control = ControlCharacterOf(*event)) {
    Type(static_cast<char32_t>(*control));
    return;
  }
  if (PerformEditingKey(*this, *event)) return;
  // Shift+Insert pastes as the context menu does, past the typing filter.
  if (event->key() == Qt::Key_Insert && (mods & ~Qt::KeypadModifier) == Qt::ShiftModifier) {
    PasteWhole(*this);
    return;
  }
  // With Ctrl a key never types a character.
  if (!(mods & Qt::ControlModifier) && IsPrintable(event->text())) {
    TypeCharacters(event->text());
    return;
  }
  // Any other key does nothing here, whatever the line edit's own key
  // bindings would make of it (editing_keys.hpp).
}

void EditWidget::PerformControlCharacter(char character) {
  switch (character) {
    case '\x01': selectAll(); break;
    case '\x03': copy(); break;
    case '\x08': backspace(); break;
    case '\x16': PasteWhole(*this); break;
    case '\x18': cut(); break;
    case '\x1A': undo(); break;
    default: break;  // Enter, Escape and other control characters do nothing
  }
}

// Committed text ends the composition and then arrives as typed characters;
// what is still being composed is shown again after it.
void EditWidget::inputMethodEvent(QInputMethodEvent* event) {
  const QString committed = event->commitString();
  if (committed.isEmpty()) {
    QLineEdit::inputMethodEvent(event);
    return;
  }
  QInputMethodEvent compositionEnded;
  QLineEdit::inputMethodEvent(&compositionEnded);
  if (event->replacementLength() > 0) {
    setSelection(cursorPosition() + event->replacementStart(), event->replacementLength());
    del();
  }
  TypeCharacters(committed);
  if (!event->preeditString().isEmpty()) {
    QInputMethodEvent stillComposing(event->preeditString(), event->attributes());
    QLineEdit::inputMethodEvent(&stillComposing);
  }
  event->accept();
}

void EditWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  QLineEdit::mouseDoubleClickEvent(event);
  if (event->button() == Qt::LeftButton && owner_.OnDblClick)
    CallHandler([this] { owner_.OnDblClick(&owner_); });
}

// The middle button pastes the X selection in Qt; a classic edit box does
// not, and that text would bypass the typing filter.
void EditWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::MiddleButton) {
    event->accept();
    return;
  }
  QLineEdit::mousePressEvent(event);
}

void EditWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::MiddleButton) {
    event->accept();
    return;
  }
  QLineEdit::mouseReleaseEvent(event);
}

// Its paste inserts the clipboard as it is: only typing passes the filter.
void EditWidget::contextMenuEvent(QContextMenuEvent* event) {
  auto* menu = new QMenu(this);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  for (const MenuEntry& entry : kMenu) {
    if (!entry.name) {
      menu->addSeparator();
      continue;
    }
    QAction* action = menu->addAction(QString::fromUtf8(entry.text), this,
                                      [this, perform = entry.perform] { perform(*this); });
    action->setObjectName(QString::fromLatin1(entry.name));
    action->setEnabled(entry.available(*this));
  }
  menu->popup(event->globalPos());
}

}  // namespace platform::qt
