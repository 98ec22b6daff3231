#pragma once

// The real window of the Windows program, driven by real input: keys and
// mouse clicks go through SendInput into the system's input queue and reach
// the window through its message loop, as a user's would. What a test reads
// back is what the system's controls show: their texts, enabled and visible
// states, the focus, their fonts.

#include <functional>
#include <string>
#include <vector>

#include "platform/win32/native.hpp"

namespace win32_test {

// What a message box showed before it was answered.
struct MessageBoxSeen {
  bool shown = false;
  std::string caption;
  std::string text;
  std::vector<std::string> buttonsLeftToRight;
  bool questionIcon = false;
  bool stopIcon = false;
  // Buttons whose drawn caption is wider than the inside of their bevel.
  std::vector<std::string> captionsClipped;
};

class WindowDriver {
 public:
  // Creates Form1 as the program does, shows it and waits until it is active.
  WindowDriver();
  ~WindowDriver();
  WindowDriver(const WindowDriver&) = delete;
  WindowDriver& operator=(const WindowDriver&) = delete;

  bool Ready() const { return ready_; }

  ::HWND Window() const;
  // A control of Form1 by its name; "Form1" is the window itself.
  ::HWND Control(const char* name) const;
  std::string Text(const char* name) const;
  bool Enabled(const char* name) const { return IsWindowEnabled(Control(name)) != FALSE; }
  bool Shown(const char* name) const { return IsWindowVisible(Control(name)) != FALSE; }
  // The focused control's name, "Form1" when the focus rests on the window.
  std::string FocusName() const;
  // The character height of a control's font in points, at the screen's density.
  int FontPoints(const char* name) const;
  bool OnTop() const;
  bool Checked() const;
  int Height(const char* name) const;

  // Input. A modifier is VK_CONTROL, VK_SHIFT or VK_MENU.
  void Key(WORD key, std::vector<WORD> modifiers = {});
  void Type(char32_t character);
  void Type(const std::u32string& text);
  // Text an input method commits: WM_IME_CHAR, one UTF-16 unit at a time, to
  // the focused control, as the system sends it for a finished composition.
  void CommitFromInputMethod(const std::wstring& text);
  void Click(const char* name);
  void DoubleClick(const char* name);
  // Gives a control the focus: a click where that gives focus, else Tab.
  void Focus(const char* name);
  // Puts text on the clipboard (an empty text: nothing) as Unicode text.
  void SetClipboard(const std::wstring& text) const;
  // Puts text on the clipboard and pastes it over the whole box (select
  // all, paste: what the box's context menu does).
  void PasteOver(const char* box, const std::wstring& text);

  // Answers the next message box with the button whose caption starts with
  // `answer`, by a click on it. `tryFirst`, when given, is input sent to the
  // box before that which should leave it open (noted in `seen` if it does not).
  void AnswerNextMessageBox(const std::string& answer, MessageBoxSeen* seen = nullptr,
                            std::function<void(::HWND box)> tryFirst = {});

  // Answers every message box that shows, until StopAnswering, with the
  // button whose caption starts with `answer`, noting each in `seen`.
  void AnswerEveryMessageBox(const std::string& answer, std::vector<MessageBoxSeen>* seen);
  void StopAnswering();

  // Processes every message until the window is idle.
  static void Pump();

 private:
  void MouseAt(::HWND control, DWORD down, DWORD up, int clicks);

  bool ready_ = false;
};

std::string Utf8(const std::wstring& text);
std::wstring WindowTextOf(::HWND window);
// The width and height a text takes in a control's font.
SIZE ExtentInFont(::HWND control, const std::wstring& text);
// A key pressed and released with its modifiers held, through SendInput.
void SendKeys(WORD key, const std::vector<WORD>& modifiers);

}  // namespace win32_test
