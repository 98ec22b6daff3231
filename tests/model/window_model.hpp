#pragma once

// A reference model of the window: what every control should show after any
// input, written from the rules of the program rather than from its handlers.
// It holds the tally (two counts, the ring of the last ten outcomes, the undo
// and redo counters) and, for each control, what the window shows: texts,
// enabled and visible states, the count boxes' shade and font size, the check
// box and the focus. Plain C++, no Qt: the driver feeds it the same input it
// sends to the real window and compares the two after every step.

#include <array>
#include <cstdint>
#include <string>

#include "action.hpp"
#include "edit_box_rules.hpp"
#include "tally/core/format_rate.hpp"

namespace model {

enum class Shade { kDesktop, kLightYellow, kWhite };

// Where the caret and the selection of the focused box were just before a
// step, in the box's own UTF-16 units. The driver reads them from the window:
// they are an input condition, like the focus, not state under test.
struct Caret {
  int cursor = 0;
  int selectionStart = 0;
  int selectionLength = 0;
};

// Bytes a text takes in the Japanese code page: one for ASCII and half-width
// katakana, two for every other character.
inline int CodePageBytes(const std::u16string& text) {
  int bytes = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size()) ++i;  // one character, two units
    bytes += (c < 0x80 || (c >= 0xFF61 && c <= 0xFF9F)) ? 1 : 2;
  }
  return bytes;
}

inline const char* EventName(int event) {
  static constexpr const char* kNames[] = {"records",
                                           "counts wrapped (error state)",
                                           "undos",
                                           "redos",
                                           "editing entered",
                                           "applied",
                                           "cancelled",
                                           "reset Yes",
                                           "reset No",
                                           "digits taken while editing",
                                           "keys refused while editing",
                                           "steps at 15 points",
                                           "shortcuts with nothing to do",
                                           "focus left to the window"};
  return kNames[event];
}

inline std::u16string Ascii(const std::string& text) { return {text.begin(), text.end()}; }

inline std::u16string CountText(std::uint32_t count) { return Ascii(std::to_string(count)); }

// What a "%u" scan stores: nothing without a digit; else the digits are
// accumulated as value * 10 + digit in 64 bits, and the count gets the low 32
// bits (negated after "-"). Only the multiplication is guarded: where it
// would pass 64 bits, reading stops and the count gets 4294967295 (0 after
// "-"); the digit added afterwards wraps like any 64-bit sum, so
// "18446744073709551616" (2^64) reads as 0.
inline bool ScanCount(const std::u16string& text, std::uint32_t& count) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == u' ' || (text[i] >= 0x09 && text[i] <= 0x0D))) ++i;
  const bool minus = i < text.size() && text[i] == u'-';
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) ++i;
  if (i >= text.size() || text[i] < u'0' || text[i] > u'9') return false;
  std::uint64_t value = 0;
  for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
    if (value > UINT64_MAX / 10) {  // the multiplication would pass 64 bits
      count = minus ? 0U : UINT32_MAX;
      return true;
    }
    value = value * 10 + static_cast<std::uint64_t>(text[i] - u'0');
  }
  const auto low = static_cast<std::uint32_t>(value);
  count = minus ? 0U - low : low;
  return true;
}

class WindowModel {
 public:
  explicit WindowModel(EditBoxRules boxRules = {}) : rules(boxRules) {
    enabled.fill(true);
    visible.fill(true);
    visible[kLabel1] = visible[kButton5] = visible[kButton6] = false;
    enabled[kButton3] = enabled[kButton4] = false;
    text[kEdit1] = text[kEdit2] = u"0";
  }

  // --- the tally -----------------------------------------------------------
  std::uint32_t successes = 0;
  std::uint32_t failures = 0;
  std::array<int, 10> ring{};
  int next = 0;  // the slot the next record goes to
  int undoable = 0;
  int redoable = 0;

  // --- what the window shows ----------------------------------------------
  PerControl<bool> enabled;
  PerControl<bool> visible;
  PerControl<std::u16string> text;  // the three boxes
  Shade shade = Shade::kDesktop;    // both count boxes
  int points = 18;                  // both count boxes
  bool checked = false;
  int focus = kButton1;

  // --- around the window ----------------------------------------------------
  EditBoxRules rules;
  std::u16string clipboard;
  bool clipboardHoldsText = false;  // an empty text counts only under clipboardEndsAtNul
  // A box holds typed or pasted changes that its own undo (Ctrl+Z inside it)
  // could take back; the model does not follow that undo, so the driver
  // avoids it and a replay that reaches it is not a valid one.
  PerControl<bool> boxUndo;
  bool unmodelled = false;
  int questionsAsked = 0;  // by the last step

