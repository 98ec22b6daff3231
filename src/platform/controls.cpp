#include "platform/controls.hpp"

// What a control does the same way over every toolkit: what the form's
// rules know of it.

namespace platform {

ControlFacts TControl::Facts() const {
  ControlFacts facts;
  facts.tabOrder = TabOrder;
  facts.enabled = Enabled;
  facts.visible = Visible;
  facts.takesTypedCharacters = dynamic_cast<const TEdit*>(this) != nullptr;
  if (const auto* button = dynamic_cast<const TButton*>(this)) {
    facts.pushButton = true;
    facts.mnemonic = button->Mnemonic();
  }
  return facts;
}

bool TControl::CanFocus() const { return CanTakeFocus(Facts()); }

char TButton::Mnemonic() const { return MnemonicOf(Caption.get().Utf8()); }

}  // namespace platform
