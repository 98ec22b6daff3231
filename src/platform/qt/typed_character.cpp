#include "platform/qt/typed_character.hpp"

#include <array>
#include <utility>

#include "platform/edit_commands.hpp"

namespace platform::qt {

namespace {

std::optional<EditCommand> EditCommandOf(int key) {
  switch (key) {
    case Qt::Key_Undo: return EditCommand::Undo;
    case Qt::Key_Redo: return EditCommand::Redo;
    case Qt::Key_Cut: return EditCommand::Cut;
    case Qt::Key_Copy: return EditCommand::Copy;
    case Qt::Key_Paste: return EditCommand::Paste;
    default: return std::nullopt;
  }
}

}  // namespace

std::optional<char> ControlCharacterOf(const QKeyEvent& event) {
  const int key = event.key();
  if (const std::optional<EditCommand> command = EditCommandOf(key)) return TypedCharacterOf(*command);
  const Qt::KeyboardModifiers mods = event.modifiers();
  const bool ctrlOnly = (mods & Qt::ControlModifier) && !(mods & (Qt::AltModifier | Qt::MetaModifier));
  // Ctrl+Backspace types the delete character; it does not erase.
  if (key == Qt::Key_Backspace) return ctrlOnly ? '\x7F' : '\x08';
  if (key == Qt::Key_Return || key == Qt::Key_Enter) return '\r';
  if (key == Qt::Key_Escape) return '\x1B';
  if (ctrlOnly && key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<char>(key - Qt::Key_A + 1);
  return std::nullopt;
}

AnsiChar KeyCharOf(char32_t character) {
  if (character < 0x80) return static_cast<AnsiChar>(character);
  // The lead byte of the UTF-8 form is always 0xC2 or above: negative here.
  const unsigned lead = character < 0x800     ? 0xC0 | (character >> 6)
                        : character < 0x10000 ? 0xE0 | (character >> 12)
                                              : 0xF0 | (character >> 18);
  return static_cast<AnsiChar>(static_cast<int>(lead) - 0x100);
}

WORD VirtualKeyOf(const QKeyEvent& event) {
  const int key = event.key();
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<WORD>(key);
  if (key >= Qt::Key_0 && key <= Qt::Key_9) {
    const bool keypad = event.modifiers() & Qt::KeypadModifier;
    return static_cast<WORD>(keypad ? 0x60 + (key - Qt::Key_0) : key);
  }
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return static_cast<WORD>(0x70 + (key - Qt::Key_F1));
  static constexpr std::array<std::pair<int, WORD>, 20> kKeys{{
      {Qt::Key_Backspace, VK_BACK},  {Qt::Key_Tab, VK_TAB},
      {Qt::Key_Backtab, VK_TAB},     {Qt::Key_Return, VK_RETURN},
      {Qt::Key_Enter, VK_RETURN},    {Qt::Key_Shift, VK_SHIFT},
      {Qt::Key_Control, VK_CONTROL}, {Qt::Key_Alt, VK_MENU},
      {Qt::Key_Escape, VK_ESCAPE},   {Qt::Key_Space, VK_SPACE},
      {Qt::Key_PageUp, 0x21},        {Qt::Key_PageDown, 0x22},
      {Qt::Key_End, 0x23},           {Qt::Key_Home, 0x24},
      {Qt::Key_Left, 0x25},          {Qt::Key_Up, 0x26},
      {Qt::Key_Right, 0x27},         {Qt::Key_Down, 0x28},
      {Qt::Key_Insert, 0x2D},        {Qt::Key_Delete, 0x2E},
  }};
  for (const auto& [qtKey, vk] : kKeys)
    if (qtKey == key) return vk;
  return 0;
}

TShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers) {
  TShiftState state;
  if (modifiers & Qt::ShiftModifier) state.Include(ssShift);
  if (modifiers & Qt::AltModifier) state.Include(ssAlt);
  if (modifiers & Qt::ControlModifier) state.Include(ssCtrl);
  return state;
}

}  // namespace platform::qt
