#pragma once

#include <optional>

#include <QKeyEvent>

#include "platform/types.hpp"

namespace platform::qt {

// The control character a key types in a classic edit box: Backspace, Enter
// and Escape, Ctrl+letter as 0x01 to 0x1A (Ctrl+C is 0x03, Ctrl+V 0x16) and
// Ctrl+Backspace as 0x7F, and the keyboard's own Undo, Redo, Cut, Copy and
// Paste keys as their Ctrl+letter (platform/edit_commands.hpp).
std::optional<char> ControlCharacterOf(const QKeyEvent& event);

// A typed character as OnKeyPress sees it: ASCII as itself, anything else
// as a negative value (the lead byte of its encoding).
AnsiChar KeyCharOf(char32_t character);

// The virtual-key code of a key, or 0 for keys without one.
WORD VirtualKeyOf(const QKeyEvent& event);
TShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers);

}  // namespace platform::qt
