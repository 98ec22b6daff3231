#pragma once

// One step of user input, described by what the user does (which control is
// clicked, which key is pressed), never by what it should cause, so that a
// sequence can be replayed on a fresh window and cut down when it fails.

#include <array>
#include <cstddef>
#include <cstdio>
#include <string>

namespace model {

// The controls in creation order, then the window itself.
enum Control : int {
  kLabel1,
  kEdit2,
  kButton1,
  kButton2,
  kEdit1,
  kEdit3,
  kButton3,
  kButton4,
  kButton7,
  kButton8,
  kButton5,
  kButton6,
  kCheckBox1,
  kControlCount,
  kForm1 = kControlCount,
};

inline const char* NameOf(int control) {
  static constexpr const char* kNames[] = {"Label1",  "Edit2",   "Button1",   "Button2", "Edit1",
                                           "Edit3",   "Button3", "Button4",   "Button7", "Button8",
                                           "Button5", "Button6", "CheckBox1", "Form1"};
  return kNames[control];
}

// One value for each control, indexed by the control.
template <class T>
struct PerControl {
  std::array<T, kControlCount> values{};
  T& operator[](int control) { return values[static_cast<std::size_t>(control)]; }
  const T& operator[](int control) const { return values[static_cast<std::size_t>(control)]; }
  void fill(const T& value) { values.fill(value); }
};

inline bool IsEdit(int control) { return control == kEdit1 || control == kEdit2 || control == kEdit3; }
inline bool IsButton(int control) { return control >= kButton1 && control <= kButton6 && !IsEdit(control); }

inline std::u16string ToUtf16(char32_t c) {
  if (c < 0x10000) return std::u16string(1, static_cast<char16_t>(c));
  const char32_t v = c - 0x10000;
  return {static_cast<char16_t>(0xD800 + (v >> 10)), static_cast<char16_t>(0xDC00 + (v & 0x3FF))};
}

struct Action {
  enum Kind { kClick, kDoubleClick, kKey, kType, kPaste };
  enum Key { kLetter, kTab, kBacktab, kEnter, kSpace, kBackspace, kEscape, kHome, kEnd, kShiftHome };
  enum Modifier { kCtrl = 1, kAlt = 2, kShift = 4 };

  Kind kind = kClick;
  int control = kButton1;  // clicked, double-clicked or pasted into
  Key key = kLetter;
  char letter = 'Z';  // with kLetter: 'A' to 'Z'
  int modifiers = 0;
  char32_t character = U'0';  // typed
  std::u16string text;        // pasted with the box's context menu
  bool yes = false;           // the answer, should the step raise the reset question

  static Action Click(int control, bool yes = false) {
    return {kClick, control, kLetter, 'Z', 0, 0, {}, yes};
  }
  static Action DoubleClick(int box) { return {kDoubleClick, box, kLetter, 'Z', 0, 0, {}, false}; }
  static Action Press(Key key, bool yes = false) { return {kKey, kForm1, key, 'Z', 0, 0, {}, yes}; }
  static Action Chord(int modifiers, char letter) {
    return {kKey, kForm1, kLetter, letter, modifiers, 0, {}, false};
  }
  static Action Type(char32_t c) { return {kType, kForm1, kLetter, 'Z', 0, c, {}, false}; }
  static Action Paste(int box, std::u16string text) {
    return {kPaste, box, kLetter, 'Z', 0, 0, std::move(text), false};
  }
};

// Printable, unambiguous text for a report: ASCII as is, the rest escaped.
inline std::string Quote(const std::u16string& text, std::size_t limit = 80) {
  std::string out = "\"";
  for (std::size_t i = 0; i < text.size() && i < limit; ++i) {
    const char16_t c = text[i];
    if (c >= 0x20 && c < 0x7F && c != u'"' && c != u'\\') {
      out += static_cast<char>(c);
    } else {
      char buffer[16];
      std::snprintf(buffer, sizeof buffer, "\\u%04X", static_cast<unsigned>(c));
      out += buffer;
    }
  }
  if (text.size() > limit) out += "...(" + std::to_string(text.size()) + " units)";
  return out + "\"";
}

inline std::string Describe(const Action& a) {
  const std::string answer = a.yes ? " (answer Yes)" : " (answer No)";
  switch (a.kind) {
    case Action::kClick:
      return std::string("click ") + NameOf(a.control) + (a.control == kButton7 ? answer : "");
    case Action::kDoubleClick: return std::string("double-click ") + NameOf(a.control);
    case Action::kPaste: return std::string("paste into ") + NameOf(a.control) + " " + Quote(a.text);
    case Action::kType: {
      if (a.character >= 0x20 && a.character < 0x7F)
        return std::string("type '") + static_cast<char>(a.character) + "'";
      char buffer[32];
      std::snprintf(buffer, sizeof buffer, "type U+%04X", static_cast<unsigned>(a.character));
      return buffer;
    }
    case Action::kKey: break;
  }
  static constexpr const char* kKeys[] = {"",          "Tab",    "Shift+Tab", "Enter", "Space",
                                          "Backspace", "Escape", "Home",      "End",   "Shift+Home"};
  if (a.key != Action::kLetter) {
    const bool mayAsk = a.key == Action::kEnter || a.key == Action::kSpace;
    return std::string("key ") + kKeys[a.key] + (mayAsk ? answer : "");
  }
  std::string chord = "key ";
  if (a.modifiers & Action::kCtrl) chord += "Ctrl+";
  if (a.modifiers & Action::kShift) chord += "Shift+";
  if (a.modifiers & Action::kAlt) chord += "Alt+";
  return chord + a.letter;
}

}  // namespace model
