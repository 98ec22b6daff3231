#pragma once

// A model check step's key press as the drivers take it: a virtual-key code
// and the modifiers held with it (Backtab and Shift+Home hold Shift).

#include "model/action.hpp"
#include "window_driver.hpp"

namespace behaviour {

inline WORD KeyOf(const model::Action& a) {
  switch (a.key) {
    case model::Action::kLetter: return static_cast<WORD>(a.letter);
    case model::Action::kTab:
    case model::Action::kBacktab: return platform::VK_TAB;
    case model::Action::kEnter: return platform::VK_RETURN;
    case model::Action::kSpace: return platform::VK_SPACE;
    case model::Action::kBackspace: return platform::VK_BACK;
    case model::Action::kEscape: return platform::VK_ESCAPE;
    case model::Action::kHome:
    case model::Action::kShiftHome: return kHomeKey;
    case model::Action::kEnd: return kEndKey;
  }
  return 0;
}

inline TShiftState ModifiersOf(const model::Action& a) {
  TShiftState modifiers;
  if (a.modifiers & model::Action::kCtrl) modifiers.Include(platform::ssCtrl);
  if ((a.modifiers & model::Action::kShift) || a.key == model::Action::kBacktab ||
      a.key == model::Action::kShiftHome)
    modifiers.Include(platform::ssShift);
  if (a.modifiers & model::Action::kAlt) modifiers.Include(platform::ssAlt);
  return modifiers;
}

}  // namespace behaviour
