#pragma once

// The Windows program's window under the model check: the Windows driver's
// fresh Form1, shown and active, that takes the steps as real input
// (SendInput: mouse clicks and double-clicks at a control's middle, key
// presses, typed characters; the clipboard and the box's paste for the
// context menu's select-all and paste) and is read back from the system's
// controls to be compared with the model.

#include <cstdio>
#include <string>
#include <vector>

#include "action_keys.hpp"
#include "model/action.hpp"
#include "model/window_model.hpp"
#include "win32_window_driver.hpp"

namespace behaviour {

class Win32WindowUnderCheck {
 public:
  // The boxes are the system's EDIT controls.
  static constexpr model::EditBoxRules kBoxRules = model::kSystemEditBox;

  // Each window starts, as the model does, on an empty clipboard (the driver
  // empties it).
  Win32WindowUnderCheck() = default;
  ~Win32WindowUnderCheck() { w_.StopAnswering(); }
  Win32WindowUnderCheck(const Win32WindowUnderCheck&) = delete;
  Win32WindowUnderCheck& operator=(const Win32WindowUnderCheck&) = delete;

  bool Ready() const { return w_.Ready(); }

  // The caret and selection of the focused box, as the next key will find them.
  model::Caret CaretOfFocus() const {
    model::Caret caret;
    const ::HWND focus = GetFocus();
    if (!IsEdit(focus)) return caret;
    DWORD start = 0, end = 0;
    SendMessageW(focus, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    // EM_GETSEL gives no direction; the model needs the caret only where
    // nothing is selected.
    caret.cursor = static_cast<int>(end);
    caret.selectionStart = static_cast<int>(start);
    caret.selectionLength = static_cast<int>(end - start);
    return caret;
  }

  void Perform(const model::Action& action) {
    questions_.clear();
    w_.AnswerEveryMessageBox(action.yes ? "はい" : "いいえ", &questions_);
    const char* control = model::NameOf(action.control);
    switch (action.kind) {
      case model::Action::kClick: w_.Click(control); break;
      case model::Action::kDoubleClick: w_.DoubleClick(control); break;
      case model::Action::kKey: w_.Key(KeyOf(action), ModifiersOf(action)); break;
      case model::Action::kType: TypeCharacter(action.character); break;
      case model::Action::kPaste: PasteWithMenu(control, action.text); break;
    }
    w_.StopAnswering();
    // The window manager gives the window back its activation when a
    // message box has closed; wait for it, now and then asking for it as a
    // user would.
    int rounds = 0;
    (void)Win32WindowDriver::PumpUntil([this, &rounds] {
      if (GetForegroundWindow() == w_.Window()) return true;
      if (++rounds % 10 == 0) SetForegroundWindow(w_.Window());
      return false;
    });
  }

  // Every way in which what the window shows differs from the model, each
  // starting with the control and property it concerns.
  std::vector<std::string> Differences(const model::WindowModel& m) const {
    using model::NameOf;
    std::vector<std::string> out;
    const auto expect = [&out](const std::string& what, const std::string& wanted, const std::string& seen) {
      if (wanted != seen) out.push_back(what + ": expected " + wanted + ", seen " + seen);
    };
    const auto yesNo = [](bool on) { return std::string(on ? "true" : "false"); };
    for (int c = 0; c < model::kControlCount; ++c) {
      expect(std::string(NameOf(c)) + ".enabled", yesNo(m.enabled[c]), yesNo(w_.Enabled(NameOf(c))));
      expect(std::string(NameOf(c)) + ".visible", yesNo(m.visible[c]), yesNo(w_.Shown(NameOf(c))));
    }
    for (int box : {model::kEdit1, model::kEdit2, model::kEdit3}) {
      const std::wstring shown = WindowTextOf(w_.Control(NameOf(box)));
      expect(std::string(NameOf(box)) + ".text", model::Quote(m.text[box]),
             model::Quote(std::u16string(shown.begin(), shown.end())));
      const COLORREF wanted = box == model::kEdit3                    ? kDesktopEditColour
                              : m.shade == model::Shade::kLightYellow ? RGB(0xFF, 0xFF, 0x80)
                              : m.shade == model::Shade::kWhite       ? RGB(0xFF, 0xFF, 0xFF)
                                                                      : kDesktopEditColour;
      expect(std::string(NameOf(box)) + ".colour", Hex(wanted),
             Hex(static_cast<COLORREF>(w_.Colour(NameOf(box)))));
      if (box == model::kEdit3) continue;
      expect(std::string(NameOf(box)) + ".points", std::to_string(m.points),
             std::to_string(w_.FontPoints(NameOf(box))));
      expect(std::string(NameOf(box)) + ".height", std::to_string(m.points == 18 ? 32 : 28),
             std::to_string(w_.Height(NameOf(box))));
    }
    expect("CheckBox1.checked", yesNo(m.checked), yesNo(w_.Checked()));
    expect("Form1.onTop", yesNo(m.checked), yesNo(w_.OnTop()));
    expect("focus", NameOf(m.focus), w_.FocusName());
    expect("question.count", std::to_string(m.questionsAsked), std::to_string(questions_.size()));
    for (const MessageBoxSeen& seen : questions_)
      expect("question.text", "Vantrelo / 値をリセットしますか？", seen.caption + " / " + seen.text);
    return out;
  }

 private:
  bool IsEdit(::HWND window) const {
    for (int box : {model::kEdit1, model::kEdit2, model::kEdit3})
      if (window && window == w_.Control(model::NameOf(box))) return true;
    return false;
  }

  // A character on the keyboard is typed with its key (and Shift where the
  // layout needs it), so that its key-down takes the window's path too;
  // anything else arrives as the input method gives it, as Unicode.
  void TypeCharacter(char32_t character) {
    const SHORT key = character < 0x7F ? VkKeyScanW(static_cast<wchar_t>(character)) : -1;
    if (key == -1 || (HIBYTE(key) & ~1) != 0) {
      w_.Type(character);
      return;
    }
    w_.Key(LOBYTE(key), (HIBYTE(key) & 1) ? TShiftState{platform::ssShift} : TShiftState{});
  }

  // The box's context menu: select all, then paste. Its paste is there only
  // while the clipboard holds text, and a box that is off has no menu.
  void PasteWithMenu(const char* box, const std::u16string& text) {
    w_.SetClipboard(std::wstring(text.begin(), text.end()));
    const ::HWND edit = w_.Control(box);
    if (!IsWindowEnabled(edit)) return;
    SendMessageW(edit, EM_SETSEL, 0, -1);
    if (IsClipboardFormatAvailable(CF_UNICODETEXT)) SendMessageW(edit, WM_PASTE, 0, 0);
    Win32WindowDriver::Pump();
  }

  static std::string Hex(COLORREF colour) {
    char text[16];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", GetRValue(colour), GetGValue(colour),
                  GetBValue(colour));
    return text;
  }

  Win32WindowDriver w_;
  std::vector<MessageBoxSeen> questions_;
};

}  // namespace behaviour
