#pragma once

#include <cstdint>
#include <initializer_list>

// The basic values the window code works with: colours, key codes, modifier
// sets, message-box flags and the window-style words.
namespace platform {

using WORD = std::uint16_t;
using LONG = std::int32_t;
using UINT = std::uint32_t;
// A typed character as the key-press handlers see it: every character
// outside ASCII arrives as a negative value.
using AnsiChar = signed char;

// Colours are blue-green-red words (0x00BBGGRR). Negative values name the
// desktop's own colours, resolved when they are painted.
using TColor = std::int32_t;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clWindow = -0x7FFFFFFB;      // edit-box background
inline constexpr TColor clWindowText = -0x7FFFFFF8;  // text in boxes and captions
inline constexpr TColor clBtnFace = -0x7FFFFFF1;     // window and button face

// Modifier keys held with a key.
enum TShiftKey : std::uint8_t { ssShift = 1, ssAlt = 2, ssCtrl = 4 };
class TShiftState {
 public:
  constexpr TShiftState() = default;
  constexpr TShiftState(std::initializer_list<TShiftKey> keys) {
    for (TShiftKey key : keys) Include(key);
  }
  constexpr void Include(TShiftKey key) { bits_ = static_cast<std::uint8_t>(bits_ | key); }
  constexpr bool Contains(TShiftKey key) const { return (bits_ & key) != 0; }
  friend constexpr bool operator==(TShiftState, TShiftState) = default;

 private:
  std::uint8_t bits_ = 0;
};

// Virtual-key codes: letters and digits are their upper-case ASCII codes.
inline constexpr WORD VK_BACK = 0x08;
inline constexpr WORD VK_TAB = 0x09;
inline constexpr WORD VK_RETURN = 0x0D;
inline constexpr WORD VK_SHIFT = 0x10;
inline constexpr WORD VK_CONTROL = 0x11;
inline constexpr WORD VK_MENU = 0x12;
inline constexpr WORD VK_ESCAPE = 0x1B;
inline constexpr WORD VK_SPACE = 0x20;

// Message boxes.
inline constexpr UINT MB_OK = 0x00;
inline constexpr UINT MB_YESNO = 0x04;
inline constexpr UINT MB_ICONSTOP = 0x10;
inline constexpr UINT MB_ICONQUESTION = 0x20;
inline constexpr int IDOK = 1;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// Window style words and placement.
inline constexpr int GWL_STYLE = -16;
inline constexpr LONG ES_RIGHT = 0x0002;
inline constexpr UINT SWP_NOSIZE = 0x0001;
inline constexpr UINT SWP_NOMOVE = 0x0002;

}  // namespace platform
