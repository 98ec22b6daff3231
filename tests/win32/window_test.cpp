// The Windows program's window driven by real input (SendInput through the
// message loop), read back from the system's controls.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/vantrelo.xpm"
#include "platform/application.hpp"
#include "tests/support/table_rows.hpp"
#include "window_driver.hpp"

namespace {

using win32_test::ExtentInFont;
using win32_test::MessageBoxSeen;
using win32_test::WindowDriver;

class Win32Window : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(w.Ready()) << "the window did not become active"; }
  WindowDriver w;

  void Record(int successes, int failures) {
    for (int i = 0; i < successes; ++i) w.Key('S', {VK_MENU});
    for (int i = 0; i < failures; ++i) w.Key('F', {VK_MENU});
  }
  // Counts typed straight into the boxes, past the key filter, and applied.
  void ApplyCounts(const wchar_t* successes, const wchar_t* failures) {
    w.Click("Button8");
    w.PasteOver("Edit1", successes);
    w.PasteOver("Edit2", failures);
    w.Click("Button5");
  }
  void ExpectDisplay(const char* success, const char* failure, const char* rate) {
    EXPECT_EQ(w.Text("Edit1"), success);
    EXPECT_EQ(w.Text("Edit2"), failure);
    EXPECT_EQ(w.Text("Edit3"), rate);
  }
};

// --- start state ---------------------------------------------------------------

struct StartCase {
  const char* name;
  const char* text;
  bool shown;
  bool enabled;
  int points;
};

const StartCase kStart[] = {
    {"Label1", "値の編集中", false, true, 14},
    {"Edit2", "0", true, true, 18},
    {"Button1", "成功(&S)", true, true, 18},
    {"Button2", "失敗(&F)", true, true, 18},
    {"Edit1", "0", true, true, 18},
    {"Edit3", "", true, true, 18},
    {"Button3", "元に戻す", true, false, 9},
    {"Button4", "やり直し", true, false, 9},
    {"Button7", "リセット", true, true, 9},
    {"Button8", "値の編集", true, true, 9},
    {"Button5", "適用", false, true, 18},
    {"Button6", "キャンセル", false, true, 16},
    {"CheckBox1", "常に最前面に表示", true, true, 9},
};

TEST_F(Win32Window, StartsAsDrawn) {
  for (const StartCase& c : kStart) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(w.Text(c.name), c.text);
    EXPECT_EQ(w.Shown(c.name), c.shown);
    EXPECT_EQ(w.Enabled(c.name), c.enabled);
    EXPECT_EQ(w.FontPoints(c.name), c.points);
  }
  EXPECT_EQ(w.FocusName(), "Button1");
  EXPECT_EQ(w.Text("Form1"), "Vantrelo");
  EXPECT_FALSE(w.Checked());
  EXPECT_FALSE(w.OnTop());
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

// --- every text fits its box ------------------------------------------------------

// The text's width and height in the control's own font, as the system measures it.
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
  std::wstring text = win32_test::WindowTextOf(control);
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
  ApplyCounts(L"999999999", L"888888888");
  ASSERT_EQ(w.FontPoints("Edit1"), 18);
  ASSERT_EQ(w.Text("Edit1"), "999999999");
  for (const char* box : {"Edit1", "Edit2", "Edit3"}) ExpectFits(box);
}