  // How often each kind of event happened, to show what a run exercised.
  enum Event {
    kRecorded,
    kWrapped,
    kUndone,
    kRedone,
    kEditingEntered,
    kApplied,
    kCancelled,
    kResetYes,
    kResetNo,
    kDigitTaken,
    kKeyRefused,
    kTenDigitSize,
    kShortcutIgnored,
    kFocusToWindow,
    kEventCount
  };
  std::array<long, kEventCount> events{};

  bool Editing() const { return visible[kButton5]; }

  // Applies one step of input, as the window receives it.
  void Perform(const Action& action, const Caret& caret) {
    questionsAsked = 0;
    switch (action.kind) {
      case Action::kClick: ClickAt(action.control, action.yes); break;
      case Action::kDoubleClick:
        if (enabled[action.control]) {
          focus = action.control;
          EnterEditing();
        }
        break;
      case Action::kPaste:
        // Select-all, then paste: the whole text is replaced, unless there
        // is nothing to paste (the menu's paste is then unavailable).
        PutOnClipboard(action.text);
        if (enabled[action.control] && clipboardHoldsText) UserEdit(action.control) = Pasted();
        break;
      case Action::kType: Typed(action.character, caret); break;
      case Action::kKey: Pressed(action, caret); break;
    }
    // A control that is switched off or hidden while it has the focus leaves
    // it with the window.
    if (focus != kForm1 && (!enabled[focus] || !visible[focus])) {
      focus = kForm1;
      ++events[kFocusToWindow];
    }
    if (points == 15) ++events[kTenDigitSize];
  }

 private:
  // --- the program's rules ----------------------------------------------

  void Show(int box, const std::u16string& shown) {
    text[box] = shown;
    boxUndo[box] = false;  // setting a box's text empties its own undo
  }
  std::u16string Rate() const { return Ascii(tally::FormatRate(successes, failures)); }
  std::u16string RateOrEmpty() const { return successes == 0 && failures == 0 ? u"" : Rate(); }
  static bool TenDigits(std::uint32_t count) { return count > 999'999'999U; }

  void Record(bool success) {
    redoable = 0;
    enabled[kButton4] = false;
    std::uint32_t& count = success ? successes : failures;
    const int box = success ? kEdit1 : kEdit2;
    ++events[kRecorded];
    if (++count == 0) {
      ++events[kWrapped];
      Show(box, u"Error");
      for (int c : {kEdit1, kEdit2, kButton1, kButton2, kButton3, kButton8}) enabled[c] = false;
      undoable = redoable = 0;
      return;
    }
    if (TenDigits(count)) points = 15;
    Show(box, CountText(count));
    Show(kEdit3, Rate());
    ring[static_cast<std::size_t>(next)] = success ? 0 : 1;
    next = (next + 1) % 10;
    if (undoable < 10) {
      ++undoable;
      enabled[kButton3] = true;
    }
  }

  void Undo() {
    ++events[kUndone];
    ++redoable;
    enabled[kButton4] = true;
    next = (next + 9) % 10;
    if (ring[static_cast<std::size_t>(next)] != 0)
      Show(kEdit2, CountText(--failures));
    else
      Show(kEdit1, CountText(--successes));
    if (!TenDigits(successes) && !TenDigits(failures)) points = 18;
    Show(kEdit3, RateOrEmpty());
    if (--undoable <= 0) enabled[kButton3] = false;
  }

  void Redo() {
    ++events[kRedone];
    ++undoable;
    enabled[kButton3] = true;
    const int outcome = ring[static_cast<std::size_t>(next)];
    next = (next + 1) % 10;
    if (outcome != 0)
      Show(kEdit2, CountText(++failures));
    else
      Show(kEdit1, CountText(++successes));
    if (TenDigits(successes) || TenDigits(failures)) points = 15;
    Show(kEdit3, Rate());
    if (--redoable <= 0) enabled[kButton4] = false;
  }

  // Ctrl+Z and Ctrl+Y go by the counters, and do nothing while editing.
  void Shortcut(char letter) {
    if (letter != 'Z' && letter != 'Y') return;
    if (Editing() || (letter == 'Z' ? undoable : redoable) <= 0) {
      ++events[kShortcutIgnored];
      return;
    }
    if (letter == 'Z')
      Undo();
    else
      Redo();
  }

  void EnterEditing() {
    ++events[kEditingEntered];
    visible[kButton5] = visible[kButton6] = visible[kLabel1] = true;
    for (int c : {kButton3, kButton4, kButton7, kButton8}) enabled[c] = false;
    shade = Shade::kLightYellow;
    Show(kEdit1, CountText(successes));
    Show(kEdit2, CountText(failures));
  }

