#pragma once

// The real window of the Windows program, driven by real input: keys and
// mouse clicks go through SendInput into the system's input queue and reach
// the window through its message loop, as a user's would. What a test reads
// back is what the system's controls show: their texts, enabled and visible
// states, the focus, their fonts, the colours the window paints them in.

#include <functional>
#include <string>
#include <vector>

#include "platform/win32/native.hpp"
#include "window_driver.hpp"

namespace behaviour {

// The desktop's edit colour while a driver's window is up. It is not white,
// so a box still in the desktop colour can be told from one painted white.
constexpr COLORREF kDesktopEditColour = RGB(0xF2, 0xF5, 0xFA);

// Sets the system's colours of the elements given. A refusal fails the
// test: what it goes on to check would hold on colours it never set.
void SetSystemColours(int count, const int* elements, const COLORREF* colours);

// One of the system's colours, set for as long as it lives; then as it was.
class SystemColourSetting {
 public:
  SystemColourSetting(int element, COLORREF colour) : element_(element), previous_(GetSysColor(element)) {
    Set(colour);
  }
  ~SystemColourSetting() { Set(previous_); }
  SystemColourSetting(const SystemColourSetting&) = delete;
  SystemColourSetting& operator=(const SystemColourSetting&) = delete;
  void Set(COLORREF colour) const { SetSystemColours(1, &element_, &colour); }

 private:
  int element_;
  COLORREF previous_;
};

// The system's colours and its high contrast, as a person sets them in the
// system's settings, for as long as it lives; then as they were.
class DesktopTheme {
 public:
  DesktopTheme();
  ~DesktopTheme();
  DesktopTheme(const DesktopTheme&) = delete;
  DesktopTheme& operator=(const DesktopTheme&) = delete;

  // kDark: dark system colours, high contrast off (the colours of qt6ct's
  // "darker", as the Qt driver's); kHighContrast: High Contrast Black.
  void Use(Theme theme);

 private:
  std::vector<COLORREF> before_;
  bool changed_ = false;
};

class Win32WindowDriver : public WindowDriver {
 public:
  // Creates Form1 as the program does on a desktop in the theme, shows it
  // and waits until it is active.
  explicit Win32WindowDriver(Theme theme = Theme::kDefault);
  ~Win32WindowDriver() override;

  bool Ready() const override { return ready_; }
  // The boxes are the system's EDIT controls.
  model::EditBoxRules BoxRules() const override { return model::kSystemEditBox; }
  std::string Text(const char* name) const override;
  bool Enabled(const char* name) const override { return IsWindowEnabled(Control(name)) != FALSE; }
  bool Shown(const char* name) const override { return IsWindowVisible(Control(name)) != FALSE; }
  int FontPoints(const char* name) const override;
  bool Bold(const char* name) const override;
  TColor Colour(const char* name) const override;
  int Height(const char* name) const override;
  Bounds Place(const char* name) const override;
  TColor DesktopEditColour() const override;
  TColor DisabledTextColour() const override { return static_cast<TColor>(GetSysColor(COLOR_GRAYTEXT)); }
  bool Checked() const override;
  bool OnTop() const override;
  bool Active() const override;
  std::string FocusName() const override;
  bool FocusTakesInputMethod() const override;
  // From the screen itself.
  Picture Grab(const char* name) const override;
  void UseTheme(Theme theme) override;

  // A modifier in the set is held with the key: Ctrl, Shift, Alt (VK_MENU).
  void Key(WORD key, TShiftState modifiers = {}) override;
  void Type(const std::string& text) override;
  // WM_APPCOMMAND from the keyboard, to the focused control, which the
  // system sends for such a key.
  void CommandKey(platform::EditCommand command) override;
  // WM_IME_CHAR, one UTF-16 unit at a time, to the focused control, as the
  // system sends it for a finished composition.
  void CommitFromInputMethod(const std::string& text) override;
  void Click(const char* name) override;
  void DoubleClick(const char* name) override;
  void Focus(const char* name) override;

  void SetClipboard(const std::string& text) override;
  std::string ClipboardText() const override;
  void PasteOver(const char* box, const std::string& text) override;

  void AnswerNextMessageBox(const std::string& answer, MessageBoxSeen* seen = nullptr,
                            std::function<void()> whileOpen = {}) override;
  void CloseOpenMessageBox() override;

  // The same in the system's terms, for the Windows build's own tests.
  ::HWND Window() const;
  ::HWND Control(const char* name) const;
  void Type(char32_t character);
  // Any UTF-16 text, unpaired surrogates and NULs too (an empty one: no text).
  void SetClipboard(const std::wstring& text);

  // Answers every message box that shows, until StopAnswering, with the
  // button whose caption starts with `answer`, noting each in `seen`.
  void AnswerEveryMessageBox(const std::string& answer, std::vector<MessageBoxSeen>* seen);
  void StopAnswering();

  // Whether the window has an input context: the one an input method
  // composes in.
  static bool HasInputContext(::HWND window);

  // Processes every message until the window is idle.
  static void Pump();
  // Processes messages until `holds` does, for as long as a loaded machine
  // may need (kPatienceMs); whether it held.
  static bool PumpUntil(const std::function<bool()>& holds);

 private:
  void MouseAt(::HWND control, DWORD down, DWORD up, int clicks);

  // Set before the window is made (the members come before the constructor's
  // body), in this order, and put back in the other.
  SystemColourSetting desktopEditColour_{COLOR_WINDOW, kDesktopEditColour};
  DesktopTheme theme_;
  bool ready_ = false;
};

std::string Utf8(const std::wstring& text);
std::wstring Wide(const std::string& text);
std::wstring WindowTextOf(::HWND window);
// The width and height a text takes in a control's font.
SIZE ExtentInFont(::HWND control, const std::wstring& text);
// Buttons of a message box whose drawn caption is wider than the inside of
// their bevel.
std::vector<std::string> ClippedCaptions(::HWND box);
// The open message box of this thread, or none.
::HWND OpenMessageBox();

}  // namespace behaviour