TEST_F(TextFit, TenDigitCountsAtFifteenPoints) {
  ApplyCounts(L"4294967295", L"4000000000");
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

// --- recording, undo and redo -----------------------------------------------------

TEST_F(Win32Window, SuccessAndFailureRecordByClick) {
  w.Click("Button1");
  ExpectDisplay("1", "0", "100.0%");
  EXPECT_TRUE(w.Enabled("Button3"));
  w.Click("Button2");
  ExpectDisplay("1", "1", "50.0%");
  EXPECT_FALSE(w.Enabled("Button4"));
}

TEST_F(Win32Window, UndoAndRedoByButtonAndByCtrlZCtrlY) {
  w.Click("Button1");
  w.Click("Button1");
  w.Click("Button2");
  ExpectDisplay("2", "1", "66.7%");
  w.Click("Button3");
  ExpectDisplay("2", "0", "100.0%");
  w.Key('Z', {VK_CONTROL});
  ExpectDisplay("1", "0", "100.0%");
  w.Click("Button3");
  ExpectDisplay("0", "0", "");
  EXPECT_FALSE(w.Enabled("Button3"));
  EXPECT_EQ(w.FocusName(), "Form1") << "the disabled Undo leaves the focus on the window";
  w.Key('Y', {VK_CONTROL});
  ExpectDisplay("1", "0", "100.0%");
  w.Click("Button4");
  w.Key('Y', {VK_CONTROL});
  ExpectDisplay("2", "1", "66.7%");
  EXPECT_FALSE(w.Enabled("Button4"));
  w.Key('Y', {VK_CONTROL});
  ExpectDisplay("2", "1", "66.7%");
}

TEST_F(Win32Window, OnlyTheLastTenRecordsCanBeUndone) {
  Record(11, 0);
  for (int i = 0; i < 10; ++i) w.Key('Z', {VK_CONTROL});
  ExpectDisplay("1", "0", "100.0%");
  EXPECT_FALSE(w.Enabled("Button3"));
  w.Key('Z', {VK_CONTROL});
  EXPECT_EQ(w.Text("Edit1"), "1");
}

TEST_F(Win32Window, TenDigitCountsShrinkTheBoxes) {
  ApplyCounts(L"999999999", L"0");
  EXPECT_EQ(w.FontPoints("Edit1"), 18);
  EXPECT_EQ(w.Height("Edit1"), 32);
  w.Key('S', {VK_MENU});
  EXPECT_EQ(w.Text("Edit1"), "1000000000");
  EXPECT_EQ(w.FontPoints("Edit1"), 15);
  EXPECT_EQ(w.FontPoints("Edit2"), 15);
  EXPECT_EQ(w.Height("Edit2"), 28);
  w.Key('Z', {VK_CONTROL});
  EXPECT_EQ(w.FontPoints("Edit1"), 18);
}

TEST_F(Win32Window, PassingTheLargestCountIsTheErrorStateUntilReset) {
  ApplyCounts(L"4294967295", L"3");
  w.Click("Button1");
  EXPECT_EQ(w.Text("Edit1"), "Error");
  for (const char* off : {"Edit1", "Edit2", "Button1", "Button2", "Button3", "Button4", "Button8"})
    EXPECT_FALSE(w.Enabled(off)) << off;
  EXPECT_TRUE(w.Enabled("Button7"));
  w.Key('S', {VK_MENU});
  w.Key('Z', {VK_CONTROL});
  EXPECT_EQ(w.Text("Edit1"), "Error");
  w.AnswerNextMessageBox("はい");
  w.Click("Button7");
  ExpectDisplay("0", "0", "");
  EXPECT_TRUE(w.Enabled("Edit1"));
  EXPECT_TRUE(w.Enabled("Button1"));
}

// --- editing -------------------------------------------------------------------

TEST_F(Win32Window, EditingTakesDigitsOnlyNineAtMost) {
  w.DoubleClick("Edit1");
  ASSERT_TRUE(w.Shown("Button5"));
  ASSERT_TRUE(w.Shown("Label1"));
  EXPECT_FALSE(w.Enabled("Button7"));
  SendMessageW(w.Control("Edit1"), EM_SETSEL, 0, -1);
  w.Type(U"12a-3４ｱ😀 4");
  EXPECT_EQ(w.Text("Edit1"), "1234");
  w.Type(U"567890123");
  EXPECT_EQ(w.Text("Edit1"), "123456789");
  w.Key(VK_BACK);
  EXPECT_EQ(w.Text("Edit1"), "12345678");
  w.SetClipboard(L"9");
  w.Key('V', {VK_CONTROL});
  EXPECT_EQ(w.Text("Edit1"), "12345678") << "Ctrl+V arrives as 0x16 and is discarded";
  w.Click("Button5");
  ExpectDisplay("12345678", "0", "100.0%");
  EXPECT_FALSE(w.Shown("Button5"));
  EXPECT_TRUE(w.Enabled("Button8"));
}

// While editing, the filter measures a box's text in the Japanese code page
// (two bytes for kana, one for half-width katakana), whatever the system's
// code page is (wine's here is 1252): a digit goes in below nine bytes.
struct CodePageCase {
  const char* name;
  const wchar_t* pasted;
  const char* afterTypingDigits;  // "123" typed after the pasted text
};

const CodePageCase kCodePageCases[] = {
    {"KanaTwoBytesEach", L"ああああ", "ああああ1"},
    {"HalfWidthKatakanaOneByteEach", L"ｱｲｳｴｵｶｷ", "ｱｲｳｴｵｶｷ12"},
    {"Mixed", L"値1ｱ", "値1ｱ123"},
    {"FullAlready", L"ああああｱ", "ああああｱ"},
};

class CodePageLength : public Win32Window, public ::testing::WithParamInterface<CodePageCase> {};

TEST_P(CodePageLength, DigitsStopAtNineBytes) {
  w.DoubleClick("Edit1");
  w.PasteOver("Edit1", GetParam().pasted);
  w.Type(U"123");
  EXPECT_EQ(w.Text("Edit1"), GetParam().afterTypingDigits);
}

INSTANTIATE_TEST_SUITE_P(Rows, CodePageLength, ::testing::ValuesIn(kCodePageCases), RowName());

// An input method's finished text takes the same filter as typed keys.
TEST_F(Win32Window, InputMethodTextPassesTheFilter) {
  w.DoubleClick("Edit1");
  SendMessageW(w.Control("Edit1"), EM_SETSEL, 0, -1);
  w.CommitFromInputMethod(L"５あ7ｱ8");
  EXPECT_EQ(w.Text("Edit1"), "78") << "while editing only ASCII digits go in";
  w.Click("Button6");
  w.Click("Edit3");
  w.CommitFromInputMethod(L"値😀");
  EXPECT_EQ(w.Text("Edit3"), "値😀") << "outside editing everything goes in, surrogate pairs whole";
}

TEST_F(Win32Window, OutsideEditingAnythingMayBeTyped) {
  w.Click("Edit3");
  w.Type(U"aあ");
  EXPECT_EQ(w.Text("Edit3"), "aあ");
}

TEST_F(Win32Window, ApplyReadsAndCancelDropsTheTypedCounts) {
  Record(2, 1);
  w.Click("Button8");
  w.PasteOver("Edit1", L"30");
  w.PasteOver("Edit2", L"10");
  w.Click("Button6");
  ExpectDisplay("2", "1", "66.7%");
  EXPECT_TRUE(w.Enabled("Button3")) << "Cancel gives Undo back";
  w.DoubleClick("Edit2");
  w.PasteOver("Edit1", L"30");
  w.PasteOver("Edit2", L"10");
  w.Click("Button5");
  ExpectDisplay("30", "10", "75.0%");
  EXPECT_FALSE(w.Enabled("Button3"));
  EXPECT_FALSE(w.Enabled("Button4"));
}

TEST_F(Win32Window, MnemonicsReachSuccessAndFailureUnderApplyAndCancel) {
  w.Click("Button8");
  ASSERT_TRUE(w.Shown("Button6"));
  EXPECT_EQ(w.FocusName(), "Form1") << "Edit values is off: the focus rests on the window";
  w.Key('S', {VK_MENU});
  EXPECT_EQ(w.Text("Edit1"), "1");
  w.Key('F');
  EXPECT_EQ(w.Text("Edit2"), "1");
  EXPECT_TRUE(w.Shown("Button5"));
}

// --- keyboard ------------------------------------------------------------------

struct MnemonicCase {
  const char* focus;
  WORD modifier;  // 0: the bare letter
  bool clicks;
};

const MnemonicCase kMnemonics[] = {
    {"Edit3", VK_MENU, true},       {"Edit3", 0, false},    {"Edit3", VK_CONTROL, false},
    {"Button2", VK_MENU, true},     {"Button2", 0, true},   {"Button2", VK_SHIFT, true},
    {"Button2", VK_CONTROL, false}, {"CheckBox1", 0, true},
};

TEST_F(Win32Window, MnemonicsClickAtOnceOnlyWhereTheyShould) {
  int successes = 0;
  for (const MnemonicCase& c : kMnemonics) {
    SCOPED_TRACE(std::string(c.focus) + " modifier " + std::to_string(c.modifier));
    w.Focus(c.focus);
    ASSERT_EQ(w.FocusName(), c.focus);
    if (c.modifier)
      w.Key('S', {c.modifier});
    else
      w.Key('S');
    successes += c.clicks ? 1 : 0;
    EXPECT_EQ(w.Text("Edit1"), std::to_string(successes));
    EXPECT_EQ(w.FocusName(), c.focus) << "a mnemonic does not move the focus";
  }
}

TEST_F(Win32Window, KeysReachTheWindowWhenTheFocusRestsOnIt) {
  w.Click("Button1");
  w.Click("Button3");  // Undo takes its only step and goes off under the focus
  ASSERT_EQ(w.FocusName(), "Form1");
  w.Key('Y', {VK_CONTROL});
  EXPECT_EQ(w.Text("Edit1"), "1") << "Ctrl+Y reached FormKeyDown through the window";
  w.Key('F');
  EXPECT_EQ(w.Text("Edit2"), "1") << "the bare letter clicks from the window";
  EXPECT_EQ(w.FocusName(), "Form1");
  w.Key(VK_TAB);
  EXPECT_EQ(w.FocusName(), "Edit2") << "Tab from the window starts at the first stop";
}

TEST_F(Win32Window, EnterAndSpaceClickTheFocusedButtonOnly) {
  w.Key(VK_RETURN);
  EXPECT_EQ(w.Text("Edit1"), "1");
  w.Key(VK_SPACE);
  EXPECT_EQ(w.Text("Edit1"), "2");
  w.Key(VK_RETURN, {VK_CONTROL});
  w.Key(VK_RETURN, {VK_SHIFT});
  EXPECT_EQ(w.Text("Edit1"), "2") << "Enter with modifiers";
  w.Focus("Edit3");
  w.Key(VK_RETURN);
  w.Key(VK_ESCAPE);
  ExpectDisplay("2", "0", "100.0%");
}

TEST_F(Win32Window, TabWalksTheDrawnOrderSkippingWhatIsOff) {
  const char* kWalk[] = {"Button2", "Edit1", "Edit3", "Button7", "Button8", "CheckBox1", "Edit2", "Button1"};
  for (const char* next : kWalk) {
    w.Key(VK_TAB);
    EXPECT_EQ(w.FocusName(), next);
  }
  w.Key(VK_TAB, {VK_SHIFT});
  EXPECT_EQ(w.FocusName(), "Edit2");
  w.Click("Button8");
  ASSERT_EQ(w.FocusName(), "Form1") << "Edit values went off under the focus";
  const char* kEditingWalk[] = {"Edit2",   "Button1", "Button2",   "Edit1", "Edit3",
                                "Button5", "Button6", "CheckBox1", "Edit2"};
  for (const char* next : kEditingWalk) {
    w.Key(VK_TAB);
    EXPECT_EQ(w.FocusName(), next);
  }
}

TEST_F(Win32Window, CheckBoxKeepsTheWindowOnTop) {
  RECT before;
  GetWindowRect(w.Window(), &before);
  w.Click("CheckBox1");
  EXPECT_TRUE(w.Checked());
  EXPECT_TRUE(w.OnTop());
  w.Key(VK_SPACE);
  EXPECT_FALSE(w.Checked());
  EXPECT_FALSE(w.OnTop());
  RECT after;
  GetWindowRect(w.Window(), &after);
  EXPECT_TRUE(EqualRect(&before, &after)) << "the window neither moves nor changes size";
}

// --- the icon ----------------------------------------------------------------------

// The program's 16 x 16 picture, pixel by pixel (0x00RRGGBB; kTransparent
// where it has no colour), read from its XPM source.
constexpr COLORREF kTransparent = 0xFF000000;

std::vector<COLORREF> PicturePixels() {
  int width = 0, height = 0, colours = 0, perPixel = 0;
  std::sscanf(vantrelo_icon[0], "%d %d %d %d", &width, &height, &colours, &perPixel);
  std::map<std::string, COLORREF> palette;
  for (int i = 1; i <= colours; ++i) {
    const std::string line = vantrelo_icon[i];
    const std::string value = line.substr(line.rfind(' ') + 1);
    palette[line.substr(0, static_cast<std::size_t>(perPixel))] =
        value == "None" ? kTransparent : static_cast<COLORREF>(std::stoul(value.substr(1), nullptr, 16));
  }
  std::vector<COLORREF> pixels;
  for (int y = 0; y < height; ++y) {
    const std::string row = vantrelo_icon[1 + colours + y];
    for (int x = 0; x < width; ++x)
      pixels.push_back(
          palette.at(row.substr(static_cast<std::size_t>(x * perPixel), static_cast<std::size_t>(perPixel))));
  }
  return pixels;
}

// An icon drawn at 16 x 16 over a colour the picture does not use, pixel by
// pixel (kTransparent where that colour shows through).
std::vector<COLORREF> DrawnPixels(HICON icon) {
  constexpr COLORREF kBackground = 0x00FF00FF;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = 16;
  info.bmiHeader.biHeight = -16;  // top row first
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  const HDC dc = CreateCompatibleDC(nullptr);
  const HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  const HGDIOBJ previous = SelectObject(dc, bitmap);
  auto* pixels = static_cast<DWORD*>(bits);
  std::fill(pixels, pixels + 256, kBackground);
  DrawIconEx(dc, 0, 0, icon, 16, 16, 0, nullptr, DI_NORMAL);
  GdiFlush();
  std::vector<COLORREF> drawn;
  for (int i = 0; i < 256; ++i) {
    const DWORD rgb = pixels[i] & 0xFFFFFF;
    drawn.push_back(rgb == kBackground ? kTransparent : rgb);
  }
  SelectObject(dc, previous);
  DeleteObject(bitmap);
  DeleteDC(dc);
  return drawn;
}

// The window's small icon (its caption and the task bar) is the picture
// itself; its large one exists. (That vantrelo.exe carries the icon is the
// smoke test's to check.)
TEST_F(Win32Window, WindowIconIsTheProgramsPicture) {
  const auto small = reinterpret_cast<HICON>(GetClassLongPtrW(w.Window(), GCLP_HICONSM));
  ASSERT_NE(small, nullptr);
  ICONINFO info{};
  ASSERT_TRUE(GetIconInfo(small, &info));
  BITMAP colour{};
  GetObjectW(info.hbmColor, sizeof colour, &colour);
  DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);
  EXPECT_EQ(colour.bmWidth, 16);
  EXPECT_EQ(colour.bmHeight, 16);
  EXPECT_EQ(DrawnPixels(small), PicturePixels());
  EXPECT_NE(GetClassLongPtrW(w.Window(), GCLP_HICON), 0U);
}

