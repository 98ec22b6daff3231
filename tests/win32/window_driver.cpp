/*
 * Drives Form1 in the test's own thread: input is queued with SendInput, then Pump runs the
 * message loop until the queue stays empty, after which the getters read the controls. A modal
 * message box keeps Pump from returning, so its answer has to be set up before the input that
 * opens it; a timer then finds, records and clicks the box from inside the box's own message loop.
 * The pending answer, the click clock and Form1 are globals, so only one driver may live at a
 * time.
 */
#include "window_driver.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "platform/application.hpp"
#include "window/form1.hpp"

namespace win32_test {
namespace {

using platform::win32::WindowOf;

// Clicks carry their own time stamps: a second click on the same spot is a
// double-click only when the test means one.
DWORD gMouseClock = 0;

// MouseAt and AnswerWhenShown share this clock, so a click on a message box is also kept apart
// from the click before it. A gap of 1000 ms is beyond the default double-click time of 500 ms,
// one of 10 ms well within it.
DWORD NextClickTime(DWORD gap) {
  if (gMouseClock == 0) gMouseClock = GetTickCount();
  gMouseClock += gap;
  return gMouseClock;
}

// Filled by position in the two functions that set up an answer, so the order of the fields
// matters. The pointers are borrowed: what they point to must outlive the wait for the box.
struct PendingAnswer {
  std::string answer;
  MessageBoxSeen* seen = nullptr;
  std::function<void(::HWND)> tryFirst;
  bool active = false;
  // Answering every box rather than the next one.
  std::vector<MessageBoxSeen>* everySeen = nullptr;
  bool every = false;
  ::HWND answered = nullptr;  // the last box clicked, until it has closed
};
PendingAnswer gPending;
UINT_PTR gEveryTimer = 0;

void SendKey(WORD key, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
  input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  SendInput(1, &input, sizeof input);
}

::HWND FindMessageBox() {
  ::HWND found = nullptr;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](::HWND window, LPARAM result) -> BOOL {
        // #32770 is the system's dialog class, so any visible dialog of this thread counts, and
        // the first one found ends the search.
        wchar_t className[16] = {};
        GetClassNameW(window, className, 16);
        if (std::wstring(className) == L"#32770" && IsWindowVisible(window)) {
          *reinterpret_cast<::HWND*>(result) = window;
          return FALSE;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

void Inspect(::HWND box, MessageBoxSeen& seen) {
  seen.shown = true;
  seen.caption = Utf8(WindowTextOf(box));
  struct Button {
    int left;
    std::string text;
  };
  std::vector<Button> buttons;
  for (::HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    wchar_t className[16] = {};
    GetClassNameW(child, className, 16);
    const std::wstring kind = className;
    const LONG style = GetWindowLongW(child, GWL_STYLE);
    if (kind == L"Button" || kind == L"BUTTON") {
      if (!IsWindowVisible(child)) continue;
      RECT r;
      GetWindowRect(child, &r);
      std::wstring caption = WindowTextOf(child);
      buttons.push_back({r.left, Utf8(caption)});
      caption.erase(std::remove(caption.begin(), caption.end(), L'&'), caption.end());
      RECT inside;
      GetClientRect(child, &inside);
      InflateRect(&inside, -3, -3);  // the bevel and the focus frame
      // Three pixels are gone from each side: a client width of 75 leaves 69, so a caption 70 wide
      // counts as clipped.
      if (ExtentInFont(child, caption).cx > inside.right - inside.left)
        seen.captionsClipped.push_back(Utf8(WindowTextOf(child)));
    } else if ((kind == L"Static" || kind == L"STATIC") && (style & SS_TYPEMASK) == SS_ICON) {
      const auto icon = reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0));
      // Loading a system icon with no module gives a shared handle, the same at each call, so
      // comparing handles is enough.
      seen.questionIcon = icon && icon == LoadIconW(nullptr, reinterpret_cast<LPCWSTR>(IDI_QUESTION));
      seen.stopIcon = icon && icon == LoadIconW(nullptr, reinterpret_cast<LPCWSTR>(IDI_HAND));
    } else if ((kind == L"Static" || kind == L"STATIC") && !WindowTextOf(child).empty()) {
      seen.text = Utf8(WindowTextOf(child));
    }
  }
  std::sort(buttons.begin(), buttons.end(), [](const Button& a, const Button& b) { return a.left < b.left; });
  for (const Button& b : buttons) seen.buttonsLeftToRight.push_back(b.text);
}

void CALLBACK AnswerWhenShown(::HWND, UINT, UINT_PTR timer, DWORD) {
  if (!gPending.active) {
    KillTimer(nullptr, timer);
    return;
  }
  const ::HWND box = FindMessageBox();
  // Keys go to the foreground window, so a box that is not in front yet is left for the next tick.
  if (!box || GetForegroundWindow() != box) return;
  if (gPending.every) {
    if (box == gPending.answered) return;  // its click is on the way
    gPending.answered = box;
    gPending.everySeen->emplace_back();
    Inspect(box, gPending.everySeen->back());
  } else {
    // Ended before any input is sent: the Pump below can dispatch this timer again, and the same
    // box would be answered twice.
    KillTimer(nullptr, timer);
    gPending.active = false;
  }
  if (gPending.seen) Inspect(box, *gPending.seen);
  if (gPending.tryFirst) {
    gPending.tryFirst(box);
    WindowDriver::Pump();
    // The note goes into the list of buttons, so a test that compares this list fails when the box
    // closed too early.
    if (gPending.seen && !IsWindow(box)) gPending.seen->buttonsLeftToRight.push_back("(closed by the input)");
    if (!IsWindow(box)) return;
  }
  for (::HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (!IsWindowVisible(child)) continue;
    const std::string text = Utf8(WindowTextOf(child));
    // A prefix test on the raw caption, ampersand included: "&Yes" is matched by "&Y" but not by
    // "Y".
    if (text.rfind(gPending.answer, 0) != 0) continue;
    RECT r;
    GetWindowRect(child, &r);
    SetCursorPos((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    INPUT clicks[2] = {};
    clicks[0].type = clicks[1].type = INPUT_MOUSE;
    clicks[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    clicks[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    clicks[0].mi.time = clicks[1].mi.time = NextClickTime(1000);
    SendInput(2, clicks, sizeof(INPUT));
    return;
  }
}

}  // namespace

std::string Utf8(const std::wstring& text) { return platform::win32::FromWide(text).Utf8(); }
std::wstring WindowTextOf(::HWND window) { return platform::win32::WindowText(window); }

SIZE ExtentInFont(::HWND control, const std::wstring& text) {
  const HDC dc = GetDC(control);
  const HGDIOBJ previous =
      SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(control, WM_GETFONT, 0, 0)));
  SIZE extent{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
  SelectObject(dc, previous);
  ReleaseDC(control, dc);
  return extent;
}

// Modifiers come up in reverse: Ctrl and Shift give Ctrl down, Shift down, key down, key up, Shift
// up, Ctrl up. Nothing is pumped here, so the keys wait until a message loop runs.
void SendKeys(WORD key, const std::vector<WORD>& modifiers) {
  for (WORD m : modifiers) SendKey(m, false);
  SendKey(key, false);
  SendKey(key, true);
  for (auto m = modifiers.rbegin(); m != modifiers.rend(); ++m) SendKey(*m, true);
}

void WindowDriver::Pump() {
  // Input from SendInput can reach the queue a little later, so one empty look is not enough: it
  // takes two in a row, with a wait of up to 2 ms after each, and any message starts the count
  // again.
  for (int idleRounds = 0; idleRounds < 2;) {
    MSG message;
    bool any = false;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      any = true;
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    if (any) {
      idleRounds = 0;
    } else {
      ++idleRounds;
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 2, QS_ALLINPUT);
    }
  }
}

WindowDriver::WindowDriver() {
  platform::Application->CreateForm(Form1);
  Form1->Show();
  // The system may refuse to bring a window to the front, so it is asked up to 200 times, at least
  // 10 ms apart: two seconds or more. If that fails, Ready() is false and keys would go to another
  // window.
  for (int tries = 0; tries < 200 && GetForegroundWindow() != Window(); ++tries) {
    SetForegroundWindow(Window());
    Pump();
    Sleep(10);
  }
  Pump();
  ready_ = GetForegroundWindow() == Window() && GetFocus() != nullptr;
}

WindowDriver::~WindowDriver() {
  // An answer set up for a box that never showed would otherwise wait for
  // the next test's box.
  if (gPending.active && !gPending.every) ADD_FAILURE() << "an expected message box never showed";
  StopAnswering();
  platform::Application->DestroyForms();
  Form1 = nullptr;
  Pump();
}

::HWND WindowDriver::Window() const { return WindowOf(Form1); }

::HWND WindowDriver::Control(const char* name) const {
  if (std::strcmp(name, "Form1") == 0) return Window();
  for (const auto& control : Form1->Controls())
    if (control->Name == name) return WindowOf(control.get());
  return nullptr;
}

std::string WindowDriver::Text(const char* name) const { return Utf8(WindowTextOf(Control(name))); }

std::string WindowDriver::FocusName() const {
  // GetFocus sees the focus of this thread only, so "(none)" can also mean that another program
  // has it.
  const ::HWND focus = GetFocus();
  if (!focus) return "(none)";
  if (focus == Window()) return "Form1";
  for (const auto& control : Form1->Controls())
    if (WindowOf(control.get()) == focus) return control->Name;
  return "(elsewhere)";
}

int WindowDriver::FontPoints(const char* name) const {
  const auto font = reinterpret_cast<HFONT>(SendMessageW(Control(name), WM_GETFONT, 0, 0));
  LOGFONTW logical{};
  if (!font || !GetObjectW(font, sizeof logical, &logical)) return 0;
  // The sign only tells character height from cell height, so it is dropped. 16 pixels at 96 dots
  // per inch give 16 * 72 / 96 = 12 points; MulDiv rounds, so 13 pixels (9.75) give 10.
  const int pixels = logical.lfHeight < 0 ? -logical.lfHeight : logical.lfHeight;
  const HDC screen = GetDC(nullptr);
  const int dotsPerInch = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return MulDiv(pixels, 72, dotsPerInch);
}

bool WindowDriver::OnTop() const { return (GetWindowLongW(Window(), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }
bool WindowDriver::Checked() const {
  return SendMessageW(Control("CheckBox1"), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

int WindowDriver::Height(const char* name) const {
  RECT r;
  GetWindowRect(Control(name), &r);
  return r.bottom - r.top;
}

void WindowDriver::Key(WORD key, std::vector<WORD> modifiers) {
  SendKeys(key, modifiers);
  Pump();
}

void WindowDriver::Type(char32_t character) {
  std::wstring units;
  if (character < 0x10000) {
    units += static_cast<wchar_t>(character);
  } else {
    // Beyond U+FFFF a character takes two UTF-16 units: for U+1F600, v is 0xF600, which gives
    // 0xD83D and 0xDE00.
    const char32_t v = character - 0x10000;
    units += static_cast<wchar_t>(0xD800 + (v >> 10));
    units += static_cast<wchar_t>(0xDC00 + (v & 0x3FF));
  }
  for (const wchar_t unit : units) {
    INPUT input[2] = {};
    input[0].type = input[1].type = INPUT_KEYBOARD;
    input[0].ki.wScan = input[1].ki.wScan = static_cast<WORD>(unit);
    input[0].ki.dwFlags = KEYEVENTF_UNICODE;
    input[1].ki.dwFlags = KEYEVENTF_UNICODE | KEYEVENTF_KEYUP;
    SendInput(2, input, sizeof(INPUT));
  }
  Pump();
}

void WindowDriver::Type(const std::u32string& text) {
  for (const char32_t c : text) Type(c);
}

void WindowDriver::CommitFromInputMethod(const std::wstring& text) {
  // The units are all posted before Pump runs, so they reach the control focused now even if
  // handling one moves the focus.
  for (const wchar_t unit : text) PostMessageW(GetFocus(), WM_IME_CHAR, unit, 1);
  Pump();
}

void WindowDriver::MouseAt(::HWND control, DWORD down, DWORD up, int clicks) {
  RECT r;
  GetWindowRect(control, &r);
  SetCursorPos((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  for (int i = 0; i < clicks; ++i) {
    INPUT input[2] = {};
    input[0].type = input[1].type = INPUT_MOUSE;
    input[0].mi.dwFlags = down;
    input[1].mi.dwFlags = up;
    // With the clock at 5000, a double-click is stamped 6000 and 6010, and the next click 7010.
    input[0].mi.time = input[1].mi.time = NextClickTime(i == 0 ? 1000 : 10);
    SendInput(2, input, sizeof(INPUT));
  }
  Pump();
}

void WindowDriver::Click(const char* name) {
  MouseAt(Control(name), MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, 1);
}
void WindowDriver::DoubleClick(const char* name) {
  MouseAt(Control(name), MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, 2);
}

// Buttons and the check box are not clicked, as that would press or toggle them; Tab alone reaches
// them. The search gives up silently after 16 steps, so a caller that depends on the focus must
// check FocusName.
void WindowDriver::Focus(const char* name) {
  const std::string wanted = name;
  if (wanted != "Form1" && wanted.rfind("Button", 0) != 0 && wanted != "CheckBox1") {
    Click(name);
    if (FocusName() == wanted) return;
  }
  for (int step = 0; step < 16 && FocusName() != wanted; ++step) Key(VK_TAB);
}

void WindowDriver::SetClipboard(const std::wstring& text) const {
  if (!OpenClipboard(Window())) return;
  EmptyClipboard();
  if (!text.empty()) {
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    std::memcpy(GlobalLock(memory), text.c_str(), bytes);
    GlobalUnlock(memory);
    // Once this succeeds the system owns the memory, so it must not be freed here.
    SetClipboardData(CF_UNICODETEXT, memory);
  }
  CloseClipboard();
}

void WindowDriver::PasteOver(const char* box, const std::wstring& text) {
  SetClipboard(text);
  SendMessageW(Control(box), EM_SETSEL, 0, -1);
  SendMessageW(Control(box), WM_PASTE, 0, 0);
  Pump();
}

void WindowDriver::AnswerNextMessageBox(const std::string& answer, MessageBoxSeen* seen,
                                        std::function<void(::HWND)> tryFirst) {
  gPending = {answer, seen, std::move(tryFirst), true};
  SetTimer(nullptr, 0, 20, AnswerWhenShown);
}

void WindowDriver::AnswerEveryMessageBox(const std::string& answer, std::vector<MessageBoxSeen>* seen) {
  // A repeating timer already running has to go first: its id is overwritten below, and nothing
  // could kill it by that id afterwards.
  StopAnswering();
  gPending = {answer, nullptr, 0, true, seen, true, nullptr};
  gEveryTimer = SetTimer(nullptr, 0, 20, AnswerWhenShown);
}

void WindowDriver::StopAnswering() {
  if (gEveryTimer) KillTimer(nullptr, gEveryTimer);
  gEveryTimer = 0;
  // Clearing `active` also ends the timer of a single answer, which kills itself at its next tick.
  gPending = {};
}

}  // namespace win32_test
