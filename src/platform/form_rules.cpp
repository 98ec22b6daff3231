/*
 * Decides where Tab goes, which button a key clicks and how tall an edit box is, from plain facts
 * and numbers without touching a control. Controls are named by their index in the span, and an
 * empty index stands for the window itself. TForm gathers the facts and turns the returned index
 * back into a control.
 */
#include "platform/form_rules.hpp"

#include <algorithm>
#include <vector>

namespace platform {

bool CanTakeFocus(const ControlFacts& control) { return control.enabled && control.visible; }

std::optional<std::size_t> NextTabStop(std::span<const ControlFacts> controls,
                                       std::optional<std::size_t> from, bool forward) {
  std::vector<std::size_t> stops;
  for (std::size_t at = 0; at < controls.size(); ++at)
    if (controls[at].tabOrder >= 0) stops.push_back(at);
  // Equal tab orders keep their creation order.
  std::stable_sort(stops.begin(), stops.end(), [controls](std::size_t a, std::size_t b) {
    return controls[a].tabOrder < controls[b].tabOrder;
  });
  // Reversing the list lets the search below serve both directions.
  if (!forward) std::reverse(stops.begin(), stops.end());

  const auto here = from ? std::find(stops.begin(), stops.end(), *from) : stops.end();
  // Without a stop to start from, the search begins at the first entry, which is the last tab stop
  // when going backward.
  const std::size_t start = here == stops.end() ? 0 : static_cast<std::size_t>(here - stops.begin()) + 1;
  for (std::size_t step = 0; step < stops.size(); ++step) {
    // Wraps around and tries the starting stop last: with stops 0, 2, 5 and focus on 2, the order
    // is 5, 0, 2.
    const std::size_t candidate = stops[(start + step) % stops.size()];
    if (CanTakeFocus(controls[candidate])) return candidate;
  }
  return std::nullopt;
}

char MnemonicOf(std::string_view caption) {
  // Stopping one short means a trailing "&" marks nothing.
  for (std::size_t at = 0; at + 1 < caption.size(); ++at) {
    if (caption[at] != '&') continue;
    const char next = caption[at + 1];
    if (next == '&') {
      // Skips both characters of "&&", so "A&&B &C" gives 'C'.
      ++at;
      continue;
    }
    if (next >= 'a' && next <= 'z') return static_cast<char>(next - 'a' + 'A');
    if ((next >= 'A' && next <= 'Z') || (next >= '0' && next <= '9')) return next;
    return '\0';
  }
  return '\0';
}

std::optional<std::size_t> MnemonicTarget(std::span<const ControlFacts> controls,
                                          std::optional<std::size_t> focus, WORD key, TShiftState shift) {
  // Letter keys are their upper-case codes whether Shift is held or not.
  if (key < 'A' || key > 'Z' || shift.Contains(ssCtrl)) return std::nullopt;
  const bool focusTakesCharacters =
      focus && *focus < controls.size() && controls[*focus].takesTypedCharacters;
  // Without Alt, a letter belongs to the text of the focused edit box.
  if (!shift.Contains(ssAlt) && focusTakesCharacters) return std::nullopt;
  for (std::size_t at = 0; at < controls.size(); ++at)
    if (controls[at].mnemonic == static_cast<char>(key) && CanTakeFocus(controls[at])) return at;
  return std::nullopt;
}

bool ClicksFocusedButton(std::span<const ControlFacts> controls, std::optional<std::size_t> focus, WORD key,
                         TShiftState shift) {
  // The caller dereferences focus after a true result, so the check that it is set and in range
  // must stay.
  return key == VK_RETURN && shift == TShiftState{} && focus && *focus < controls.size() &&
         controls[*focus].pushButton;
}

int EditBoxHeight(int fontPixelHeight) {
  constexpr int kBorderPixels = 8;  // the box's frame and margin, above and below the text
  return fontPixelHeight + kBorderPixels;
}

}  // namespace platform
