// What only the Windows program's window shows, driven by real input
// (SendInput through the message loop) and read back from the system's
// controls: their classes and styles, the text each needs in its system
// font, the Japanese code page's lengths, an input method's characters, a
// disabled box's text, the icon and the question's buttons. The window's behaviour is the shared
// tests' (tests/behaviour), which this program runs too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "icon_pixels.hpp"
#include "table_rows.hpp"
#include "win32/win32_window_driver.hpp"
#include "window/form1.hpp"

namespace {

using behaviour::ExtentInFont;
using behaviour::MostOf;
using behaviour::Win32WindowDriver;
using platform::TColor;

class Win32Window : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(w.Ready()) << "the window did not become active"; }
  Win32WindowDriver w;

  // Counts pasted into the boxes, past the key filter, and applied.
  void ApplyCounts(const char* successes, const char* failures) {
    w.Click("Button8");
    w.PasteOver("Edit1", successes);
    w.PasteOver("Edit2", failures);
    w.Click("Button5");
  }
};

// --- start state ---------------------------------------------------------------

TEST_F(Win32Window, WindowIsFixedSizeWithMinimizeBoxOnly) {
  RECT client;
  GetClientRect(w.Window(), &client);
  EXPECT_EQ(client.right, 229);
  EXPECT_EQ(client.bottom, 195);
  const LONG style = GetWindowLongW(w.Window(), GWL_STYLE);
  EXPECT_TRUE(style & WS_MINIMIZEBOX);
  EXPECT_FALSE(style & WS_MAXIMIZEBOX);
  EXPECT_FALSE(style & WS_THICKFRAME);
}

TEST_F(Win32Window, ControlsAreTheSystemsOwn) {
  const std::pair<const char*, const wchar_t*> kClasses[] = {
      {"Edit1", L"Edit"}, {"Button1", L"Button"}, {"CheckBox1", L"Button"}, {"Label1", L"Static"}};
  for (const auto& [name, expected] : kClasses) {
    wchar_t className[32] = {};
    GetClassNameW(w.Control(name), className, 32);
    EXPECT_EQ(_wcsicmp(className, expected), 0) << name;
  }
  EXPECT_EQ(GetWindowLongW(w.Control("CheckBox1"), GWL_STYLE) & BS_TYPEMASK, BS_AUTOCHECKBOX);
}

// The boxes' real style carries ES_RIGHT, and the text really stands at the right edge.
TEST_F(Win32Window, CountBoxesAreRightAligned) {
  for (const char* box : {"Edit1", "Edit2", "Edit3"}) {
    EXPECT_TRUE(GetWindowLongW(w.Control(box), GWL_STYLE) & ES_RIGHT) << box;
  }
  RECT client;
  GetClientRect(w.Control("Edit1"), &client);
  const LRESULT at = SendMessageW(w.Control("Edit1"), EM_POSFROMCHAR, 0, 0);
  EXPECT_GT(static_cast<short>(LOWORD(at)), client.right / 2) << "the 0 stands at the left";
}

