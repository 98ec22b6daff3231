// The classic form's rules that both backends ask: where Tab goes and which
// button a key clicks by its mnemonic. The controls are the window's own, in
// creation order, in the states its handlers put them in: at start, while
// editing (Apply and Cancel shown over Success and Failure) and in the error
// state. No toolkit is involved, so every row states the rule alone.
#include "platform/form_rules.hpp"

#include <array>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "table_rows.hpp"

namespace {

using platform::ControlFacts;
using platform::TShiftState;

// The window's controls in creation order (later ones lie above earlier ones).
enum Control : std::size_t {
  // The values double as indexes into Window and kNames, so the first must be 0.
  Label1,
  Edit2,
  Button1,
  Button2,
  Edit1,
  Edit3,
  Button3,
  Button4,
  Button7,
  Button8,
  Button5,
  Button6,
  CheckBox1,
  // Stays last: counting up from 0, it comes to 13, the number of controls and the size of Window.
  kControlCount
};
// Indexed by Control, so the order must match the enumeration; a control added there needs its
// name at the same place here.
constexpr const char* kNames[] = {"Label1",  "Edit2",   "Button1",  "Button2", "Edit1",
                                  "Edit3",   "Button3", "Button4",  "Button7", "Button8",
                                  "Button5", "Button6", "CheckBox1"};

// NothingEnabled is there for the one Tab row in which no control can take the focus.
enum class Mode { Start, Editing, Error, NothingEnabled };

using Window = std::array<ControlFacts, kControlCount>;

// Builds the starting state first and lets the mode change only what differs from it. Facts not
// set here keep the defaults of ControlFacts, so a changed default changes the rows' results.
Window WindowIn(Mode mode) {
  // Marks a control where a bare letter is text to be typed, so that it does not act as a mnemonic
  // there.
  const ControlFacts edit{.takesTypedCharacters = true};
  Window w{};
  w[Label1] = {.visible = false};
  w[Edit2] = edit;
  for (Control button : {Button1, Button2, Button3, Button4, Button7, Button8, Button5, Button6})
    w[button].pushButton = true;
  // Mnemonics are held as capital letters, the form in which the rows below give the key. No other
  // button gets one.
  w[Button1].mnemonic = 'S';
  w[Button2].mnemonic = 'F';
  w[Edit1] = edit;
  w[Edit3] = edit;
  w[Button3].enabled = false;
  w[Button4].enabled = false;
  w[Button5].visible = false;
  w[Button6].visible = false;
  // Starts after Label1, which keeps its default tab order. Edit2, at index 1, gets 0, and
  // CheckBox1, at index 12, gets 11. Hidden and disabled controls keep their numbers, so Tab has
  // to step over them.
  for (std::size_t at = Edit2; at < kControlCount; ++at) w[at].tabOrder = static_cast<int>(at) - 1;
  switch (mode) {
    case Mode::Start: break;
    case Mode::Editing:
      // Button1 and Button2 are left visible and enabled beneath the two buttons shown here, which
      // is why Tab and their letters still reach them while editing.
      for (Control shown : {Label1, Button5, Button6}) w[shown].visible = true;
      for (Control off : {Button3, Button4, Button7, Button8}) w[off].enabled = false;
      break;
    case Mode::Error:
      // Button4 is already disabled from the start, and Button5 and Button6 are still hidden. That
      // leaves Edit3, Button7 and CheckBox1 as the places where Tab can stop.
      for (Control off : {Edit1, Edit2, Button1, Button2, Button3, Button8}) w[off].enabled = false;
      break;
    case Mode::NothingEnabled:
      for (ControlFacts& control : w) control.enabled = false;
      break;
  }
  return w;
}

// Both sides of a comparison go through this, so a failure reads as control names instead of bare
// indexes. A value passed in must be below kControlCount.
std::string NameOf(std::optional<std::size_t> control) { return control ? kNames[*control] : "the window"; }

// No control at all. As a starting point it means that the window itself has the focus; as an
// expected click it means that no button answers.
constexpr std::optional<std::size_t> kWindow = std::nullopt;

// --- Tab ---------------------------------------------------------------------

struct TabCase {
  const char* name;
  Mode mode;
  // The control that has the focus before the key. It need not be one that Tab could stop at: one
  // row starts from a disabled Button7.
  std::optional<std::size_t> from;
  bool forward;
  std::optional<std::size_t> to;
};

// For example, OverDisabledUndoAndRedo leaves Edit3 at tab order 4, passes Button3 at 5 and
// Button4 at 6, both disabled, and stops at Button7 at 7.
const TabCase kTabs[] = {
    {"FromTheWindowToTheFirstStop", Mode::Start, kWindow, true, Edit2},
    {"BackFromTheWindowToTheLastStop", Mode::Start, kWindow, false, CheckBox1},
    {"InTabOrderNotCreationOrder", Mode::Start, Edit2, true, Button1},
    {"FromTheSuccessBoxToTheRateBox", Mode::Start, Edit1, true, Edit3},
    {"OverDisabledUndoAndRedo", Mode::Start, Edit3, true, Button7},
    {"BackOverDisabledUndoAndRedo", Mode::Start, Button7, false, Edit3},
    {"OverHiddenApplyAndCancel", Mode::Start, Button8, true, CheckBox1},
    {"RoundPastTheEnd", Mode::Start, CheckBox1, true, Edit2},
    {"BackRoundPastTheStart", Mode::Start, Edit2, false, CheckBox1},
    {"OntoCoveredSuccessWhileEditing", Mode::Editing, Edit2, true, Button1},
    {"OntoCoveredFailureWhileEditing", Mode::Editing, Button1, true, Button2},
    {"OntoApplyWhileEditing", Mode::Editing, Edit3, true, Button5},
    {"FromApplyToCancel", Mode::Editing, Button5, true, Button6},
    {"BackFromTheCheckBoxToCancel", Mode::Editing, CheckBox1, false, Button6},
    {"OverTheDisabledBoxesAndButtonsInTheErrorState", Mode::Error, kWindow, true, Edit3},
    {"BackOverTheDisabledInTheErrorState", Mode::Error, Edit3, false, CheckBox1},
    {"ToTheWindowWhenNothingCanTakeTheFocus", Mode::NothingEnabled, Button7, true, kWindow},
    {"NeverOntoTheLabel", Mode::Editing, kWindow, false, CheckBox1},
};

class TabWalk : public ::testing::TestWithParam<TabCase> {};

// The window is built anew for each row, so no row depends on another's changes.
TEST_P(TabWalk, StopsWhereTheClassicFormDoes) {
  const TabCase& row = GetParam();
  const Window window = WindowIn(row.mode);
  EXPECT_EQ(NameOf(platform::NextTabStop(window, row.from, row.forward)), NameOf(row.to));
}

INSTANTIATE_TEST_SUITE_P(Window, TabWalk, ::testing::ValuesIn(kTabs), RowName());

// The rows above test single steps; this feeds each answer back in as the next start, so a loop
// between two controls or a skipped stop shows up.
TEST(TabWalk, VisitsEveryStopOnceInTheDesignedOrder) {
  const Window window = WindowIn(Mode::Editing);
  std::string walked;
  std::optional<std::size_t> at = kWindow;
  // Editing has eight stops, so ten steps go once round and two further, which also proves that
  // the walk wraps to its beginning without pausing on the window.
  for (int step = 0; step < 10; ++step) {
    at = platform::NextTabStop(window, at, true);
    walked += NameOf(at) + " ";
  }
  EXPECT_EQ(walked, "Edit2 Button1 Button2 Edit1 Edit3 Button5 Button6 CheckBox1 Edit2 Button1 ");
}

// --- Mnemonics ----------------------------------------------------------------

struct MnemonicCase {
  const char* name;
  Mode mode;
  std::optional<std::size_t> focus;
  // The key, not the character typed: the letter is a capital here with or without Shift, as the
  // 'S' and 'F' rows on buttons show.
  platform::WORD key;
  TShiftState shift;
  std::optional<std::size_t> clicks;
};

// With Alt a letter answers wherever the focus is, edit boxes included. Without it the letter
// answers only where it would not be typed. Ctrl rules a click out, even together with Alt. A
// disabled button does not answer in either way.
const MnemonicCase kMnemonics[] = {
    {"AltLetterFromAnEditBox", Mode::Start, Edit1, 'S', {platform::ssAlt}, Button1},
    {"AltLetterFromTheWindow", Mode::Start, kWindow, 'F', {platform::ssAlt}, Button2},
    {"BareLetterInAnEditBoxIsTyped", Mode::Start, Edit2, 'S', {}, kWindow},
    {"BareLetterInTheRateBoxIsTyped", Mode::Start, Edit3, 'F', {}, kWindow},
    {"BareLetterOnAButton", Mode::Start, Button7, 'S', {}, Button1},
    {"UpperCaseLetterOnAButton", Mode::Start, Button8, 'F', {platform::ssShift}, Button2},
    {"BareLetterOnTheCheckBox", Mode::Start, CheckBox1, 'F', {}, Button2},
    {"BareLetterOnTheWindow", Mode::Start, kWindow, 'S', {}, Button1},
    {"CtrlLetterNever", Mode::Start, Button1, 'S', {platform::ssCtrl}, kWindow},
    {"CtrlAltLetterNever", Mode::Start, Edit1, 'S', {platform::ssCtrl, platform::ssAlt}, kWindow},
    {"LetterNoCaptionMarks", Mode::Start, kWindow, 'X', {platform::ssAlt}, kWindow},
    {"CoveredSuccessStillAnswersWhileEditing", Mode::Editing, Edit1, 'S', {platform::ssAlt}, Button1},
    {"BareLetterOnCoveringApply", Mode::Editing, Button5, 'F', {}, Button2},
    {"DisabledSuccessDoesNotAnswer", Mode::Error, kWindow, 'S', {platform::ssAlt}, kWindow},
    {"DisabledFailureDoesNotAnswerTheBareLetter", Mode::Error, Button7, 'F', {}, kWindow},
};

class MnemonicKey : public ::testing::TestWithParam<MnemonicCase> {};

TEST_P(MnemonicKey, ClicksTheButtonTheClassicFormWould) {
  const MnemonicCase& row = GetParam();
  const Window window = WindowIn(row.mode);
  EXPECT_EQ(NameOf(platform::MnemonicTarget(window, row.focus, row.key, row.shift)), NameOf(row.clicks));
}

INSTANTIATE_TEST_SUITE_P(Window, MnemonicKey, ::testing::ValuesIn(kMnemonics), RowName());

TEST(MnemonicKey, AHiddenButtonDoesNotAnswerButOneWithTheSameLetterDoes) {
  // Two buttons are given the same letter, so that visibility alone decides which of them may
  // answer.
  Window window = WindowIn(Mode::Start);
  window[Button5].mnemonic = 'S';  // hidden, and created after Success
  // With Button1 hidden as well, neither holder of the letter can be seen, and the first call must
  // find nothing.
  window[Button1].visible = false;
  EXPECT_EQ(NameOf(platform::MnemonicTarget(window, kWindow, 'S', {platform::ssAlt})), NameOf(kWindow));
  // The only change between the two calls, so the new answer can come from nothing else.
  window[Button5].visible = true;
  EXPECT_EQ(NameOf(platform::MnemonicTarget(window, kWindow, 'S', {platform::ssAlt})), NameOf(Button5));
}

// --- Enter ----------------------------------------------------------------------

struct EnterCase {
  const char* name;
  std::optional<std::size_t> focus;
  platform::WORD key;
  TShiftState shift;
  bool clicks;
};

// Enter clicks only with no modifier held and the focus on a push button. On the window it does
// nothing, as there is no default button to fall back on.
const EnterCase kEnters[] = {
    {"OnAButton", Button7, platform::VK_RETURN, {}, true},
    {"OnCoveredSuccess", Button1, platform::VK_RETURN, {}, true},
    {"WithShift", Button7, platform::VK_RETURN, {platform::ssShift}, false},
    {"WithCtrl", Button7, platform::VK_RETURN, {platform::ssCtrl}, false},
    {"WithAlt", Button7, platform::VK_RETURN, {platform::ssAlt}, false},
    {"InAnEditBox", Edit1, platform::VK_RETURN, {}, false},
    {"OnTheCheckBox", CheckBox1, platform::VK_RETURN, {}, false},
    {"OnTheWindowNoButtonIsTheDefault", kWindow, platform::VK_RETURN, {}, false},
    {"AnotherKeyOnAButton", Button7, platform::VK_ESCAPE, {}, false},
};

class EnterKey : public ::testing::TestWithParam<EnterCase> {};

TEST_P(EnterKey, ClicksOnlyTheFocusedPushButton) {
  const EnterCase& row = GetParam();
  // Every row uses the editing state, because OnCoveredSuccess needs Button1 to lie under a button
  // that is shown.
  EXPECT_EQ(platform::ClicksFocusedButton(WindowIn(Mode::Editing), row.focus, row.key, row.shift),
            row.clicks);
}

INSTANTIATE_TEST_SUITE_P(Window, EnterKey, ::testing::ValuesIn(kEnters), RowName());

struct CaptionCase {
  const char* name;
  const char* caption;
  // '\0' stands for a caption that marks no letter.
  char letter;
};

// In "A&&B&c" the doubled sign is a literal one and is passed over as a pair, so the next sign
// marks c, given back as 'C'. Reading the signs singly would wrongly mark the second one. A sign
// with nothing after it, or before a kanji, marks nothing.
const CaptionCase kCaptions[] = {
    {"Success", "成功(&S)", 'S'},     {"Failure", "失敗(&F)", 'F'}, {"NoMark", "値の編集", '\0'},
    {"LowerCase", "&apply", 'A'},     {"Digit", "&1", '1'},         {"DoubledIsLiteral", "A&&B", '\0'},
    {"AfterALiteral", "A&&B&c", 'C'}, {"AtTheEnd", "end&", '\0'},   {"BeforeKana", "&値", '\0'},
};

class CaptionMnemonic : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(CaptionMnemonic, IsTheMarkedLetter) {
  EXPECT_EQ(platform::MnemonicOf(GetParam().caption), GetParam().letter) << GetParam().caption;
}

INSTANTIATE_TEST_SUITE_P(Captions, CaptionMnemonic, ::testing::ValuesIn(kCaptions), RowName());

}  // namespace
