#pragma once

#include "platform/win32/native.hpp"

namespace platform {
class TEdit;
}

namespace platform::win32 {

// A typed character as OnKeyPress sees it: its first byte in the Japanese
// code page (932), signed, whatever code page the system uses. A character
// the code page lacks arrives as '?', as it would in that code page.
AnsiChar KeyCharOf(const std::wstring& character);

// One character typed into an edit box (one UTF-16 unit, or the second half
// of a pair): passes the box's OnKeyPress, which may discard or replace it,
// then goes on to the system's edit box.
LRESULT TypeIntoEdit(TEdit& edit, HWND window, WPARAM unit, LPARAM flags);

// WM_APPCOMMAND at an edit box: the keyboard's Undo, Redo, Cut, Copy and
// Paste keys type their Ctrl+letter's character (platform/edit_commands.hpp).
// Returns whether the command was one of them; any other goes on as the
// system sends it.
bool TypeEditCommand(TEdit& edit, HWND window, LPARAM command);

}  // namespace platform::win32
