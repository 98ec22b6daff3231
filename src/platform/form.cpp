#include "platform/form.hpp"

#include "platform/announcement.hpp"
#include "platform/application.hpp"

// What a window does the same way over every toolkit: finding its controls,
// asking the form's rules where Tab goes and which button a key clicks, and
// OnDestroy.

#include <algorithm>
#include <optional>

namespace platform {

TControl* TForm::FindControl(const void* native) const {
  const auto found = std::find_if(controls_.begin(), controls_.end(),
                                  [native](const auto& control) { return control->Native() == native; });
  return found == controls_.end() ? nullptr : found->get();
}

namespace {

std::vector<ControlFacts> FactsOf(const std::vector<std::unique_ptr<TControl>>& controls) {
  std::vector<ControlFacts> facts;
  facts.reserve(controls.size());
  for (const auto& control : controls) facts.push_back(control->Facts());
  return facts;
}

// Where a control stands among the window's; nullopt for the window itself.
std::optional<std::size_t> IndexOf(const std::vector<std::unique_ptr<TControl>>& controls,
                                   const TControl* control) {
  for (std::size_t at = 0; at < controls.size(); ++at)
    if (controls[at].get() == control) return at;
  return std::nullopt;
}

}  // namespace

TControl* TForm::NextTabStop(const TControl* from, bool forward) const {
  const auto next = platform::NextTabStop(FactsOf(controls_), IndexOf(controls_, from), forward);
  return next ? controls_[*next].get() : nullptr;
}

TButton* TForm::MnemonicButton(const TControl* focused, WORD key, TShiftState shift) const {
  const auto target = MnemonicTarget(FactsOf(controls_), IndexOf(controls_, focused), key, shift);
  return target ? dynamic_cast<TButton*>(controls_[*target].get()) : nullptr;
}

TButton* TForm::EnterButton(const TControl* focused, WORD key, TShiftState shift) const {
  const auto focus = IndexOf(controls_, focused);
  if (!ClicksFocusedButton(FactsOf(controls_), focus, key, shift)) return nullptr;
  return dynamic_cast<TButton*>(controls_[*focus].get());
}

void TForm::BeforeDestruction() {
  if (destroyed_) return;
  destroyed_ = true;
  if (OnDestroy) CallHandler([this] { OnDestroy(this); });
  ForgetAnnounced(*this);
}

}  // namespace platform
