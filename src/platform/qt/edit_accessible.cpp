/*
 * Presents an edit box to assistive tools through Qt's text and editable-text interfaces. Qt
 * obtains those interfaces from interface_cast, and the calls it then makes are answered from the
 * box itself, so no text, caret or selection is stored here. Edits by offset all end in
 * replaceText, and offsets count UTF-16 units, as QString does.
 */
#include "platform/qt/edit_accessible.hpp"

#include "platform/qt/edit_widget.hpp"

namespace platform::qt {

EditAccessible::EditAccessible(EditWidget* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

EditWidget& EditAccessible::Box() const { return *static_cast<EditWidget*>(widget()); }

QString EditAccessible::text(QAccessible::Text kind) const {
  if (kind == QAccessible::Value) return Box().text();
  return QAccessibleWidget::text(kind);
}

void EditAccessible::setText(QAccessible::Text kind, const QString& text) {
  if (kind == QAccessible::Value)
    Box().setText(text);
  else
    QAccessibleWidget::setText(kind, text);
}

QAccessible::State EditAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.editable = !Box().isReadOnly();
  state.readOnly = Box().isReadOnly();
  state.selectableText = true;
  return state;
}

void* EditAccessible::interface_cast(QAccessible::InterfaceType type) {
  // The result is a void pointer, so each base must be cast to first: the two interfaces sit at
  // different addresses within this object.
  if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  if (type == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

void EditAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
  *startOffset = *endOffset = 0;
  if (selectionIndex != 0 || !Box().hasSelectedText()) return;
  *startOffset = Box().selectionStart();
  *endOffset = Box().selectionEnd();
}

int EditAccessible::selectionCount() const { return Box().hasSelectedText() ? 1 : 0; }

// A line edit has a single selection, so adding one replaces whatever is selected.
void EditAccessible::addSelection(int startOffset, int endOffset) { setSelection(0, startOffset, endOffset); }

void EditAccessible::removeSelection(int selectionIndex) {
  if (selectionIndex == 0) Box().deselect();
}

void EditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
  // Qt takes a start and a length: offsets 2 and 5 select 3 characters from 2.
  if (selectionIndex == 0) Box().setSelection(startOffset, endOffset - startOffset);
}

int EditAccessible::cursorPosition() const { return Box().cursorPosition(); }

void EditAccessible::setCursorPosition(int position) { Box().setCursorPosition(position); }

QString EditAccessible::text(int startOffset, int endOffset) const {
  // A reversed range must stop here: offsets 3 and 2 would give mid a length of -1, which means
  // everything up to the end.
  if (startOffset > endOffset) return {};
  return Box().text().mid(startOffset, endOffset - startOffset);
}

int EditAccessible::characterCount() const { return static_cast<int>(Box().text().size()); }

QRect EditAccessible::characterRect(int offset) const {
  const QRect local = Box().CharacterRect(offset);
  return local.isNull() ? local : QRect(Box().mapToGlobal(local.topLeft()), local.size());
}

int EditAccessible::offsetAtPoint(const QPoint& point) const {
  return Box().cursorPositionAt(Box().mapFromGlobal(point));
}

void EditAccessible::scrollToSubstring(int startIndex, int endIndex) {
  // The line edit scrolls to keep its caret in view, so visiting the end and then the start
  // reveals the range. The start comes last so that it is in view even when the range is wider
  // than the box; the caret stays there.
  Box().setCursorPosition(endIndex);
  Box().setCursorPosition(startIndex);
}

// The box draws all its text alike: one run from the first character to
// the last, at every offset up to the end (where the caret stands after
// the last character); no run outside the text.
QString EditAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
  const int length = characterCount();
  if (offset < 0 || offset > length) {
    *startOffset = *endOffset = -1;
    return {};
  }
  *startOffset = 0;
  *endOffset = length;
  return {};
}

void EditAccessible::deleteText(int startOffset, int endOffset) { replaceText(startOffset, endOffset, {}); }

void EditAccessible::insertText(int offset, const QString& text) { replaceText(offset, offset, text); }

void EditAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
  // Works on a copy and sets the whole text once: replacing 1 to 3 of "12345" with "x" gives
  // "1x45". Equal offsets remove nothing, which makes this an insertion.
  Box().setText(QString(Box().text()).replace(startOffset, endOffset - startOffset, text));
}

}  // namespace platform::qt
