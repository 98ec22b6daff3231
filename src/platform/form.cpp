#include "platform/form.hpp"

#include "platform/application.hpp"

// What a window does the same way over every toolkit: finding its controls,
// the order Tab walks them in, the button a mnemonic clicks, and OnDestroy.

#include <algorithm>

namespace platform {

TControl* TForm::FindControl(const void* native) const {
  const auto found = std::find_if(controls_.begin(), controls_.end(),
                                  [native](const auto& control) { return control->Native() == native; });
  return found == controls_.end() ? nullptr : found->get();
}

std::vector<TControl*> TForm::TabStops() const {
  std::vector<TControl*> stops;
  for (const auto& control : controls_)
    if (control->TabOrder >= 0) stops.push_back(control.get());
  std::stable_sort(stops.begin(), stops.end(),
                   [](const TControl* a, const TControl* b) { return a->TabOrder < b->TabOrder; });
  return stops;
}

TButton* TForm::ButtonWithMnemonic(char letter) const {
  for (const auto& control : controls_) {
    auto* button = dynamic_cast<TButton*>(control.get());
    if (button && button->Mnemonic() == letter && button->Enabled && button->Visible) return button;
  }
  return nullptr;
}

void TForm::BeforeDestruction() {
  if (destroyed_) return;
  destroyed_ = true;
  if (OnDestroy) CallHandler([this] { OnDestroy(this); });
}

}  // namespace platform
