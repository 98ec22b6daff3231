// When the system refuses to make the window or one of its controls, start-up
// shows why once, in the stop box, and still ends with 0, leaving no window
// behind. The refusals are the system's own: a hook on window creation
// turns one kind of window down, as the system does when it runs out of
// windows, and a window class of the program's name that another part of
// the process registered first keeps the program from registering its own.
// The box is answered as a person would, with Enter once it is active.
#include <cwctype>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/start_up.hpp"
#include "platform/win32/native.hpp"
#include "support/table_rows.hpp"
#include "window/form1.hpp"

namespace {

std::string Utf8(const std::wstring& text) { return platform::win32::FromWide(text).Utf8(); }

std::wstring ClassOf(HWND window) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  std::wstring lower = name;
  for (wchar_t& c : lower) c = static_cast<wchar_t>(std::towlower(c));
  return lower;
}

// Turns down the creation of one window of a class, after letting `spared`
// of them be made; the windows after it (the stop box's too) are made.
struct Refusal {
  std::wstring windowClass;  // lower case
  int spared = 0;
  bool done = false;
};

thread_local HHOOK gRefusing = nullptr;
thread_local Refusal gRefusal;

LRESULT CALLBACK RefuseCreation(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_CREATEWND && !gRefusal.done &&
      ClassOf(reinterpret_cast<HWND>(wParam)) == gRefusal.windowClass && gRefusal.spared-- == 0) {
    gRefusal.done = true;
    return 1;
  }
  return CallNextHookEx(gRefusing, code, wParam, lParam);
}

// A stop box as it showed.
struct BoxSeen {
  std::string caption;
  std::string text;
  bool stopIcon = false;
};

// A shown top-level window of the thread of that class (lower case), or nullptr.
HWND Shown(const wchar_t* windowClass) {
  struct Search {
    const wchar_t* windowClass;
    HWND found;
  } search{windowClass, nullptr};
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM lParam) -> BOOL {
        auto* wanted = reinterpret_cast<Search*>(lParam);
        if (ClassOf(window) != wanted->windowClass || !IsWindowVisible(window)) return TRUE;
        wanted->found = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

thread_local std::vector<BoxSeen>* gBoxes = nullptr;
thread_local HWND gAnswered = nullptr;
thread_local bool gWindowShown = false;

BoxSeen Read(HWND box) {
  BoxSeen seen;
  seen.caption = Utf8(platform::win32::WindowText(box));
  for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (ClassOf(child) != L"static") continue;
    if ((GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
      const auto icon = reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0));
      seen.stopIcon = icon && icon == LoadIconW(nullptr, reinterpret_cast<LPCWSTR>(IDI_HAND));
    } else {
      seen.text = Utf8(platform::win32::WindowText(child));
    }
  }
  return seen;
}

void PressEnter() {
  INPUT keys[2] = {};
  for (INPUT& key : keys) {
    key.type = INPUT_KEYBOARD;
    key.ki.wVk = VK_RETURN;
    key.ki.wScan = static_cast<WORD>(MapVirtualKeyW(VK_RETURN, MAPVK_VK_TO_VSC));
  }
  keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
  SendInput(2, keys, sizeof(INPUT));
}

// Runs inside the box's own message loop: notes each box once it is active
// and answers it. Should the window show after all, start-up's loop is
// ended, so that the case fails instead of waiting for the window to close.
void CALLBACK AnswerActiveBox(HWND, UINT, UINT_PTR, DWORD) {
  if (!gWindowShown && Shown(L"vantreloform")) {
    gWindowShown = true;
    PostQuitMessage(0);
  }
  const HWND box = Shown(L"#32770");
  if (!box || box == gAnswered || GetForegroundWindow() != box) return;
  gAnswered = box;  // its Enter is on the way
  gBoxes->push_back(Read(box));
  PressEnter();
}

