#pragma once

#include "platform/types.hpp"

namespace platform {

// The editing commands that some keyboards have keys of their own for, apart
// from the letters: Undo, Redo, Cut, Copy and Paste. Each toolkit reports
// them its own way (a key code, an application command), and may give them
// a meaning of its own, which would reach an edit box's text past its
// OnKeyPress.
enum class EditCommand { Undo, Redo, Cut, Copy, Paste };

// The one meaning of such a key in an edit box: it types the control
// character of its Ctrl+letter (Ctrl+Z, Ctrl+Y, Ctrl+X, Ctrl+C, Ctrl+V), so
// that it passes OnKeyPress like that key and, let through, does what it
// does.
constexpr AnsiChar TypedCharacterOf(EditCommand command) {
  switch (command) {
    case EditCommand::Undo: return '\x1A';
    case EditCommand::Redo: return '\x19';
    case EditCommand::Cut: return '\x18';
    case EditCommand::Copy: return '\x03';
    case EditCommand::Paste: return '\x16';
  }
  return 0;
}

}  // namespace platform
