#include "platform/win32/typed_character.hpp"

#include <optional>

#include "platform/application.hpp"
#include "platform/edit_commands.hpp"
#include "platform/win32/bindings.hpp"

namespace platform::win32 {
namespace {

constexpr UINT kJapaneseCodePage = 932;

bool IsHighSurrogate(WPARAM unit) { return unit >= 0xD800 && unit <= 0xDBFF; }

std::optional<EditCommand> EditCommandOf(LPARAM command) {
  switch (GET_APPCOMMAND_LPARAM(command)) {
    case APPCOMMAND_UNDO: return EditCommand::Undo;
    case APPCOMMAND_REDO: return EditCommand::Redo;
    case APPCOMMAND_CUT: return EditCommand::Cut;
    case APPCOMMAND_COPY: return EditCommand::Copy;
    case APPCOMMAND_PASTE: return EditCommand::Paste;
    default: return std::nullopt;
  }
}

void Deliver(Binding& binding, HWND window, const std::wstring& units, LPARAM flags) {
  for (const wchar_t unit : units) CallWindowProcW(binding.original, window, WM_CHAR, unit, flags);
}

}  // namespace

AnsiChar KeyCharOf(const std::wstring& character) {
  if (character.size() == 1 && character[0] < 0x80) return static_cast<AnsiChar>(character[0]);
  char bytes[8] = {};
  const int size =
      WideCharToMultiByte(kJapaneseCodePage, 0, character.data(), static_cast<int>(character.size()), bytes,
                          sizeof bytes, nullptr, nullptr);
  return static_cast<AnsiChar>(size > 0 ? bytes[0] : '?');
}

LRESULT TypeIntoEdit(TEdit& edit, HWND window, WPARAM unit, LPARAM flags) {
  Binding* binding = BindingOf(window);
  if (!binding) return 0;
  if (IsHighSurrogate(unit)) {
    binding->pendingHighSurrogate = static_cast<wchar_t>(unit);
    return 0;
  }
  std::wstring character;
  if (binding->pendingHighSurrogate) character += binding->pendingHighSurrogate;
  binding->pendingHighSurrogate = 0;
  character += static_cast<wchar_t>(unit);

  const AnsiChar original = KeyCharOf(character);
  AnsiChar key = original;
  if (edit.OnKeyPress) CallHandler([&] { edit.OnKeyPress(&edit, key); });
  // The handler may have destroyed nothing, but it may have run a message
  // loop: look the binding up again.
  binding = BindingOf(window);
  if (key == 0 || !binding) return 0;
  if (key == original) {
    Deliver(*binding, window, character, flags);
  } else {
    const char byte = static_cast<char>(key);
    wchar_t replaced = 0;
    MultiByteToWideChar(kJapaneseCodePage, 0, &byte, 1, &replaced, 1);
    if (replaced) Deliver(*binding, window, std::wstring(1, replaced), flags);
  }
  return 0;
}

bool TypeEditCommand(TEdit& edit, HWND window, LPARAM command) {
  const std::optional<EditCommand> known = EditCommandOf(command);
  if (!known) return false;
  TypeIntoEdit(edit, window, static_cast<unsigned char>(TypedCharacterOf(*known)), 0);
  return true;
}

}  // namespace platform::win32