// Starts the program as main() does, with the stop boxes answered, and
// returns what start-up returned.
int StartUpAnswering(std::vector<BoxSeen>& boxes) {
  gBoxes = &boxes;
  gAnswered = nullptr;
  gWindowShown = false;
  const UINT_PTR timer = SetTimer(nullptr, 0, 20, AnswerActiveBox);
  const int exitCode = StartUp(Form1);
  KillTimer(nullptr, timer);
  gBoxes = nullptr;
  return exitCode;
}

void ExpectShownOnceAndEnded(int exitCode, const std::vector<BoxSeen>& boxes, const std::string& textStart) {
  EXPECT_FALSE(gWindowShown) << "the window showed as if it had been made";
  EXPECT_EQ(exitCode, 0);
  ASSERT_EQ(boxes.size(), 1U);
  EXPECT_EQ(boxes[0].caption, "Vantrelo");
  EXPECT_TRUE(boxes[0].stopIcon);
  EXPECT_EQ(boxes[0].text.rfind(textStart, 0), 0U) << boxes[0].text;
  // Nothing of the program's is left: no window, shown or hidden, no box.
  EXPECT_EQ(FindWindowW(L"VantreloForm", nullptr), nullptr);
  EXPECT_EQ(Shown(L"#32770"), nullptr);
  EXPECT_EQ(Form1, nullptr);
}

// Runs first in a process of its own (as the suite runs every case), before
// any window has registered the program's class.
TEST(CreationFailure, WindowClassRegisteredDifferentlyFirst) {
  WNDCLASSEXW foreign{};
  foreign.cbSize = sizeof foreign;
  foreign.lpfnWndProc = DefWindowProcW;
  foreign.hInstance = GetModuleHandleW(nullptr);
  foreign.lpszClassName = L"VantreloForm";
  ASSERT_NE(RegisterClassExW(&foreign), 0) << "the program's class was registered before the case";

  std::vector<BoxSeen> boxes;
  const int exitCode = StartUpAnswering(boxes);
  UnregisterClassW(L"VantreloForm", GetModuleHandleW(nullptr));
  ExpectShownOnceAndEnded(exitCode, boxes, "Cannot register the window class: RegisterClassExW failed");
}

struct RefusalCase {
  const char* name;
  Refusal refusal;
  const char* textStart;
};

const RefusalCase kRefusals[] = {
    {"TheWindow", {L"vantreloform", 0}, "Cannot create Form1: CreateWindowExW failed"},
    {"TheLabel", {L"static", 0}, "Cannot create Label1: CreateWindowExW failed"},
    // The controls' windows are made from the last defined to the first.
    {"TheLastEditBox", {L"edit", 0}, "Cannot create Edit3: CreateWindowExW failed"},
    {"TheFirstEditBox", {L"edit", 2}, "Cannot create Edit2: CreateWindowExW failed"},
    {"TheCheckBox", {L"button", 0}, "Cannot create CheckBox1: CreateWindowExW failed"},
    {"TheFirstButton", {L"button", 8}, "Cannot create Button1: CreateWindowExW failed"},
};

class CreationRefused : public ::testing::TestWithParam<RefusalCase> {
 protected:
  void SetUp() override {
    gRefusal = GetParam().refusal;
    gRefusing = SetWindowsHookExW(WH_CBT, RefuseCreation, nullptr, GetCurrentThreadId());
    ASSERT_NE(gRefusing, nullptr);
  }
  void TearDown() override {
    if (gRefusing) UnhookWindowsHookEx(gRefusing);
    gRefusing = nullptr;
  }
};

TEST_P(CreationRefused, IsShownOnceAndStartUpEndsWithZero) {
  std::vector<BoxSeen> boxes;
  const int exitCode = StartUpAnswering(boxes);
  EXPECT_TRUE(gRefusal.done) << "no such window was made";
  ExpectShownOnceAndEnded(exitCode, boxes, GetParam().textStart);
}

INSTANTIATE_TEST_SUITE_P(Window, CreationRefused, ::testing::ValuesIn(kRefusals), RowName());

}  // namespace
