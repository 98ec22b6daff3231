// How keys reach the window: mnemonics, Enter, Space and Escape on buttons,
// the Tab walk, and the focus resting on the window when its control goes.
#include <functional>
#include <string>
#include <vector>

#include "window_steps.hpp"

namespace {

using namespace window_steps;  // NOLINT(google-build-using-namespace)

struct MnemonicCase {
  const char* name;
  const char* focus;
  platform::WORD key;
  platform::TShiftState modifiers;
  bool clicksSuccess;
};

// Alt+letter works from anywhere; the bare letter only where the focus does
// not take typed characters; Ctrl+letter never.
const MnemonicCase kMnemonicCases[] = {
    {"AltSOnEdit1", "Edit1", 'S', {ssAlt}, true},
    {"SOnEdit1", "Edit1", 'S', {}, false},
    {"ShiftSOnEdit1", "Edit1", 'S', {ssShift}, false},
    {"CtrlSOnEdit1", "Edit1", 'S', {ssCtrl}, false},
    {"AltSOnEdit3", "Edit3", 'S', {ssAlt}, true},
    {"SOnEdit3", "Edit3", 'S', {}, false},
    {"CtrlSOnEdit3", "Edit3", 'S', {ssCtrl}, false},
    {"AltSOnButton2", "Button2", 'S', {ssAlt}, true},
    {"SOnButton2", "Button2", 'S', {}, true},
    {"ShiftSOnButton2", "Button2", 'S', {ssShift}, true},
    {"CtrlSOnButton2", "Button2", 'S', {ssCtrl}, false},
    {"AltSOnCheckBox1", "CheckBox1", 'S', {ssAlt}, true},
    {"SOnCheckBox1", "CheckBox1", 'S', {}, true},
    {"ShiftSOnCheckBox1", "CheckBox1", 'S', {ssShift}, true},
    {"CtrlSOnCheckBox1", "CheckBox1", 'S', {ssCtrl}, false},
    {"AltSOnForm1", "Form1", 'S', {ssAlt}, true},
    {"SOnForm1", "Form1", 'S', {}, true},
    {"ShiftSOnForm1", "Form1", 'S', {ssShift}, true},
    {"CtrlSOnForm1", "Form1", 'S', {ssCtrl}, false},
    {"AltXOnButton2", "Button2", 'X', {ssAlt}, false},
};

class Mnemonic : public Window, public ::testing::WithParamInterface<MnemonicCase> {};

TEST_P(Mnemonic, ClicksSuccessAtOnceOnlyWhereItShould) {
  const MnemonicCase& c = GetParam();
  w.Focus(c.focus);
  ASSERT_EQ(w.FocusName(), c.focus);
  w.Key(c.key, c.modifiers);
  // Checked straight after the key: the click must not be deferred.
  EXPECT_EQ(w.Enabled("Button3"), c.clicksSuccess);
  if (std::string(c.focus) != "Edit3") {
    EXPECT_EQ(w.Text("Edit3"), c.clicksSuccess ? "100.0%" : "");
  }
  EXPECT_EQ(w.Text("Edit2"), "0");
  EXPECT_EQ(w.FocusName(), c.focus) << "a mnemonic does not move the focus";
}

INSTANTIATE_TEST_SUITE_P(Window, Mnemonic, ::testing::ValuesIn(kMnemonicCases), RowName());

// Every way the keyboard or the mouse presses Success or Failure: each press
// records once, straight away, and leaves the window ready for the next, so
// a second press records again.
struct ButtonPress {
  const char* name;
  std::function<void(WindowDriver&)> press;
  int successes;  // recorded by one press
  int failures;
};

void FocusThenKey(WindowDriver& w, const char* focus, platform::WORD key,
                  platform::TShiftState modifiers = {}) {
  w.Focus(focus);
  w.Key(key, modifiers);
}

const ButtonPress kButtonPresses[] = {
    {"ClickSuccess", [](WindowDriver& w) { w.Click("Button1"); }, 1, 0},
    {"ClickFailure", [](WindowDriver& w) { w.Click("Button2"); }, 0, 1},
    {"AltS", [](WindowDriver& w) { w.Key('S', {ssAlt}); }, 1, 0},
    {"AltF", [](WindowDriver& w) { w.Key('F', {ssAlt}); }, 0, 1},
    {"AltFFromTheSuccessBox", [](WindowDriver& w) { FocusThenKey(w, "Edit1", 'F', {ssAlt}); }, 0, 1},
    {"BareFOnTheCheckBox", [](WindowDriver& w) { FocusThenKey(w, "CheckBox1", 'F'); }, 0, 1},
    {"SpaceOnSuccess", [](WindowDriver& w) { w.Key(platform::VK_SPACE); }, 1, 0},
    {"SpaceOnFailure", [](WindowDriver& w) { FocusThenKey(w, "Button2", platform::VK_SPACE); }, 0, 1},
    {"EnterOnFailure", [](WindowDriver& w) { FocusThenKey(w, "Button2", platform::VK_RETURN); }, 0, 1},
    {"EnterKeyOnFailure", [](WindowDriver& w) { FocusThenKey(w, "Button2", behaviour::kKeypadEnterKey); }, 0,
     1},
    // Enter clicks the focused button, not a default one; Escape clicks none.
    {"EscapeOnFailure", [](WindowDriver& w) { FocusThenKey(w, "Button2", platform::VK_ESCAPE); }, 0, 0},
};

class PressingAButton : public Window, public ::testing::WithParamInterface<ButtonPress> {};

TEST_P(PressingAButton, RecordsOncePerPress) {
  const ButtonPress& row = GetParam();
  for (int presses = 1; presses <= 2; ++presses) {
    SCOPED_TRACE(presses);
    row.press(w);
    EXPECT_EQ(w.Text("Edit1"), std::to_string(row.successes * presses));
    EXPECT_EQ(w.Text("Edit2"), std::to_string(row.failures * presses));
    EXPECT_EQ(w.Text("Edit3"), row.successes ? "100.0%" : row.failures ? "0.0%" : "");
    EXPECT_EQ(w.Enabled("Button3"), row.successes + row.failures > 0);
    EXPECT_TRUE(w.Shown("Form1"));
  }
}

INSTANTIATE_TEST_SUITE_P(Window, PressingAButton, ::testing::ValuesIn(kButtonPresses), RowName());

TEST_F(Window, MnemonicsReachSuccessAndFailureUnderApplyAndCancel) {
  w.DoubleClick("Edit1");
  ASSERT_TRUE(w.Shown("Button5"));
  w.Key('S', {ssAlt});
  EXPECT_EQ(w.Text("Edit1"), "1");
  w.Focus("Button6");
  w.Key('F');
  EXPECT_EQ(w.Text("Edit2"), "1");
  EXPECT_TRUE(w.Shown("Button5")) << "the bare letter clicked Failure, not Cancel";
}

// Edit values leaves the focus on the window, where the bare letters work.
TEST_F(Window, BareLettersFromTheWindowWhileEditing) {
  w.Click("Button8");
  ASSERT_TRUE(w.Shown("Button6"));
  ASSERT_EQ(w.FocusName(), "Form1");
  w.Key('S');
  EXPECT_EQ(w.Text("Edit1"), "1");
  w.Key('F');
  EXPECT_EQ(w.Text("Edit2"), "1");
  EXPECT_TRUE(w.Shown("Button5"));
}

TEST_F(Window, NoOtherCaptionHasAMnemonic) {
  for (const char letter : std::string("YNUREA")) w.Key(static_cast<platform::WORD>(letter), {ssAlt});
  EXPECT_FALSE(w.Shown("Button5"));
  EXPECT_EQ(w.Text("Edit3"), "");
  EXPECT_FALSE(w.Checked());
}

// Enter clicks the focused button only when no modifier is held; the
// keypad's Enter counts as Enter.
struct EnterCase {
  const char* name;
  platform::WORD key;
  platform::TShiftState modifiers;
  bool clicks;
};

const EnterCase kEnterCases[] = {
    {"Return", platform::VK_RETURN, {}, true},
    {"KeypadEnter", behaviour::kKeypadEnterKey, {}, true},
    {"ShiftReturn", platform::VK_RETURN, {ssShift}, false},
    {"ShiftKeypadEnter", behaviour::kKeypadEnterKey, {ssShift}, false},
    {"CtrlReturn", platform::VK_RETURN, {ssCtrl}, false},
    {"AltReturn", platform::VK_RETURN, {ssAlt}, false},
    {"CtrlKeypadEnter", behaviour::kKeypadEnterKey, {ssCtrl}, false},
};

class EnterOnAButton : public Window, public ::testing::WithParamInterface<EnterCase> {};

TEST_P(EnterOnAButton, ClicksOnlyWithoutModifiers) {
  w.Focus("Button2");
  w.Key(GetParam().key, GetParam().modifiers);
  EXPECT_EQ(w.Text("Edit2"), GetParam().clicks ? "1" : "0");
  EXPECT_EQ(w.Text("Edit1"), "0");
  EXPECT_EQ(w.FocusName(), "Button2");
}

INSTANTIATE_TEST_SUITE_P(Window, EnterOnAButton, ::testing::ValuesIn(kEnterCases), RowName());

TEST_F(Window, EnterAndEscapeInABoxClickNothing) {
  for (const char* box : {"Edit1", "Edit3"}) {
    w.Focus(box);
    w.Key(platform::VK_RETURN);
    w.Key(platform::VK_ESCAPE);
  }
  EXPECT_EQ(w.Text("Edit1"), "0");
  EXPECT_EQ(w.Text("Edit2"), "0");
  EXPECT_EQ(w.Text("Edit3"), "");
}

TEST_F(Window, FocusRestsOnTheWindowWhenItsButtonIsDisabled) {
  w.Click("Button1");
  w.Click("Button3");  // the last undo disables Undo, which had the focus
  ASSERT_FALSE(w.Enabled("Button3"));
  EXPECT_EQ(w.FocusName(), "Form1");

  // Keys now reach the window's own key-down handler.
  w.Key('S');
  w.Key('S');
  EXPECT_EQ(w.Text("Edit1"), "2");
  w.Key('Z', {ssCtrl});
  EXPECT_EQ(w.Text("Edit1"), "1");
  w.Key('Y', {ssCtrl});
  EXPECT_EQ(w.Text("Edit1"), "2");
}

TEST_F(Window, FocusRestsOnTheWindowWhenEditValuesStartsEditing) {
  w.Click("Button8");
  ASSERT_TRUE(w.Shown("Button5"));
  EXPECT_EQ(w.FocusName(), "Form1");
}

TEST_F(Window, FocusRestsOnTheWindowWhenApplyHides) {
  w.DoubleClick("Edit1");
  w.Click("Button5");
  ASSERT_FALSE(w.Shown("Button5"));
  EXPECT_EQ(w.FocusName(), "Form1");
}

class TabWalk : public Window {
 protected:
  // Where the focus goes at each of `steps` presses of Tab (Shift+Tab backwards).
  std::vector<std::string> Tabs(int steps, bool backwards = false) {
    std::vector<std::string> seen;
    for (int i = 0; i < steps; ++i) {
      w.Key(platform::VK_TAB, backwards ? TShiftState{ssShift} : TShiftState{});
      seen.push_back(w.FocusName());
    }
    return seen;
  }
};

using Names = std::vector<std::string>;

TEST_F(TabWalk, SkipsDisabledAndHiddenControls) {
  EXPECT_EQ(Tabs(8),
            (Names{"Button2", "Edit1", "Edit3", "Button7", "Button8", "CheckBox1", "Edit2", "Button1"}));
}

TEST_F(TabWalk, StopsOnUndoOnceItIsEnabled) {
  w.Key('S', {ssAlt});
  EXPECT_EQ(Tabs(9), (Names{"Button2", "Edit1", "Edit3", "Button3", "Button7", "Button8", "CheckBox1",
                            "Edit2", "Button1"}));
}

TEST_F(TabWalk, WhileEditingStopsOnCoveredButtonsToo) {
  w.DoubleClick("Edit1");
  ASSERT_EQ(w.FocusName(), "Edit1");
  EXPECT_EQ(Tabs(8),
            (Names{"Edit3", "Button5", "Button6", "CheckBox1", "Edit2", "Button1", "Button2", "Edit1"}));
}

TEST_F(TabWalk, BackwardsIsTheReverseOrder) {
  EXPECT_EQ(Tabs(8, true),
            (Names{"Edit2", "CheckBox1", "Button8", "Button7", "Edit3", "Edit1", "Button2", "Button1"}));
}

TEST_F(TabWalk, FromTheWindowStartsAtTheFirstStop) {
  w.Click("Button8");
  ASSERT_EQ(w.FocusName(), "Form1");
  EXPECT_EQ(Tabs(1), (Names{"Edit2"}));
}

// The check box keeps the window above others, by a click or by Space.
TEST_F(Window, CheckBoxKeepsTheWindowOnTop) {
  w.Click("CheckBox1");
  EXPECT_TRUE(w.Checked());
  EXPECT_TRUE(w.OnTop());
  ASSERT_EQ(w.FocusName(), "CheckBox1");
  w.Key(platform::VK_SPACE);
  EXPECT_FALSE(w.Checked());
  EXPECT_FALSE(w.OnTop());
  w.Key(platform::VK_SPACE);
  EXPECT_TRUE(w.OnTop());
}

}  // namespace
