// How keys reach the window: mnemonics, Enter, Space and Escape on buttons,
// the Tab walk, and the focus resting on the window when its control goes.
#include <vector>

#include "handler_steps.hpp"  // table rows print as their names

namespace {

struct MnemonicCase {
  const char* focus;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  bool clicksSuccess;
};

// Alt+letter works from anywhere; the bare letter only where the focus does
// not take typed characters; Ctrl+letter never.
const MnemonicCase kMnemonicCases[] = {
    {"Edit1", Qt::Key_S, Qt::AltModifier, true},          {"Edit1", Qt::Key_S, Qt::NoModifier, false},
    {"Edit1", Qt::Key_S, Qt::ShiftModifier, false},       {"Edit1", Qt::Key_S, Qt::ControlModifier, false},
    {"Edit3", Qt::Key_S, Qt::AltModifier, true},          {"Button2", Qt::Key_S, Qt::AltModifier, true},
    {"Button2", Qt::Key_S, Qt::NoModifier, true},         {"Button2", Qt::Key_S, Qt::ShiftModifier, true},
    {"Button2", Qt::Key_S, Qt::ControlModifier, false},   {"CheckBox1", Qt::Key_S, Qt::AltModifier, true},
    {"CheckBox1", Qt::Key_S, Qt::NoModifier, true},       {"CheckBox1", Qt::Key_S, Qt::ShiftModifier, true},
    {"CheckBox1", Qt::Key_S, Qt::ControlModifier, false}, {"Form1", Qt::Key_S, Qt::AltModifier, true},
    {"Form1", Qt::Key_S, Qt::NoModifier, true},           {"Form1", Qt::Key_S, Qt::ShiftModifier, true},
    {"Form1", Qt::Key_S, Qt::ControlModifier, false},     {"Button2", Qt::Key_X, Qt::AltModifier, false},
};

class Mnemonic : public WindowTest, public ::testing::WithParamInterface<MnemonicCase> {};

TEST_P(Mnemonic, ClicksSuccessAtOnceOnlyWhereItShould) {
  const MnemonicCase& c = GetParam();
  Focus(c.focus);
  ASSERT_EQ(FocusName(), c.focus);
  Key(c.key, c.modifiers);
  // Checked straight after the key: the click must not be deferred.
  EXPECT_EQ(Text("Edit3"), c.clicksSuccess ? "100.0%" : "");
  EXPECT_EQ(Text("Edit2"), "0");
  EXPECT_EQ(FocusName(), c.focus) << "a mnemonic does not move the focus";
}

INSTANTIATE_TEST_SUITE_P(Window, Mnemonic, ::testing::ValuesIn(kMnemonicCases));

TEST_F(WindowTest, AltFClicksFailure) {
  Key(Qt::Key_F, Qt::AltModifier);
  EXPECT_EQ(Text("Edit2"), "1");
  EXPECT_EQ(Text("Edit3"), "0.0%");
}

TEST_F(WindowTest, MnemonicsReachSuccessAndFailureUnderApplyAndCancel) {
  DoubleClick("Edit1");
  ASSERT_TRUE(Shown("Button5"));
  Key(Qt::Key_S, Qt::AltModifier);
  EXPECT_EQ(Text("Edit1"), "1");
  Focus("Button6");
  Key(Qt::Key_F);
  EXPECT_EQ(Text("Edit2"), "1");
  EXPECT_TRUE(Shown("Button5")) << "the bare letter clicked Failure, not Cancel";
}

TEST_F(WindowTest, NoOtherCaptionHasAMnemonic) {
  for (Qt::Key key : {Qt::Key_Y, Qt::Key_N, Qt::Key_U, Qt::Key_R, Qt::Key_E, Qt::Key_A})
    Key(key, Qt::AltModifier);
  EXPECT_FALSE(Shown("Button5"));
  EXPECT_EQ(Text("Edit3"), "");
  EXPECT_FALSE(CheckBox()->isChecked());
}

TEST_F(WindowTest, EnterAndSpaceClickTheFocusedButtonEscapeDoesNothing) {
  Focus("Button2");
  Key(Qt::Key_Return);
  EXPECT_EQ(Text("Edit2"), "1");
  Key(Qt::Key_Enter);
  EXPECT_EQ(Text("Edit2"), "2");
  Key(Qt::Key_Space);
  EXPECT_EQ(Text("Edit2"), "3");
  Key(Qt::Key_Escape);
  EXPECT_EQ(Text("Edit2"), "3");
  EXPECT_EQ(Text("Edit1"), "0") << "Enter clicks the focused button, not a default one";
  EXPECT_TRUE(Window()->isVisible());
}

// Enter clicks the focused button only when no modifier is held; the
// keypad's Enter counts as Enter.
struct EnterCase {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  bool clicks;
};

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

INSTANTIATE_TEST_SUITE_P(Window, EnterOnAButton, ::testing::ValuesIn(kEnterCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(WindowTest, EnterInABoxClicksNothing) {
  Focus("Edit1");
  Key(Qt::Key_Return);
  EXPECT_EQ(Text("Edit3"), "");
}

TEST_F(WindowTest, FocusRestsOnTheWindowWhenItsButtonIsDisabled) {
  Click("Button1");
  Click("Button3");  // the last undo disables Undo, which had the focus
  ASSERT_FALSE(Enabled("Button3"));
  EXPECT_EQ(FocusName(), "Form1");

  // Keys now reach the window's own key-down handler.
  Key(Qt::Key_S);
  Key(Qt::Key_S);
  EXPECT_EQ(Text("Edit1"), "2");
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Text("Edit1"), "1");
  Key(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Text("Edit1"), "2");
}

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
  std::vector<std::string> Tabs(int steps, bool backwards = false) {
    return Walk(*this, &WindowTest::Key, backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                backwards ? Qt::ShiftModifier : Qt::NoModifier, steps, &WindowTest::FocusName);
  }
};

using Names = std::vector<std::string>;

TEST_F(TabWalk, SkipsDisabledAndHiddenControls) {
  EXPECT_EQ(Tabs(8),
            (Names{"Button2", "Edit1", "Edit3", "Button7", "Button8", "CheckBox1", "Edit2", "Button1"}));
}

TEST_F(TabWalk, StopsOnUndoOnceItIsEnabled) {
  Key(Qt::Key_S, Qt::AltModifier);
  EXPECT_EQ(Tabs(9), (Names{"Button2", "Edit1", "Edit3", "Button3", "Button7", "Button8", "CheckBox1",
                            "Edit2", "Button1"}));
}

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

TEST_F(TabWalk, FromTheWindowStartsAtTheFirstStop) {
  Click("Button8");
  ASSERT_EQ(FocusName(), "Form1");
  EXPECT_EQ(Tabs(1), (Names{"Edit2"}));
}

}  // namespace