  void LeaveEditing() {
    visible[kButton5] = visible[kButton6] = visible[kLabel1] = false;
    enabled[kButton7] = enabled[kButton8] = true;
    shade = Shade::kWhite;
  }

  void ApplyTyped() {
    ++events[kApplied];
    undoable = redoable = 0;
    LeaveEditing();
    enabled[kButton3] = enabled[kButton4] = false;
    if (!text[kEdit1].empty()) ScanCount(text[kEdit1], successes);
    if (!text[kEdit2].empty()) ScanCount(text[kEdit2], failures);
    points = TenDigits(successes) || TenDigits(failures) ? 15 : 18;
    Show(kEdit1, CountText(successes));
    Show(kEdit2, CountText(failures));
    Show(kEdit3, RateOrEmpty());
  }

  void CancelTyped() {
    ++events[kCancelled];
    LeaveEditing();
    if (undoable > 0) enabled[kButton3] = true;
    if (redoable > 0) enabled[kButton4] = true;
    Show(kEdit1, CountText(successes));
    Show(kEdit2, CountText(failures));
  }

  void Reset(bool yes) {
    ++questionsAsked;
    ++events[yes ? kResetYes : kResetNo];
    if (!yes) return;
    successes = failures = 0;
    next = undoable = redoable = 0;
    for (int c : {kButton1, kButton2, kButton8, kEdit1, kEdit2}) enabled[c] = true;
    enabled[kButton3] = enabled[kButton4] = false;
    Show(kEdit1, u"0");
    Show(kEdit2, u"0");
    Show(kEdit3, u"");
    points = 18;
  }

  // The count boxes take, while editing, only a digit into fewer than nine
  // bytes; backspace always; anything at all outside editing.
  bool PassesFilter(int box, char32_t character) {
    if (character == 8 || (box != kEdit1 && box != kEdit2) || !visible[kLabel1]) return true;
    const bool taken = character >= U'0' && character <= U'9' && CodePageBytes(text[box]) < 9;
    ++events[taken ? kDigitTaken : kKeyRefused];
    return taken;
  }

  // --- the clipboard and the box's paste -------------------------------

  void PutOnClipboard(const std::u16string& copied) {
    clipboard = rules.clipboardEndsAtNul ? copied.substr(0, copied.find(u'\0')) : copied;
    clipboardHoldsText = !copied.empty() && (rules.clipboardEndsAtNul || !clipboard.empty());
  }

  std::u16string Pasted() const {
    if (!rules.pasteStopsAtLineFeed) return clipboard;
    std::size_t end = clipboard.find(u'\n');
    if (end == std::u16string::npos) return clipboard;
    if (end > 0 && clipboard[end - 1] == u'\r') --end;
    return clipboard.substr(0, end);
  }

  // --- the window around the rules ------------------------------------

  void Activate(int control, bool yes) {
    switch (control) {
      case kButton1: Record(true); break;
      case kButton2: Record(false); break;
      case kButton3: Undo(); break;
      case kButton4: Redo(); break;
      case kButton7: Reset(yes); break;
      case kButton8: EnterEditing(); break;
      case kButton5: ApplyTyped(); break;
      case kButton6: CancelTyped(); break;
      case kCheckBox1: checked = !checked; break;
      default: break;
    }
  }

  // A click at the middle of a control lands on whatever is on top there.
  void ClickAt(int control, bool yes) {
    int hit = control;
    if ((control == kButton1 || control == kButton5) && visible[kButton5]) hit = kButton5;
    if ((control == kButton1 || control == kButton5) && !visible[kButton5]) hit = kButton1;
    if ((control == kButton2 || control == kButton6) && visible[kButton6]) hit = kButton6;
    if ((control == kButton2 || control == kButton6) && !visible[kButton6]) hit = kButton2;
    if (hit == kLabel1 || !enabled[hit]) return;
    focus = hit;
    Activate(hit, yes);
  }

  void Mnemonic(char letter, bool yes) {
    const int button = letter == 'S' ? kButton1 : kButton2;
    if (enabled[button] && visible[button]) Activate(button, yes);
  }

  static bool HasKeyDownHandler(int control) {
    return control != kButton5 && control != kButton6 && control != kCheckBox1;
  }

  void Typed(char32_t character, const Caret& caret) {
    if (IsEdit(focus)) {
      if (PassesFilter(focus, character)) InsertAt(focus, caret, ToUtf16(character));
      return;
    }
    if (character == U's' || character == U'S') Mnemonic('S', false);
    if (character == U'f' || character == U'F') Mnemonic('F', false);
  }

