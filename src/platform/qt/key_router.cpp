#include "platform/qt/key_router.hpp"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "platform/application.hpp"
#include "platform/form.hpp"
#include "platform/qt/form_widget.hpp"
#include "platform/qt/typed_character.hpp"
#include "platform/qt/widget_of.hpp"

namespace platform::qt {
namespace {

// The widget a key is first delivered to in this window; later deliveries of
// the same event are its propagation to parents and are left alone.
bool IsFirstDelivery(const QWidget& receiver, const FormWidget& window) {
  const QWidget* focus = window.focusWidget();
  return &receiver == (focus ? focus : &window);
}

char LetterOf(const QKeyEvent& event) {
  const int key = event.key();
  return key >= Qt::Key_A && key <= Qt::Key_Z ? static_cast<char>(key) : '\0';
}

bool RouteKeyDown(TForm& form, QWidget& receiver, const QKeyEvent& event) {
  TControl* target = form.FindControl(&receiver);
  TControl* handlerOwner = target ? target : &form;
  if (WORD key = VirtualKeyOf(event); key != 0 && handlerOwner->OnKeyDown) {
    CallHandler([&] { handlerOwner->OnKeyDown(handlerOwner, key, ShiftStateOf(event.modifiers())); });
    if (key == 0) return true;
  }

  const Qt::KeyboardModifiers mods = event.modifiers();
  const bool alt = mods & Qt::AltModifier;
  const bool ctrl = mods & (Qt::ControlModifier | Qt::MetaModifier);
  const bool takesCharacters = qobject_cast<QLineEdit*>(&receiver) != nullptr;
  if (const char letter = LetterOf(event); letter && !ctrl && (alt || !takesCharacters)) {
    if (TButton* button = form.ButtonWithMnemonic(letter)) {
      static_cast<QPushButton*>(Widget(button))->click();
      return true;
    }
  }

  // Only a bare Enter clicks: Shift, Ctrl or Alt with it click nothing. The
  // keypad's Enter carries the keypad mark, which is no modifier.
  const bool enter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
  if (enter && (mods & ~Qt::KeypadModifier) == Qt::NoModifier) {
    if (auto* button = qobject_cast<QPushButton*>(&receiver)) {
      button->click();
      return true;
    }
  }
  return false;
}

}  // namespace

bool KeyRouter::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride) return false;
  auto* receiver = qobject_cast<QWidget*>(watched);
  if (!receiver) return false;
  auto* window = dynamic_cast<FormWidget*>(receiver->window());
  if (!window || !window->Form() || !IsFirstDelivery(*receiver, *window)) return false;

  auto* key = static_cast<QKeyEvent*>(event);
  if (type == QEvent::ShortcutOverride) {
    // Claim the key as a plain key press so no Qt shortcut takes it first.
    key->accept();
    return true;
  }
  return RouteKeyDown(*window->Form(), *receiver, *key);
}

}  // namespace platform::qt