// --- the question and the stop box -----------------------------------------------

TEST_F(Win32Window, ResetAsksAndNoChangesNothing) {
  Record(2, 1);
  MessageBoxSeen seen;
  w.AnswerNextMessageBox("いいえ", &seen);
  w.Click("Button7");
  ASSERT_TRUE(seen.shown);
  EXPECT_EQ(seen.caption, "Vantrelo");
  EXPECT_EQ(seen.text, "値をリセットしますか？");
  EXPECT_TRUE(seen.questionIcon);
  EXPECT_EQ(seen.buttonsLeftToRight, (std::vector<std::string>{"はい(&Y)", "いいえ(&N)"}));
  EXPECT_EQ(seen.captionsClipped, std::vector<std::string>{}) << "each caption fits its button";
  ExpectDisplay("2", "1", "66.7%");
  EXPECT_EQ(GetForegroundWindow(), w.Window());
  EXPECT_EQ(w.FocusName(), "Button7") << "the focus comes back where it was";
}

TEST_F(Win32Window, ResetYesGivesTheStartDisplay) {
  Record(3, 0);
  w.Key('Z', {VK_CONTROL});
  w.AnswerNextMessageBox("はい");
  w.Click("Button7");
  ExpectDisplay("0", "0", "");
  EXPECT_FALSE(w.Enabled("Button3"));
  EXPECT_FALSE(w.Enabled("Button4"));
}