  void Pressed(const Action& key, const Caret& caret) {
    const bool ctrl = key.modifiers & Action::kCtrl;
    const bool alt = key.modifiers & Action::kAlt;
    if (key.key == Action::kTab || key.key == Action::kBacktab) {
      focus = NextTabStop(key.key == Action::kTab);
      return;
    }
    // The focused control's key-down handler comes first...
    if (key.key == Action::kLetter && ctrl && HasKeyDownHandler(focus)) Shortcut(key.letter);
    // ...then the mnemonics, wherever the focus is when Alt is held...
    if (key.key == Action::kLetter && (key.letter == 'S' || key.letter == 'F') && !ctrl &&
        (alt || !IsEdit(focus))) {
      Mnemonic(key.letter, key.yes);
      return;
    }
    // ...and Enter, which clicks the focused button.
    if (key.key == Action::kEnter && !ctrl && !alt && IsButton(focus)) {
      Activate(focus, key.yes);
      return;
    }
    if (IsEdit(focus)) {
      if (key.key == Action::kSpace && !ctrl && !alt) {
        Typed(U' ', caret);
        return;
      }
      if (alt && !ctrl) return;
      char32_t control = 0;
      if (key.key == Action::kBackspace) control = 8;
      if (key.key == Action::kEnter) control = 13;
      if (key.key == Action::kEscape) control = 27;
      if (key.key == Action::kLetter && ctrl && !alt) control = static_cast<char32_t>(key.letter - 'A' + 1);
      if (control != 0 && PassesFilter(focus, control)) BoxControlCharacter(focus, control, ctrl, caret);
      return;
    }
    if (key.key == Action::kSpace && !ctrl && !alt && (IsButton(focus) || focus == kCheckBox1))
      Activate(focus, key.yes);
  }

  // What a box does with a control character it was let have.
  void BoxControlCharacter(int box, char32_t control, bool ctrl, const Caret& caret) {
    std::u16string& shown = text[box];
    const auto start = static_cast<std::size_t>(caret.selectionStart);
    const auto length = static_cast<std::size_t>(caret.selectionLength);
    switch (control) {
      case 0x03:  // copy
        if (length > 0) PutOnClipboard(shown.substr(start, length));
        break;
      case 0x18:  // cut
        if (length > 0) {
          PutOnClipboard(shown.substr(start, length));
          UserEdit(box).erase(start, length);
        }
        break;
      case 0x16:  // paste
        if (rules.clipboardEndsAtNul ? clipboardHoldsText : (!clipboard.empty() || length > 0))
          InsertAt(box, caret, Pasted());
        break;
      case 0x08:  // backspace
        if (ctrl && rules.backspaceIgnoredWithCtrl) break;
        if (length > 0) {
          UserEdit(box).erase(start, length);
        } else if (caret.cursor > 0) {
          auto at = static_cast<std::size_t>(caret.cursor) - 1;
          if (!rules.backspaceTakesOneUnit && at > 0 && IsLowSurrogate(shown[at]) &&
              IsHighSurrogate(shown[at - 1]))
            --at;
          UserEdit(box).erase(at, static_cast<std::size_t>(caret.cursor) - at);
        }
        break;
      case 0x1A:  // the box's own undo
        if (boxUndo[box]) unmodelled = true;
        break;
      default: break;  // select-all moves only the caret; the rest do nothing
    }
  }

  void InsertAt(int box, const Caret& caret, const std::u16string& inserted) {
    std::u16string& shown = UserEdit(box);
    std::size_t at = static_cast<std::size_t>(caret.cursor);
    if (caret.selectionLength > 0) {
      at = static_cast<std::size_t>(caret.selectionStart);
      shown.erase(at, static_cast<std::size_t>(caret.selectionLength));
    }
    shown.insert(at, inserted);
  }

  std::u16string& UserEdit(int box) {
    boxUndo[box] = true;
    return text[box];
  }

  int NextTabStop(bool forward) const {
    static constexpr std::array<int, 12> kOrder = {kEdit2,   kButton1, kButton2, kEdit1,
                                                   kEdit3,   kButton3, kButton4, kButton7,
                                                   kButton8, kButton5, kButton6, kCheckBox1};
    const int n = static_cast<int>(kOrder.size());
    int here = -1;
    for (int i = 0; i < n; ++i)
      if (kOrder[static_cast<std::size_t>(forward ? i : n - 1 - i)] == focus) here = i;
    for (int step = 1; step <= n; ++step) {
      const int i = (here + step) % n;
      const int candidate = kOrder[static_cast<std::size_t>(forward ? i : n - 1 - i)];
      if (enabled[candidate] && visible[candidate]) return candidate;
    }
    return kForm1;
  }

  static bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
  static bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }
};

}  // namespace model
