// How keys reach the window: mnemonics, Enter, Space and Escape on buttons,
// the Tab walk, and the focus resting on the window when its control goes.
#include <functional>
#include <string>
#include <vector>

#include "handler_steps.hpp"

namespace {

// One row puts the focus on a control, sends a single key with its modifiers and says whether that
// counts a success.
struct MnemonicCase {
  const char* name;
  const char* focus;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  // When true, the rate box must read "100.0%", the result of one success and no failure; when
  // false, it must still be empty, as nothing has been recorded.
  bool clicksSuccess;
};

// Alt+letter works from anywhere; the bare letter only where the focus does
// not take typed characters; Ctrl+letter never.
const MnemonicCase kMnemonicCases[] = {
    {"AltSOnEdit1", "Edit1", Qt::Key_S, Qt::AltModifier, true},
    {"SOnEdit1", "Edit1", Qt::Key_S, Qt::NoModifier, false},
    {"ShiftSOnEdit1", "Edit1", Qt::Key_S, Qt::ShiftModifier, false},
    {"CtrlSOnEdit1", "Edit1", Qt::Key_S, Qt::ControlModifier, false},
    {"AltSOnEdit3", "Edit3", Qt::Key_S, Qt::AltModifier, true},
    {"AltSOnButton2", "Button2", Qt::Key_S, Qt::AltModifier, true},
    {"SOnButton2", "Button2", Qt::Key_S, Qt::NoModifier, true},
    {"ShiftSOnButton2", "Button2", Qt::Key_S, Qt::ShiftModifier, true},
    {"CtrlSOnButton2", "Button2", Qt::Key_S, Qt::ControlModifier, false},
    {"AltSOnCheckBox1", "CheckBox1", Qt::Key_S, Qt::AltModifier, true},
    {"SOnCheckBox1", "CheckBox1", Qt::Key_S, Qt::NoModifier, true},
    {"ShiftSOnCheckBox1", "CheckBox1", Qt::Key_S, Qt::ShiftModifier, true},
    {"CtrlSOnCheckBox1", "CheckBox1", Qt::Key_S, Qt::ControlModifier, false},
    {"AltSOnForm1", "Form1", Qt::Key_S, Qt::AltModifier, true},
    {"SOnForm1", "Form1", Qt::Key_S, Qt::NoModifier, true},
    {"ShiftSOnForm1", "Form1", Qt::Key_S, Qt::ShiftModifier, true},
    {"CtrlSOnForm1", "Form1", Qt::Key_S, Qt::ControlModifier, false},
    {"AltXOnButton2", "Button2", Qt::Key_X, Qt::AltModifier, false},
};

class Mnemonic : public WindowTest, public ::testing::WithParamInterface<MnemonicCase> {};

TEST_P(Mnemonic, ClicksSuccessAtOnceOnlyWhereItShould) {
  const MnemonicCase& c = GetParam();
  Focus(c.focus);
  // Without this stop, a focus that failed to move would send the key to another control, and the
  // row would test a different case from the one it names.
  ASSERT_EQ(FocusName(), c.focus);
  Key(c.key, c.modifiers);
  // Checked straight after the key: the click must not be deferred.
  EXPECT_EQ(Text("Edit3"), c.clicksSuccess ? "100.0%" : "");
  // Button2 holds the focus in several rows, so a failure count still at 0 shows that the key did
  // not press the focused button instead.
  EXPECT_EQ(Text("Edit2"), "0");
  EXPECT_EQ(FocusName(), c.focus) << "a mnemonic does not move the focus";
}

INSTANTIATE_TEST_SUITE_P(Window, Mnemonic, ::testing::ValuesIn(kMnemonicCases), RowName());

// Every way the keyboard or the mouse presses Success or Failure: each press
// records once, straight away, and leaves the window ready for the next, so
// a second press records again.
struct ButtonPress {
  const char* name;
  // Takes the window as an argument because the table is built before any fixture exists; the test
  // passes itself in.
  std::function<void(WindowTest&)> press;
  // The test multiplies this by the number of presses so far, so a row with 1 expects "1" and then
  // "2".
  int successes;  // recorded by one press
  int failures;
};

// Sets the focus again before every key, so a second press does not depend on where the first one
// left it.
void FocusThenKey(WindowTest& w, const char* focus, Qt::Key key,
                  Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  w.Focus(focus);
  w.Key(key, modifiers);
}

// Rows that set no focus start from the one the window opens with. SpaceOnSuccess needs that to be
// Button1, and needs it to remain there after the first press.
const ButtonPress kButtonPresses[] = {
    {"ClickSuccess", [](WindowTest& w) { w.Click("Button1"); }, 1, 0},
    {"ClickFailure", [](WindowTest& w) { w.Click("Button2"); }, 0, 1},
    {"AltS", [](WindowTest& w) { w.Key(Qt::Key_S, Qt::AltModifier); }, 1, 0},
    {"AltF", [](WindowTest& w) { w.Key(Qt::Key_F, Qt::AltModifier); }, 0, 1},
    {"AltFFromTheSuccessBox", [](WindowTest& w) { FocusThenKey(w, "Edit1", Qt::Key_F, Qt::AltModifier); }, 0,
     1},
    {"BareFOnTheCheckBox", [](WindowTest& w) { FocusThenKey(w, "CheckBox1", Qt::Key_F); }, 0, 1},
    {"SpaceOnSuccess", [](WindowTest& w) { w.Key(Qt::Key_Space); }, 1, 0},
    {"SpaceOnFailure", [](WindowTest& w) { FocusThenKey(w, "Button2", Qt::Key_Space); }, 0, 1},
    {"EnterOnFailure", [](WindowTest& w) { FocusThenKey(w, "Button2", Qt::Key_Return); }, 0, 1},
    {"EnterKeyOnFailure", [](WindowTest& w) { FocusThenKey(w, "Button2", Qt::Key_Enter); }, 0, 1},
    // Enter clicks the focused button, not a default one; Escape clicks none.
    {"EscapeOnFailure", [](WindowTest& w) { FocusThenKey(w, "Button2", Qt::Key_Escape); }, 0, 0},
};

class PressingAButton : public WindowTest, public ::testing::WithParamInterface<ButtonPress> {};

// Googletest builds a new fixture for each row, so the counts start at 0. The second pass uses the
// same window and catches a press that works once but leaves the button or the focus unusable.
TEST_P(PressingAButton, RecordsOncePerPress) {
  const ButtonPress& row = GetParam();
  for (int presses = 1; presses <= 2; ++presses) {
    SCOPED_TRACE(presses);
    row.press(*this);
    EXPECT_EQ(Text("Edit1"), std::to_string(row.successes * presses));
    EXPECT_EQ(Text("Edit2"), std::to_string(row.failures * presses));
    // No row records both kinds, so the rate is the same after either press: 100.0% for successes,
    // 0.0% for failures, and empty for the Escape row, which records nothing.
    EXPECT_EQ(Text("Edit3"), row.successes ? "100.0%" : row.failures ? "0.0%" : "");
    // Undo becomes available with the first record, so the Escape row must leave it disabled.
    EXPECT_EQ(Enabled("Button3"), row.successes + row.failures > 0);
    EXPECT_TRUE(Window()->isVisible());
  }
}

INSTANTIATE_TEST_SUITE_P(Window, PressingAButton, ::testing::ValuesIn(kButtonPresses), RowName());

// While editing, Button5 and Button6 cover Button1 and Button2, yet the covered buttons must still
// answer their letters.
TEST_F(WindowTest, MnemonicsReachSuccessAndFailureUnderApplyAndCancel) {
  DoubleClick("Edit1");
  ASSERT_TRUE(Shown("Button5"));
  Key(Qt::Key_S, Qt::AltModifier);
  EXPECT_EQ(Text("Edit1"), "1");
  // The focus has to leave Edit1 first, because a bare F there would count as typing and not as a
  // mnemonic.
  Focus("Button6");
  Key(Qt::Key_F);
  EXPECT_EQ(Text("Edit2"), "1");
  EXPECT_TRUE(Shown("Button5")) << "the bare letter clicked Failure, not Cancel";
}

TEST_F(WindowTest, NoOtherCaptionHasAMnemonic) {
  for (Qt::Key key : {Qt::Key_Y, Qt::Key_N, Qt::Key_U, Qt::Key_R, Qt::Key_E, Qt::Key_A})
    Key(key, Qt::AltModifier);
  // Checked once after all six keys: editing has not started, nothing has been recorded and the
  // check box is still clear.
  EXPECT_FALSE(Shown("Button5"));
  EXPECT_EQ(Text("Edit3"), "");
  EXPECT_FALSE(CheckBox()->isChecked());
}

// Enter clicks the focused button only when no modifier is held; the
// keypad's Enter counts as Enter.
struct EnterCase {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  // When true, the focused Button2 records one failure; when false, both counts stay at 0.
  bool clicks;
};

// Qt marks keypad keys with KeypadModifier, so that flag alone must not count as a held modifier.
// KeypadEnter therefore clicks, while ShiftKeypadEnter, with Shift added, does not.
const EnterCase kEnterCases[] = {
    {"Return", Qt::Key_Return, Qt::NoModifier, true},
    {"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier, true},
    {"ShiftReturn", Qt::Key_Return, Qt::ShiftModifier, false},
    {"ShiftKeypadEnter", Qt::Key_Enter, Qt::ShiftModifier | Qt::KeypadModifier, false},
    {"CtrlReturn", Qt::Key_Return, Qt::ControlModifier, false},
    {"AltReturn", Qt::Key_Return, Qt::AltModifier, false},
    {"CtrlKeypadEnter", Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier, false},
};

class EnterOnAButton : public WindowTest, public ::testing::WithParamInterface<EnterCase> {};

TEST_P(EnterOnAButton, ClicksOnlyWithoutModifiers) {
  Focus("Button2");
  Key(GetParam().key, GetParam().modifiers);
  EXPECT_EQ(Text("Edit2"), GetParam().clicks ? "1" : "0");
  EXPECT_EQ(Text("Edit1"), "0");
  EXPECT_EQ(FocusName(), "Button2");
}

INSTANTIATE_TEST_SUITE_P(Window, EnterOnAButton, ::testing::ValuesIn(kEnterCases), RowName());

TEST_F(WindowTest, EnterInABoxClicksNothing) {
  Focus("Edit1");
  Key(Qt::Key_Return);
  // An empty rate covers both buttons at once, since a success or a failure would have filled it.
  EXPECT_EQ(Text("Edit3"), "");
}

TEST_F(WindowTest, FocusRestsOnTheWindowWhenItsButtonIsDisabled) {
  Click("Button1");
  Click("Button3");  // the last undo disables Undo, which had the focus
  ASSERT_FALSE(Enabled("Button3"));
  EXPECT_EQ(FocusName(), "Form1");

  // Keys now reach the window's own key-down handler.
  Key(Qt::Key_S);
  // The second S shows that the focus still rests on the window after a record, so bare letters go
  // on working: the count goes from 0 to 2, then undo gives 1 and redo 2.
  Key(Qt::Key_S);
  EXPECT_EQ(Text("Edit1"), "2");
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Text("Edit1"), "1");
  Key(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Text("Edit1"), "2");
}

// Starting from the button takes the focus off it, unlike a double-click on Edit1, which leaves
// the focus in that box.
TEST_F(WindowTest, FocusRestsOnTheWindowWhenEditValuesStartsEditing) {
  Click("Button8");
  ASSERT_TRUE(Shown("Button5"));
  EXPECT_EQ(FocusName(), "Form1");
}

TEST_F(WindowTest, FocusRestsOnTheWindowWhenApplyHides) {
  DoubleClick("Edit1");
  Click("Button5");
  ASSERT_FALSE(Shown("Button5"));
  EXPECT_EQ(FocusName(), "Form1");
}

// Notes the focus after each key and not before the first, so the starting control appears only if
// the walk comes back to it. The result has one name per step.
std::vector<std::string> Walk(WindowTest& test, void (WindowTest::*press)(Qt::Key, Qt::KeyboardModifiers),
                              Qt::Key key, Qt::KeyboardModifiers modifiers, int steps,
                              std::string (WindowTest::*focus)() const) {
  std::vector<std::string> seen;
  for (int i = 0; i < steps; ++i) {
    (test.*press)(key, modifiers);
    seen.push_back((test.*focus)());
  }
  return seen;
}

class TabWalk : public WindowTest {
 protected:
  // Qt reports Shift+Tab as Key_Backtab with Shift held, so going backwards changes both the key
  // and the modifier.
  std::vector<std::string> Tabs(int steps, bool backwards = false) {
    return Walk(*this, &WindowTest::Key, backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                backwards ? Qt::ShiftModifier : Qt::NoModifier, steps, &WindowTest::FocusName);
  }
};

using Names = std::vector<std::string>;

// Eight steps make a full circle from Button1 back to itself. Undo and Redo are disabled and
// Button5 and Button6 hidden, so none of them appears.
TEST_F(TabWalk, SkipsDisabledAndHiddenControls) {
  EXPECT_EQ(Tabs(8),
            (Names{"Button2", "Edit1", "Edit3", "Button7", "Button8", "CheckBox1", "Edit2", "Button1"}));
}

// Alt+S leaves the focus on Button1, so the walk starts where the previous one did; Button3 joins
// after Edit3 and the circle takes nine steps.
TEST_F(TabWalk, StopsOnUndoOnceItIsEnabled) {
  Key(Qt::Key_S, Qt::AltModifier);
  EXPECT_EQ(Tabs(9), (Names{"Button2", "Edit1", "Edit3", "Button3", "Button7", "Button8", "CheckBox1",
                            "Edit2", "Button1"}));
}

// The circle starts and ends at Edit1, which the double-click focused. Button5 and Button6 take
// the place of Button7 and Button8, while the covered Button1 and Button2 remain stops.
TEST_F(TabWalk, WhileEditingStopsOnCoveredButtonsToo) {
  DoubleClick("Edit1");
  ASSERT_EQ(FocusName(), "Edit1");
  EXPECT_EQ(Tabs(8),
            (Names{"Edit3", "Button5", "Button6", "CheckBox1", "Edit2", "Button1", "Button2", "Edit1"}));
}

TEST_F(TabWalk, BackwardsIsTheReverseOrder) {
  EXPECT_EQ(Tabs(8, true),
            (Names{"Edit2", "CheckBox1", "Button8", "Button7", "Edit3", "Edit1", "Button2", "Button1"}));
}

// With no control focused, Tab goes to the head of the order, Edit2. The other walks start further
// along and reach Edit2 by wrapping round after CheckBox1.
TEST_F(TabWalk, FromTheWindowStartsAtTheFirstStop) {
  Click("Button8");
  ASSERT_EQ(FocusName(), "Form1");
  EXPECT_EQ(Tabs(1), (Names{"Edit2"}));
}

}  // namespace
