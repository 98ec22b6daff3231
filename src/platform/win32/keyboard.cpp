/*
 * Decides what a key-down does in a form before the system's own handling sees it. Route asks the
 * OnKeyDown handler first, then the form's mnemonic and Enter rules, and last moves the focus for
 * Tab and the arrows. A move is noted in lastFocus of the form's record as well as made with
 * SetFocus, since the form restores its focus from that field when it is activated again.
 */
#include "platform/win32/keyboard.hpp"

#include "platform/application.hpp"
#include "platform/form.hpp"
#include "platform/win32/bindings.hpp"

namespace platform::win32 {
namespace {

// GetKeyState sets the top bit of its 16-bit result while the key is down, which makes the value
// negative; the toggle bit at the bottom does not count.
bool Held(int key) { return GetKeyState(key) < 0; }

bool IsButtonLike(const TControl* control) {
  return dynamic_cast<const TButton*>(control) || dynamic_cast<const TCheckBox*>(control);
}

void FocusControl(TForm& form, TControl& target) {
  RecordOf(&form).lastFocus = &target;
  SetFocus(WindowOf(&target));
}

// The modifier keys held now.
TShiftState ShiftNow() {
  TShiftState state;
  if (Held(VK_SHIFT)) state.Include(ssShift);
  if (Held(VK_MENU)) state.Include(ssAlt);
  if (Held(VK_CONTROL)) state.Include(ssCtrl);
  return state;
}

// Moves the focus where Tab goes from `from` (form_rules.hpp).
void WalkTabOrder(TForm& form, const TControl* from, bool forward) {
  // Without a tab stop to go to, the form's own window takes the focus.
  TControl* target = form.NextTabStop(from, forward);
  FocusControl(form, target ? *target : form);
}

}  // namespace

void Click(TControl& control) {
  if (control.OnClick) CallHandler([&control] { control.OnClick(&control); });
}

void FocusWindowInstead(HWND control) {
  const HWND window = GetParent(control);
  if (!window) return;
  Binding* form = BindingOf(window);
  Binding* focused = BindingOf(control);
  if (form && focused && form->lastFocus == focused->control) form->lastFocus = form->control;
  // Another control's focus is left alone.
  if (GetFocus() == control) SetFocus(window);
}

void DropTypedCharacter(HWND window) {
  MSG message;
  // The message loop translates a key-down before dispatching it, so its character is already
  // waiting here.
  while (PeekMessageW(&message, window, WM_CHAR, WM_SYSDEADCHAR, PM_REMOVE)) {
  }
}

namespace {

bool Route(TForm& form, TControl* focused, WORD key) {
  TControl* handlerOwner = focused ? focused : &form;
  const TShiftState shift = ShiftNow();
  if (handlerOwner->OnKeyDown) {
    // The handler works on a copy: only a change to 0 matters, and the rules below go on with the
    // original key.
    WORD changed = key;
    CallHandler([&] { handlerOwner->OnKeyDown(handlerOwner, changed, shift); });
    if (changed == 0) return true;
  }

  TButton* button = form.MnemonicButton(focused, key, shift);
  if (!button) button = form.EnterButton(focused, key, shift);
  if (button) {
    Click(*button);
    return true;
  }
  // Ctrl+Tab, for example, ends here and is left to the system.
  if (shift.Contains(ssAlt) || shift.Contains(ssCtrl)) return false;

  switch (key) {
    case VK_TAB: WalkTabOrder(form, focused, !shift.Contains(ssShift)); return true;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
      // With no focused control the casts yield nullptr, so arrows at the window itself are not
      // taken.
      if (!IsButtonLike(focused)) return false;
      WalkTabOrder(form, focused, key == VK_RIGHT || key == VK_DOWN);
      return true;
    default: return false;
  }
}

}  // namespace

// Called from the window procedures, through which nothing may be thrown:
// what fails on the way is shown as a handler's exception is.
bool RouteKeyDown(TForm& form, TControl* focused, WORD key) noexcept {
  bool taken = false;
  CallHandler([&] { taken = Route(form, focused, key); });
  return taken;
}

}  // namespace platform::win32
