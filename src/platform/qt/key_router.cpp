#include "platform/qt/key_router.hpp"

#include <QKeyEvent>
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

bool RouteKeyDown(TForm& form, QWidget& receiver, const QKeyEvent& event) {
  TControl* target = form.FindControl(&receiver);
  TControl* handlerOwner = target ? target : &form;
  if (WORD key = VirtualKeyOf(event); key != 0 && handlerOwner->OnKeyDown) {
    CallHandler([&] { handlerOwner->OnKeyDown(handlerOwner, key, ShiftStateOf(event.modifiers())); });
    if (key == 0) return true;
  }

  const Qt::KeyboardModifiers mods = event.modifiers();
  // A key held with the Super key (Meta to Qt) is the desktop's: like one
  // held with Ctrl, it is no mnemonic and no Enter.
  const TShiftState shift = ShiftStateOf(mods & Qt::MetaModifier ? mods | Qt::ControlModifier : mods);
  if (TButton* button = form.MnemonicButton(target, VirtualKeyOf(event), shift)) {
    static_cast<QPushButton*>(Widget(button))->click();
    return true;
  }

  // The keypad's Enter is Enter too (its keypad mark is no modifier).
  if (TButton* button = form.EnterButton(target, VirtualKeyOf(event), shift)) {
    static_cast<QPushButton*>(Widget(button))->click();
    return true;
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