// Where controls overlap, the later one lies above: Apply and Cancel cover
// Success and Failure. The system's stacking, read from the top down, is
// the definition's order backwards.
TEST_F(Win32Window, LaterControlsLieAboveEarlierOnes) {
  std::vector<std::string> defined;
  std::map<HWND, std::string> names;
  for (const auto& control : Form1->Controls()) {
    defined.push_back(control->Name);
    names[w.Control(control->Name.c_str())] = control->Name;
  }
  std::vector<std::string> fromTheTop;
  for (HWND child = GetWindow(w.Window(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    if (names.count(child)) fromTheTop.push_back(names[child]);
  std::reverse(defined.begin(), defined.end());
  EXPECT_EQ(fromTheTop, defined);
}

// A control made once the window is shown is made at once, above the rest.
TEST_F(Win32Window, ControlAddedToTheShownWindowIsMadeOnTop) {
  auto* late = Form1->CreateControl<platform::TButton>("Late");
  late->SetBounds(10, 57, 104, 37);
  late->Caption = "後から";
  const HWND window = w.Control("Late");
  EXPECT_EQ(GetWindow(w.Window(), GW_CHILD), window);
  EXPECT_TRUE(IsWindowVisible(window));
  EXPECT_EQ(w.Text("Late"), "後から");
}

// --- every text fits its box ------------------------------------------------------

// The part of a control the system draws its text in: an edit box's
// formatting rectangle; a push button inside its bevel and focus frame; a
// check box beside its square and the gap the system leaves after it (half
// a digit's width); a label all of it.
RECT TextArea(::HWND control) {
  RECT area;
  GetClientRect(control, &area);
  wchar_t className[16] = {};
  GetClassNameW(control, className, 16);
  const LONG style = GetWindowLongW(control, GWL_STYLE);
  if (_wcsicmp(className, L"Edit") == 0) {
    SendMessageW(control, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&area));
    RECT client;
    GetClientRect(control, &client);
    area.top = client.top;  // the box centres one line in all of its height
    area.bottom = client.bottom;
  } else if ((style & BS_TYPEMASK) == BS_AUTOCHECKBOX) {
    area.left += 13 + ExtentInFont(control, L"0").cx / 2;
  } else if (_wcsicmp(className, L"Button") == 0) {
    InflateRect(&area, -3, -3);
  }
  return area;
}

// The text as drawn: a caption's mnemonic marker is not.
std::wstring DrawnText(::HWND control) {
  std::wstring text = behaviour::WindowTextOf(control);
  const std::size_t marker = text.find(L'&');
  if (marker != std::wstring::npos) text.erase(marker, 1);
  return text;
}

class TextFit : public Win32Window {
 protected:
  void ExpectFits(const char* name) {
    const ::HWND control = w.Control(name);
    const std::wstring text = DrawnText(control);
    const SIZE needed = ExtentInFont(control, text);
    const RECT area = TextArea(control);
    const std::string what = std::string(name) + " \"" + w.Text(name) + "\" needs " +
                             std::to_string(needed.cx) + " x " + std::to_string(needed.cy);
    EXPECT_LE(needed.cx, area.right - area.left) << what;
    EXPECT_LE(needed.cy, area.bottom - area.top) << what;
    std::printf("  fit %-9s %-3d pt  text %3ld x %2ld  in %3ld x %2ld\n", name, w.FontPoints(name), needed.cx,
                needed.cy, area.right - area.left, area.bottom - area.top);
  }
};

TEST_F(TextFit, NineDigitCountsAtEighteenPoints) {
  ApplyCounts("999999999", "888888888");
  ASSERT_EQ(w.FontPoints("Edit1"), 18);
  ASSERT_EQ(w.Text("Edit1"), "999999999");
  for (const char* box : {"Edit1", "Edit2", "Edit3"}) ExpectFits(box);
}

TEST_F(TextFit, TenDigitCountsAtFifteenPoints) {
  ApplyCounts("4294967295", "4000000000");
  ASSERT_EQ(w.FontPoints("Edit1"), 15);
  ASSERT_EQ(w.Text("Edit1"), "4294967295");
  for (const char* box : {"Edit1", "Edit2"}) ExpectFits(box);
}

TEST_F(TextFit, FullRate) {
  w.Click("Button1");
  ASSERT_EQ(w.Text("Edit3"), "100.0%");
  ExpectFits("Edit3");
}

TEST_F(TextFit, EveryCaption) {
  w.DoubleClick("Edit1");  // the label and the editing buttons show only while editing
  ASSERT_TRUE(w.Shown("Label1"));
  for (const char* name : {"Label1", "Button1", "Button2", "Button3", "Button4", "Button5", "Button6",
                           "Button7", "Button8", "CheckBox1"})
    ExpectFits(name);
}

// While editing, the filter measures a box's text in the Japanese code page
// (two bytes for kana, one for half-width katakana), whatever the system's
// code page is (wine's here is 1252): a digit goes in below nine bytes.
struct CodePageCase {
  const char* name;
  const char* pasted;
  const char* afterTypingDigits;  // "123" typed after the pasted text
};

const CodePageCase kCodePageCases[] = {
    {"KanaTwoBytesEach", "ああああ", "ああああ1"},
    {"HalfWidthKatakanaOneByteEach", "ｱｲｳｴｵｶｷ", "ｱｲｳｴｵｶｷ12"},
    {"Mixed", "値1ｱ", "値1ｱ123"},
    {"FullAlready", "ああああｱ", "ああああｱ"},
};

class CodePageLength : public Win32Window, public ::testing::WithParamInterface<CodePageCase> {};

TEST_P(CodePageLength, DigitsStopAtNineBytes) {
  w.DoubleClick("Edit1");
  w.PasteOver("Edit1", GetParam().pasted);
  w.Type("123");
  EXPECT_EQ(w.Text("Edit1"), GetParam().afterTypingDigits);
}

INSTANTIATE_TEST_SUITE_P(Rows, CodePageLength, ::testing::ValuesIn(kCodePageCases), RowName());

// An input method's finished text takes the same filter as typed keys.
TEST_F(Win32Window, InputMethodTextPassesTheFilter) {
  w.DoubleClick("Edit1");
  SendMessageW(w.Control("Edit1"), EM_SETSEL, 0, -1);
  w.CommitFromInputMethod("５あ7ｱ8");
  EXPECT_EQ(w.Text("Edit1"), "78") << "while editing only ASCII digits go in";
  w.Click("Button6");
  w.Click("Edit3");
  w.CommitFromInputMethod("値😀");
  EXPECT_EQ(w.Text("Edit3"), "値😀") << "outside editing everything goes in, surrogate pairs whole";
}

// The count boxes have no input context, the system's edit box with its
// input method turned off: whatever mode the user's input method is in,
// the digit keys reach them as WM_CHAR '0' to '9'. Every other window keeps
// the thread's default context, the user's input method.
struct InputContextRow {
  const char* name;
  bool hasContext;
};

const InputContextRow kInputContexts[] = {
    {"Edit1", false},  {"Edit2", false},    {"Edit3", true}, {"Button1", true},
    {"Button8", true}, {"CheckBox1", true}, {"Form1", true},
};

TEST_F(Win32Window, CountBoxesHaveNoInputContext) {
  for (const InputContextRow& row : kInputContexts)
    EXPECT_EQ(Win32WindowDriver::HasInputContext(w.Control(row.name)), row.hasContext) << row.name;
}

// The setting goes both ways on a box already made.
TEST_F(Win32Window, InputContextFollowsTheSetting) {
  Form1->Edit1->ImeMode = platform::imDontCare;
  EXPECT_TRUE(Win32WindowDriver::HasInputContext(w.Control("Edit1")));
  Form1->Edit1->ImeMode = platform::imDisable;
  EXPECT_FALSE(Win32WindowDriver::HasInputContext(w.Control("Edit1")));
}

TEST_F(Win32Window, OutsideEditingAnythingMayBeTyped) {
  w.Click("Edit3");
  w.Type("aあ");
  EXPECT_EQ(w.Text("Edit3"), "aあ");
}

TEST_F(Win32Window, OnTopLeavesTheWindowInPlace) {
  RECT before;
  GetWindowRect(w.Window(), &before);
  w.Click("CheckBox1");
  ASSERT_TRUE(w.OnTop());
  w.Key(VK_SPACE);
  ASSERT_FALSE(w.OnTop());
  RECT after;
  GetWindowRect(w.Window(), &after);
  EXPECT_TRUE(EqualRect(&before, &after)) << "the window neither moves nor changes size";
}

// --- high contrast -------------------------------------------------------------------

// With high contrast on, the system asks programs for its own colours only:
// the count boxes give up the editing yellow and the white for the system's
// window colour, in whatever state high contrast finds them or they are put
// in, and the editing label still says the mode.
TEST_F(Win32Window, HighContrastKeepsTheSystemsColours) {
  w.Click("Button8");
  w.UseTheme(behaviour::Theme::kHighContrast);
  const auto systemWindow = static_cast<TColor>(GetSysColor(COLOR_WINDOW));
  EXPECT_TRUE(w.Shown("Label1"));
  for (const char* box : {"Edit1", "Edit2"})
    EXPECT_EQ(MostOf(w.Grab(box)), systemWindow) << "editing " << box;
  w.Click("Button5");
  for (const char* box : {"Edit1", "Edit2"})
    EXPECT_EQ(MostOf(w.Grab(box)), systemWindow) << "applied " << box;
  w.UseTheme(behaviour::Theme::kDefault);
  for (const char* box : {"Edit1", "Edit2"})
    EXPECT_EQ(MostOf(w.Grab(box)), 0xFFFFFF) << "high contrast off " << box;
}

// --- a disabled box's text ----------------------------------------------------------

// The system draws a disabled box's text in its own grey, which the window
// draws instead, made to read, where it does not read on the box. The box
// the window draws is the one the system draws in the colour the window
// chose: a grey that does not read on the boxes' white and one that just
// does, which the first is made into, give the same pixels.
TEST_F(Win32Window, DisabledBoxIsDrawnAsTheSystemDrawsIt) {
  ApplyCounts("4294967295", "1");
  w.Click("Button1");
  ASSERT_FALSE(w.Enabled("Edit1"));
  constexpr COLORREF kPale = RGB(0xA6, 0xA6, 0xA6);          // 2.43:1 on white
  constexpr COLORREF kMadeReadable = RGB(0x76, 0x76, 0x76);  // 4.54:1
  const behaviour::SystemColourSetting grey(COLOR_GRAYTEXT, kMadeReadable);
  for (const char* box : {"Edit1", "Edit2"}) {
    const behaviour::Picture bySystem = w.Grab(box);
    ASSERT_NE(std::count(bySystem.pixels.begin(), bySystem.pixels.end(), static_cast<TColor>(kMadeReadable)),
              0)
        << box << ": the system drew no text in the grey set";
    grey.Set(kPale);
    const behaviour::Picture byWindow = w.Grab(box);
    grey.Set(kMadeReadable);
    EXPECT_TRUE(byWindow == bySystem) << box << " '" << w.Text(box) << "'";
  }
}

// --- the icon ----------------------------------------------------------------------

// The window's icons at its density (ExpectWindowIconsAt). (That
// vantrelo.exe carries the icon is the smoke test's to check, and every
// size of it the executable test's; the icons after a change of density,
// the density test's.)
TEST_F(Win32Window, WindowIconsAreTheProgramsPictureAtTheirSizes) {
  win32_test::ExpectWindowIconsAt(w.Window(), static_cast<int>(GetDpiForWindow(w.Window())));
}

// --- the question's buttons ----------------------------------------------------

// The system sizes the question's buttons for its own captions; the layer
// widens them for the Japanese ones.
TEST_F(Win32Window, QuestionCaptionsFitTheirButtons) {
  std::vector<std::string> clipped{"(not read)"};
  w.AnswerNextMessageBox("いいえ", nullptr,
                         [&clipped] { clipped = behaviour::ClippedCaptions(behaviour::OpenMessageBox()); });
  w.Click("Button7");
  EXPECT_EQ(clipped, std::vector<std::string>{});
}

}  // namespace
