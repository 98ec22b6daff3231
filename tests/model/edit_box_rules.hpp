#pragma once

namespace model {

// Where the edit box itself decides, not the program. The Qt build's boxes
// are the layer's own and act as the classic form's do (all flags off); the
// Windows build's are the system's EDIT controls, which differ in these
// points, as seen under wine.
struct EditBoxRules {
  // The clipboard holds a NUL-terminated text: it ends at its first NUL, and
  // an empty text is still text to paste (it deletes the selection), unlike
  // no text at all.
  bool clipboardEndsAtNul = false;
  // A one-line box pastes only up to the first line feed (and drops a
  // carriage return just before it).
  bool pasteStopsAtLineFeed = false;
  // Ctrl+H reaches the filter as backspace, but the box ignores a backspace
  // that comes while Ctrl is held.
  bool backspaceIgnoredWithCtrl = false;
  // Backspace takes one UTF-16 unit, so half of a surrogate pair stays.
  bool backspaceTakesOneUnit = false;
  // Ctrl+Backspace types the delete character (0x7F), which the box does not
  // insert.
  bool deleteCharacterIgnored = false;
  // Ctrl+A selects the whole text as a key (the common controls' box, which
  // the executable's manifest asks for), before the key filter sees its
  // character. The model check needs no rule for it: it takes the selection
  // from the box before each step.
  bool ctrlASelectsAll = false;
};

inline constexpr EditBoxRules kSystemEditBox{.clipboardEndsAtNul = true,
                                             .pasteStopsAtLineFeed = true,
                                             .backspaceIgnoredWithCtrl = true,
                                             .backspaceTakesOneUnit = true,
                                             .deleteCharacterIgnored = true,
                                             .ctrlASelectsAll = true};

}  // namespace model