// What must not answer the question: Escape, Alt+F4 and the close box (its
// click asks the box to close as SC_CLOSE).
struct NoAnswer {
  const char* name;
  std::function<void(::HWND)> input;
};

const NoAnswer kNoAnswers[] = {
    {"Escape", [](::HWND) { win32_test::SendKeys(VK_ESCAPE, {}); }},
    {"AltF4", [](::HWND) { win32_test::SendKeys(VK_F4, {VK_MENU}); }},
    {"CloseBox", [](::HWND box) { PostMessageW(box, WM_SYSCOMMAND, SC_CLOSE, 0); }},
};

class QuestionStaysOpen : public Win32Window, public ::testing::WithParamInterface<NoAnswer> {};

TEST_P(QuestionStaysOpen, Under) {
  Record(1, 0);
  MessageBoxSeen seen;
  w.AnswerNextMessageBox("はい", &seen, GetParam().input);
  w.Focus("Button7");
  w.Key(VK_RETURN);
  ASSERT_TRUE(seen.shown);
  EXPECT_EQ(seen.buttonsLeftToRight.size(), 2u) << GetParam().name << " closed the box";
  ExpectDisplay("0", "0", "");
}

INSTANTIATE_TEST_SUITE_P(Rows, QuestionStaysOpen, ::testing::ValuesIn(kNoAnswers), RowName());

TEST_F(Win32Window, ExceptionsShowAStopBoxWithOk) {
  // A title other than the window's caption: the box must take the title.
  platform::Application->Title = "Tally";
  MessageBoxSeen seen;
  w.AnswerNextMessageBox("OK", &seen);
  platform::Application->ShowException(platform::Exception("Bad count"));
  platform::Application->Title = "Vantrelo";
  ASSERT_TRUE(seen.shown);
  EXPECT_EQ(seen.caption, "Tally");
  EXPECT_EQ(seen.text, "Bad count.");
  EXPECT_TRUE(seen.stopIcon);
  EXPECT_EQ(seen.buttonsLeftToRight, std::vector<std::string>{"OK"});
}

}  // namespace
