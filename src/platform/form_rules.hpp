#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "platform/types.hpp"

// The classic form's rules, the same over every toolkit: which control may
// hold the focus, where Tab goes, which letter a caption marks and when a
// key clicks the button that carries it, when Enter clicks the focused
// button, and how high an edit box stands.
// The backends only translate their events into these terms and carry the
// answer out. Plain functions over plain facts, so they are tested alone.
namespace platform {

// What the rules need to know of a control, read from its properties.
struct ControlFacts {
  int tabOrder = -1;  // -1: Tab never stops here
  bool enabled = true;
  bool visible = true;
  bool takesTypedCharacters = false;  // an edit box
  bool pushButton = false;
  char mnemonic = '\0';  // the letter its caption marks, upper case
};

// A control that is enabled and shown may hold the focus and answer its
// mnemonic, even while another control covers it: what covers it is drawn
// over it, but the keyboard still reaches it.
bool CanTakeFocus(const ControlFacts& control);

// The control (an index into `controls`, in creation order) that Tab moves
// the focus to from `from` (nullopt: the window itself), forward or back,
// in tab order: the next stop that can take the focus, round past the
// end; from the window the first (or, backwards, the last). nullopt when no
// stop can take the focus, which then rests on the window.
std::optional<std::size_t> NextTabStop(std::span<const ControlFacts> controls,
                                       std::optional<std::size_t> from, bool forward);

// The letter a caption marks with "&", upper case, or 0 ("&&" is a literal
// ampersand).
char MnemonicOf(std::string_view caption);

// The control that a key-down clicks by its mnemonic, or nullopt. Alt and a
// letter count wherever the focus is (`focus` as NextTabStop's `from`); the
// bare letter, either case, only where the focus takes no typed characters
// (a button, the check box, the window itself). Ctrl with it never counts.
// The first control, in creation order, that marks the letter and can take
// the focus answers.
std::optional<std::size_t> MnemonicTarget(std::span<const ControlFacts> controls,
                                          std::optional<std::size_t> focus, WORD key, TShiftState shift);

// Whether a key-down clicks the push button that has the focus (`focus` as
// NextTabStop's `from`): Enter alone does. No button is the window's
// default, so Enter clicks nothing elsewhere, and Shift, Ctrl or Alt with it
// nothing at all. (Space the toolkits' buttons take themselves.)
bool ClicksFocusedButton(std::span<const ControlFacts> controls, std::optional<std::size_t> focus, WORD key,
                         TShiftState shift);

// The height an edit box takes whenever its font changes: the font's text
// height and the border above and below it, its top staying in place.
int EditBoxHeight(int fontPixelHeight);

}  // namespace platform
