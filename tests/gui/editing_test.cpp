// Editing the counts: entering the editing mode, the digit-only typing while
// it lasts (keys, control keys, input-method text), pastes past that filter,
// reading the boxes on Apply, and Cancel. The edit box's own behaviour, with
// a filter of its test's own, is in edit_box_test.
#include <functional>
#include <utility>
#include <vector>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>

#include "handler_steps.hpp"

namespace {

using handler_steps::Clicks;
using handler_steps::CtrlY;
using handler_steps::CtrlZ;
using handler_steps::kEditingYellow;
using handler_steps::kWhite;
using handler_steps::Read;

// Passes while the editing mode is on, whichever way it was entered. The checks are EXPECTs, so
// one run reports each control in the wrong state, and the streamed name tells which one it was.
void ExpectEditing(const WindowTest& w) {
  for (const char* name : {"Button5", "Button6", "Label1"}) EXPECT_TRUE(w.Shown(name)) << name;
  for (const char* name : {"Button3", "Button4", "Button7", "Button8"}) EXPECT_FALSE(w.Enabled(name)) << name;
  // Success and Failure stay usable under Apply and Cancel.
  for (const char* name : {"Button1", "Button2", "Edit1", "Edit2"}) EXPECT_TRUE(w.Enabled(name)) << name;
  // The Base colour of the palette is the background a line edit paints behind its text; yellow
  // marks the mode, and ExpectEditingEnded looks for white again.
  EXPECT_EQ(w.Edit("Edit1")->palette().color(QPalette::Base), kEditingYellow);
  EXPECT_EQ(w.Edit("Edit2")->palette().color(QPalette::Base), kEditingYellow);
}

// The counterpart of ExpectEditing for Apply and Cancel. Button3 and Button4 are left out on
// purpose: after Apply both are off, after Cancel they depend on the history, so the calling tests
// check them.
void ExpectEditingEnded(const WindowTest& w) {
  for (const char* name : {"Button5", "Button6", "Label1"}) EXPECT_FALSE(w.Shown(name)) << name;
  EXPECT_TRUE(w.Enabled("Button7"));
  EXPECT_TRUE(w.Enabled("Button8"));
  EXPECT_EQ(w.Edit("Edit1")->palette().color(QPalette::Base), kWhite);
  EXPECT_EQ(w.Edit("Edit2")->palette().color(QPalette::Base), kWhite);
}

// Puts the caret at the end of a box and empties it with backspaces.
void Clear(WindowTest& w, const char* box) {
  // Select-all would not help here, because the editing filter discards Ctrl+A. Backspace passes
  // that filter even in a full box, and it deletes to the left, so the caret has to be at the end
  // first.
  w.Focus(box);
  w.Key(Qt::Key_End);
  // The length is read once, before the first key, and one backspace is sent for each UTF-16 unit
  // of the text.
  for (auto length = w.Text(box).size(); length > 0; --length) w.Key(Qt::Key_Backspace);
  ASSERT_EQ(w.Text(box), "");
}

// Enters editing, fills both boxes and applies. The context menu cannot paste
// an empty text, so an empty box is emptied with backspaces instead.
void ApplyBoxes(WindowTest& w, const QString& successes, const QString& failures) {
  // This has to come before the filling: entering the mode writes the current counts into both
  // boxes and would overwrite anything put there earlier. While editing is already on, it shows
  // the counts again and the mode stays on.
  w.DoubleClick("Edit1");
  for (const auto& [box, text] : {std::pair{"Edit1", successes}, std::pair{"Edit2", failures}}) {
    if (text.isEmpty())
      Clear(w, box);
    else
      w.PasteWithContextMenu(box, text);
  }
  // Button5 is Apply, which reads both boxes and ends the mode.
  w.Click("Button5");
}

struct WayToEdit {
  const char* name;
  std::function<void(WindowTest&)> enter;
};

// Each row has to lead to the same state, so one test body serves all of them.
const WayToEdit kWaysToEdit[] = {
    {"DoubleClickSuccessBox", [](WindowTest& w) { w.DoubleClick("Edit1"); }},
    {"DoubleClickFailureBox", [](WindowTest& w) { w.DoubleClick("Edit2"); }},
    {"ClickEditValues", [](WindowTest& w) { w.Click("Button8"); }},
};

class EnterEditing : public WindowTest, public ::testing::WithParamInterface<WayToEdit> {};

// With Undo and Redo both on beforehand, finding Button3 and Button4 disabled in ExpectEditing is
// the effect of the editing mode and not of an empty history.
TEST_P(EnterEditing, ShowsTheEditingControlsAndTheCounts) {
  Clicks(*this, "SSFU");  // 2 / 0, with Undo and Redo on
  // Outside editing the boxes take any typing; it is never read.
  Focus("Edit1");
  // The caret goes behind the count, so that typing extends it: "2" becomes "2-x" and "0" becomes
  // "07".
  Key(Qt::Key_End);
  Type("-x");
  Focus("Edit2");
  Key(Qt::Key_End);
  Type("7");
  ASSERT_EQ(Text("Edit1"), "2-x");
  ASSERT_EQ(Text("Edit2"), "07");

  // Entering the mode must write the counts back over the stray typing. Had "07" been taken for a
  // count, the second box would show 7 and the rate would not be 100.0%.
  GetParam().enter(*this);
  ExpectEditing(*this);
  EXPECT_EQ(Text("Edit1"), "2");
  EXPECT_EQ(Text("Edit2"), "0");
  EXPECT_EQ(Text("Edit3"), "100.0%");
  EXPECT_TRUE(Enabled("CheckBox1"));
}

INSTANTIATE_TEST_SUITE_P(Handlers, EnterEditing, ::testing::ValuesIn(kWaysToEdit), RowName());

// Typed into an emptied box while editing.
struct Typing {
  // One text sent key by key, and what the digit filter leaves of it in a box that was empty
  // before.
  const char* name;
  const char* typed;  // UTF-8
  const char* shown;
};

// Literals are split where a digit follows a hex escape, since "\x912" would be read as one
// escape. In the row with s and f, letters that record a count together with Alt must do nothing
// without it. The last row catches a filter that narrows a character to one byte before testing it
// for a digit.
const Typing kTypings[] = {
    {"NineDigits", "123456789", "123456789"},
    {"TenthDigitDiscarded", "1234567890", "123456789"},
    {"Letters", "1a2B3z", "123"},
    {"MnemonicLetters", "s4f", "4"},
    {"MinusSign", "-5", "5"},
    {"PlusPointAndSpace", "+1.5 ", "15"},
    {"FullWidthDigit",
     "\xEF\xBC\x91"
     "2",
     "2"},                                      // "１2"
    {"KanaAndPercent", "\xE3\x81\x82%9", "9"},  // "あ%9"
    {"LeadingZeros", "007", "007"},
    {"MixedWithDotlessI",
     "1a-2 3.\xEF\xBC\x94\xC4\xB1"
     "5",
     "1235"},  // "1a-2 3.４ı5"; ı's low byte is '1'
};

// The parameter pairs a box with a typing. Combine crosses the two boxes with the ten typings,
// which gives twenty cases.
class KeyFilter : public WindowTest, public ::testing::WithParamInterface<std::tuple<const char*, Typing>> {};

TEST_P(KeyFilter, LetsOnlyDigitsIntoAShortBox) {
  const auto& [box, typing] = GetParam();
  DoubleClick(box);
  // The box starts as "0", which would take one of the nine places and make the ninth digit of the
  // first row disappear.
  Clear(*this, box);
  Type(QString::fromUtf8(typing.typed));
  EXPECT_EQ(Text(box), typing.shown);
  // The box name is a plain char pointer, so one side is made a std::string to compare the
  // characters and not the addresses. The box that was not typed into must still show "0".
  EXPECT_EQ(Text("Edit1"), box == std::string("Edit1") ? typing.shown : "0");
  EXPECT_EQ(Text("Edit2"), box == std::string("Edit2") ? typing.shown : "0");
  ExpectEditing(*this);
}

INSTANTIATE_TEST_SUITE_P(Handlers, KeyFilter,
                         ::testing::Combine(::testing::Values("Edit1", "Edit2"),
                                            ::testing::ValuesIn(kTypings)),
                         [](const auto& param) {
                           // The typing's name alone would occur twice, once for each box, and
                           // test names within a suite must be unique. The prefix gives names such
                           // as "Edit1NineDigits".
                           return std::string(std::get<0>(param.param)) + std::get<1>(param.param).name;
                         });

struct FullBox {
  const char* name;  // the box typed full
  const char* other;
};

class KeyFilterPerBox : public WindowTest, public ::testing::WithParamInterface<FullBox> {};

// Follows the nine-character limit through filling, deleting and refilling. Both boxes take a turn
// as the full one, so a filter that measured a fixed box would fail in one of the two cases.
TEST_P(KeyFilterPerBox, BackspaceWorksInAFullBoxAndEachBoxCountsItsOwnText) {
  const char* full = GetParam().name;
  const char* other = GetParam().other;
  DoubleClick(full);
  Clear(*this, full);
  Type("123456789");
  Type("0");
  ASSERT_EQ(Text(full), "123456789");
  Key(Qt::Key_Backspace);
  EXPECT_EQ(Text(full), "12345678");
  // After the backspace eight digits are left: the 0 fits as the ninth, and the 5 is dropped as
  // the tenth.
  Type("05");
  EXPECT_EQ(Text(full), "123456780");

  // A whole selected text still counts: typing over it is discarded.
  Key(Qt::Key_Home, Qt::ShiftModifier);
  // The filter goes by the length of the whole text and takes nothing off for the selection, so
  // the 4 is refused although it would have replaced all nine digits.
  Type("4");
  EXPECT_EQ(Text(full), "123456780");

  // The first box still holds nine digits. If its length counted here as well, neither 3 nor 4
  // would get in.
  Clear(*this, other);
  Type("34");
  EXPECT_EQ(Text(other), "34");
}

INSTANTIATE_TEST_SUITE_P(Handlers, KeyFilterPerBox,
                         ::testing::Values(FullBox{"Edit1", "Edit2"}, FullBox{"Edit2", "Edit1"}), RowName());

// Four full-width digits count as eight, so the 5 makes nine and the 6 is refused. Counted as four
// characters they would leave room for both. They have to be pasted, because the typing filter
// drops them.
TEST_F(WindowTest, DoubleByteCharactersCountTwoTowardsTheNineTypedDigits) {
  DoubleClick("Edit1");
  PasteWithContextMenu("Edit1",
                       QString::fromUtf8("\xEF\xBC\x91\xEF\xBC\x92\xEF\xBC\x93\xEF\xBC\x94"));  // １２３４
  Focus("Edit1");
  Key(Qt::Key_End);
  Type("56");
  EXPECT_EQ(Text("Edit1"),
            "\xEF\xBC\x91\xEF\xBC\x92\xEF\xBC\x93\xEF\xBC\x94"
            "5");
}

// The box's own clipboard, select-all and undo keys arrive as control
// characters and are discarded while editing.
struct ControlKeys {
  const char* name;
  // Pressed in this order, after "12" has been typed; a row may first select the text so that cut
  // or copy has something to work on.
  std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
  const char* typedAfter;
  const char* shown;
};

// The follow-up key shows what the text alone cannot. If Ctrl+A had selected "12", the digit 3
// would not end up behind it as "123", and in the last row the backspace would delete the whole
// text instead of leaving "1".
const ControlKeys kControlKeys[] = {
    {"CtrlV", {{Qt::Key_V, Qt::ControlModifier}}, "", "12"},
    {"CtrlZ", {{Qt::Key_Z, Qt::ControlModifier}}, "", "12"},
    {"CtrlAThenDigit", {{Qt::Key_A, Qt::ControlModifier}}, "3", "123"},
    {"CtrlXOnSelection", {{Qt::Key_Home, Qt::ShiftModifier}, {Qt::Key_X, Qt::ControlModifier}}, "", "12"},
    {"CtrlCOnSelection", {{Qt::Key_Home, Qt::ShiftModifier}, {Qt::Key_C, Qt::ControlModifier}}, "", "12"},
    {"CtrlBackspace", {{Qt::Key_Backspace, Qt::ControlModifier}}, "", "12"},
    {"CtrlShiftBackspace", {{Qt::Key_Backspace, Qt::ControlModifier | Qt::ShiftModifier}}, "3", "123"},
    {"CtrlAThenCtrlXThenBackspace",
     {{Qt::Key_A, Qt::ControlModifier},
      {Qt::Key_X, Qt::ControlModifier},
      {Qt::Key_Backspace, Qt::NoModifier}},
     "",
     "1"},  // backspace always works
};

class ControlKeysWhileEditing : public WindowTest, public ::testing::WithParamInterface<ControlKeys> {};

TEST_P(ControlKeysWhileEditing, AreDiscarded) {
  const ControlKeys& row = GetParam();
  DoubleClick("Edit1");
  Clear(*this, "Edit1");
  Type("12");
  // Set to a text that differs from the box, so that each key would leave a trace: a paste would
  // put 99 into the box, and a copy or cut would replace the 99 on the clipboard with "12".
  QApplication::clipboard()->setText(QStringLiteral("99"));
  for (const auto& [key, modifiers] : row.keys) Key(key, modifiers);
  Type(row.typedAfter);
  EXPECT_EQ(Text("Edit1"), row.shown);
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("99"));
}

INSTANTIATE_TEST_SUITE_P(Handlers, ControlKeysWhileEditing, ::testing::ValuesIn(kControlKeys), RowName());

// Outside editing the boxes' filter lets everything in, even the delete
// character Ctrl+Backspace types.
TEST_F(WindowTest, OutsideEditingAnythingCanBeTyped) {
  Focus("Edit1");
  Key(Qt::Key_End);
  Type("ab-");
  EXPECT_EQ(Text("Edit1"), "0ab-");
  Key(Qt::Key_Backspace, Qt::ControlModifier);
  EXPECT_EQ(Text("Edit1"), "0ab-\x7F");
}

// Sends the text as an input method does when it commits, without any preedit text. The event goes
// straight to the widget that has the focus and is handled before the call returns, so the box
// must be focused first and can be checked right after.
void CommitFromInputMethod(const QString& text) {
  QInputMethodEvent event(QString(), {});
  event.setCommitString(text);
  QApplication::sendEvent(QApplication::focusWidget(), &event);
}

// Input-method text passes the same digit filter, one character at a time,
// into the emptied success box.
struct Committed {
  const char* name;
  const char* typedFirst;
  const char* committed;  // UTF-8
  const char* shown;
};

// In the second row eight digits are already there, so the 9 of "90" fits and the 0 is one too
// many. In the third the backspace inside the committed text removes the 2 before the 3 goes in,
// which gives "13".
const Committed kCommitted[] = {
    {"FullWidthDigitsDropped", "",
     "\xEF\xBC\x91"
     "2"
     "\xEF\xBC\x93"
     "4",
     "24"},  // "１2３4"
    {"TenthDigitDropped", "12345678", "90", "123456789"},
    {"BackspaceDeletes", "12", "\b3", "13"},
};

class InputMethodWhileEditing : public WindowTest, public ::testing::WithParamInterface<Committed> {};

TEST_P(InputMethodWhileEditing, PassesTheDigitFilter) {
  const Committed& row = GetParam();
  DoubleClick("Edit1");
  // Outside editing the filter lets everything in, so the rows would mean nothing if the
  // double-click had not switched the mode on.
  ASSERT_TRUE(Shown("Label1"));
  Clear(*this, "Edit1");
  Type(row.typedFirst);
  CommitFromInputMethod(QString::fromUtf8(row.committed));
  EXPECT_EQ(Text("Edit1"), row.shown);
}

INSTANTIATE_TEST_SUITE_P(Handlers, InputMethodWhileEditing, ::testing::ValuesIn(kCommitted), RowName());

// A paste leaves the caret after the pasted text, whether the filter is the
// editing one or not. The success box starts as "0" with the caret before
// it; the context menu replaces the whole text, the keys insert at the caret.
struct PasteThenType {
  const char* name;
  bool editing;
  std::function<void(WindowTest&)> paste;  // pastes "12"
  const char* shownAfterTyping3;
};

// The typed 3 shows where the caret stands. Inserted before the "0", the paste gives "120", and
// the 3 behind the pasted text makes "1230"; a caret at the front would give "3120", one at the
// end "1203". Ctrl+V has no row for editing, since the filter discards it there.
const PasteThenType kPastesThenTyping[] = {
    {"ContextMenuWhileEditing", true, [](WindowTest& w) { w.PasteWithContextMenu("Edit1", "12"); }, "123"},
    {"ContextMenuOutsideEditing", false, [](WindowTest& w) { w.PasteWithContextMenu("Edit1", "12"); }, "123"},
    {"ShiftInsertWhileEditing", true, [](WindowTest& w) { w.Key(Qt::Key_Insert, Qt::ShiftModifier); },
     "1230"},
    {"ShiftInsertOutsideEditing", false, [](WindowTest& w) { w.Key(Qt::Key_Insert, Qt::ShiftModifier); },
     "1230"},
    {"CtrlVOutsideEditing", false, [](WindowTest& w) { w.Key(Qt::Key_V, Qt::ControlModifier); }, "1230"},
};

class CaretAfterPaste : public WindowTest, public ::testing::WithParamInterface<PasteThenType> {};

TEST_P(CaretAfterPaste, StandsAfterThePastedText) {
  const PasteThenType& row = GetParam();
  if (row.editing) DoubleClick("Edit1");
  // Label1 is shown during editing and hidden outside it, so this confirms which filter the paste
  // is about to meet.
  ASSERT_EQ(Shown("Label1"), row.editing);
  Focus("Edit1");
  Key(Qt::Key_Home);
  // For the rows that paste with keys; the context menu rows hand over their text themselves.
  QApplication::clipboard()->setText(QStringLiteral("12"));
  row.paste(*this);
  Type("3");
  EXPECT_EQ(Text("Edit1"), row.shownAfterTyping3);
}

INSTANTIATE_TEST_SUITE_P(Handlers, CaretAfterPaste, ::testing::ValuesIn(kPastesThenTyping), RowName());

// The counterpart of the typed rows, where letters, signs and spaces are dropped: pasted, they
// stay in the box as they are, and Apply has to make a number of them.
TEST_F(WindowTest, ContextMenuPasteWhileEditingIsNotFiltered) {
  DoubleClick("Edit1");
  PasteWithContextMenu("Edit1", QStringLiteral("  +00012abc"));
  EXPECT_EQ(Text("Edit1"), "  +00012abc");
}

// Pasted texts, which the key filter never sees, applied over 3 successes and
// 5 failures.
struct Applied {
  const char* name;
  const char* successBox;  // UTF-8
  const char* failureBox;
  const char* successes;
  const char* failures;
  const char* rate;
  int points;
};

// Reading skips leading blanks, takes one sign and stops at the first character that is not an
// ASCII digit; without any digit the count stays at 3 or 5. Values wrap at 2^32, so 4294967296
// gives 0 and -5 gives 4294967291, while a number beyond 64 bits gives 4294967295, or 0 with a
// minus. Rates round to one decimal: 12 of 17 is 70.6%. Counts adding up to 2^32, as 4294967295
// and 1 do, must still give a rate, so their sum may not wrap. Two zeros show no rate.
const Applied kApplied[] = {
    {"SpacesPlusZerosAndLetters", "  +00012abc", "5", "12", "5", "70.6%", 18},
    {"TwoToTheThirtySecondWraps", "4294967296", "007", "0", "7", "0.0%", 18},
    {"MinusWrapsBelowZero", "-5", "abc", "4294967291", "5", "100.0%", 15},
    {"LoneMinusAndFullWidthDigits", "-", "\xEF\xBC\x91\xEF\xBC\x92", "3", "5", "37.5%", 18},
    {"TwoSignsAndFullWidthSpace", "+-5",
     "\xE3\x80\x80"
     "5",
     "3", "5", "37.5%", 18},
    {"EmptyBoxes", "", "", "3", "5", "37.5%", 18},
    {"TabAndBeyondSixtyFourBits", "\t 42", "99999999999999999999999", "42", "4294967295", "0.0%", 15},
    {"NegativeBeyondSixtyFourBits", "-99999999999999999999999", "0", "0", "0", "", 18},
    {"ThirtyAndTen", "30", "10", "30", "10", "75.0%", 18},
    {"NineDigitsEach", "999999999", "999999999", "999999999", "999999999", "50.0%", 18},
    {"TenDigitSuccesses", "1000000000", "0", "1000000000", "0", "100.0%", 15},
    {"TenDigitFailures", "0", "1000000000", "0", "1000000000", "0.0%", 15},
    {"LargestAndOne", "4294967295", "1", "4294967295", "1", "100.0%", 15},
    {"OneAndLargest", "1", "4294967295", "1", "4294967295", "0.0%", 15},
};

class ApplyPasted : public WindowTest, public ::testing::WithParamInterface<Applied> {};

TEST_P(ApplyPasted, ReadsEachBoxAsAnUnsignedNumber) {
  const Applied& row = GetParam();
  // Starting from counts other than zero tells a box that was not readable, which keeps its 3 or
  // 5, from one that was read as 0.
  ApplyCounts("3", "5");
  ASSERT_EQ(Text("Edit3"), "37.5%");
  ApplyBoxes(*this, QString::fromUtf8(row.successBox), QString::fromUtf8(row.failureBox));
  EXPECT_EQ(Text("Edit1"), row.successes);
  EXPECT_EQ(Text("Edit2"), row.failures);
  EXPECT_EQ(Text("Edit3"), row.rate);
  EXPECT_EQ(CountFontPoints(), row.points);
  EXPECT_EQ(Edit("Edit1")->height(), handler_steps::BoxHeightAt(row.points));
  EXPECT_EQ(Edit("Edit2")->height(), handler_steps::BoxHeightAt(row.points));
  // Applying counts, first here and then by the row, leaves neither Undo nor Redo anything to do.
  EXPECT_FALSE(Enabled("Button3"));
  EXPECT_FALSE(Enabled("Button4"));
  ExpectEditingEnded(*this);
}

INSTANTIATE_TEST_SUITE_P(Handlers, ApplyPasted, ::testing::ValuesIn(kApplied), RowName());

// The filter lets leading zeros stand while typing; they go when Apply shows the number it read. 7
// of 28 is 25.0%.
TEST_F(WindowTest, TypedCountsAreAppliedWithoutTheirLeadingZeros) {
  Click("Button8");
  Clear(*this, "Edit1");
  Type("007");
  Clear(*this, "Edit2");
  Type("0021");
  Click("Button5");
  EXPECT_EQ(Text("Edit1"), "7");
  EXPECT_EQ(Text("Edit2"), "21");
  EXPECT_EQ(Text("Edit3"), "25.0%");
}

// Each size in turn: Apply sets 15 points exactly when a count has ten digits.
TEST_F(WindowTest, ApplySetsTheFontByTheLargestCount) {
  struct Application {
    const char* successes;
    const char* failures;
    int points;
  };
  // The order matters, because an empty box keeps the count of the step before. The fourth step
  // still has 4294967295 and stays at 15 points. In the last one 12345678901 wraps to 3755744309,
  // which has ten digits again. Going back and forth between the sizes shows that the font grows
  // again too.
  const Application kApplications[] = {
      {"1000000000", "0", 15},        {"5", "6", 18},          {"0", "4294967295", 15}, {"", "", 15},
      {"999999999", "999999999", 18}, {"12345678901", "", 15},
  };
  for (const Application& step : kApplications) {
    SCOPED_TRACE(testing::Message() << step.successes << " / " << step.failures);
    ApplyBoxes(*this, step.successes, step.failures);
    EXPECT_EQ(CountFontPoints(), step.points);
    EXPECT_EQ(Edit("Edit1")->height(), handler_steps::BoxHeightAt(step.points));
    EXPECT_EQ(Edit("Edit2")->height(), handler_steps::BoxHeightAt(step.points));
  }
}

// Ten digits shrink both count boxes to the 15-point font; their tops stay,
// and the rate box keeps its size.
TEST_F(WindowTest, TenDigitsShrinkTheCountBoxesWithTheirTopsKept) {
  EXPECT_EQ(Edit("Edit1")->geometry(), QRect(0, 22, 114, 32));
  ApplyCounts(QStringLiteral("1000000000"), QStringLiteral("0"));
  ASSERT_EQ(CountFontPoints(), 15);
  // The height goes from 32 to 28 while the top stays at 22, so the boxes shrink from below.
  EXPECT_EQ(Edit("Edit1")->geometry(), QRect(0, 22, 114, 28));
  EXPECT_EQ(Edit("Edit2")->geometry(), QRect(114, 22, 114, 28));
  EXPECT_EQ(Edit("Edit3")->geometry(), QRect(10, 100, 74, 32));
}

TEST_F(WindowTest, ApplyEmptiesTheUndoHistoryButKeepsRecording) {
  // Leaves one step to undo and one to redo, so that Apply has a history to empty in both
  // directions.
  Clicks(*this, "SSFU");
  ApplyCounts("10", "20");
  EXPECT_FALSE(Enabled("Button3"));
  EXPECT_FALSE(Enabled("Button4"));
  // The shortcuts are tried as well as the buttons, since a disabled button does not prove that
  // its key does nothing.
  CtrlZ(*this);
  CtrlY(*this);
  EXPECT_EQ(Text("Edit1"), "10");
  EXPECT_EQ(Text("Edit2"), "20");

  // A new step on top of the applied counts: 11 of 31 is 35.5%, and undoing it returns to 10 of
  // 30, 33.3%. The applied counts are the floor; another Ctrl+Z does not reach the counts before
  // them.
  Click("Button1");
  EXPECT_EQ(Text("Edit1"), "11");
  EXPECT_EQ(Text("Edit3"), "35.5%");
  Click("Button3");
  EXPECT_EQ(Text("Edit1"), "10");
  EXPECT_EQ(Text("Edit3"), "33.3%");
  EXPECT_FALSE(Enabled("Button3"));
  CtrlZ(*this);
  EXPECT_EQ(Text("Edit1"), "10");
  EXPECT_EQ(Text("Edit2"), "20");
}

// Success or Failure recorded while editing (they stay usable under Apply and
// Cancel) enables Undo; Apply still leaves nothing to undo.
struct RecordWhileEditing {
  const char* name;
  std::function<void(WindowTest&)> record;
  const char* box;
  // Replaces the recorded count in the box, so that Apply reads a number other than the one just
  // recorded.
  const char* pastedBeforeApply;  // into the recorded box; nullptr for none
  const char* shownAfterApply;
  const char* rateAfterApply;
};

const RecordWhileEditing kRecordsWhileEditing[] = {
    {"AltS", [](WindowTest& w) { w.Key(Qt::Key_S, Qt::AltModifier); }, "Edit1", nullptr, "1", "100.0%"},
    {"AltF", [](WindowTest& w) { w.Key(Qt::Key_F, Qt::AltModifier); }, "Edit2", nullptr, "1", "0.0%"},
    {"AltSThenZeroApplied", [](WindowTest& w) { w.Key(Qt::Key_S, Qt::AltModifier); }, "Edit1", "0", "0", ""},
    {"BacktabOntoCoveredFailureAndSpace",
     [](WindowTest& w) {
       w.Key(Qt::Key_Tab, Qt::ShiftModifier);
       // Space presses whatever button has the focus, so the row is meaningful only if Shift+Tab
       // really arrived at Failure.
       ASSERT_EQ(w.FocusName(), "Button2");
       w.Key(Qt::Key_Space);
     },
     "Edit2", nullptr, "1", "0.0%"},
};

class RecordingWhileEditing : public WindowTest, public ::testing::WithParamInterface<RecordWhileEditing> {};

TEST_P(RecordingWhileEditing, ApplyLeavesUndoDisabled) {
  const RecordWhileEditing& row = GetParam();
  DoubleClick("Edit1");
  row.record(*this);
  ASSERT_EQ(Text(row.box), "1");
  // Entering the mode had disabled Undo, so the recording itself has switched it on again.
  EXPECT_TRUE(Enabled("Button3"));
  EXPECT_TRUE(Shown("Button5")) << "recording does not end editing";
  if (row.pastedBeforeApply) PasteWithContextMenu(row.box, row.pastedBeforeApply);

  Click("Button5");
  EXPECT_FALSE(Enabled("Button3"));
  EXPECT_FALSE(Enabled("Button4"));
  // Kept as a snapshot to compare with once each way to undo has been tried.
  const handler_steps::Display applied = Read(*this);
  EXPECT_EQ(Text(row.box), row.shownAfterApply);
  EXPECT_EQ(applied.rate, row.rateAfterApply);

  Click("Button3");
  CtrlZ(*this);
  // With the focus in the box, Ctrl+Z could also reach the box's own undo and bring back older
  // text, so it is pressed once more from here.
  Focus("Edit1");
  CtrlZ(*this);
  EXPECT_EQ(Read(*this), applied);
}

INSTANTIATE_TEST_SUITE_P(Handlers, RecordingWhileEditing, ::testing::ValuesIn(kRecordsWhileEditing),
                         RowName());

// Unlike Apply, Cancel keeps the history, including a step recorded during the mode. Undoing that
// one success leads back to 0 and 0, which shows no rate, and nothing more is left to undo.
TEST_F(WindowTest, RecordWhileEditingThenCancelStaysUndoable) {
  DoubleClick("Edit2");
  Key(Qt::Key_S, Qt::AltModifier);
  Click("Button6");
  ASSERT_TRUE(Enabled("Button3"));
  Click("Button3");
  EXPECT_EQ(Text("Edit1"), "0");
  EXPECT_EQ(Text("Edit3"), "");
  EXPECT_FALSE(Enabled("Button3"));
}

// Cancel discards the typing and gives Undo and Redo back by their counters.
struct Cancelled {
  const char* name;
  const char* appliedSuccesses;  // nullptr: nothing applied first
  const char* appliedFailures;
  // One letter for each click: S records a success, F a failure, and U undoes the last step.
  const char* steps;
  const char* successes;
  const char* failures;
  const char* rate;
  bool undoOn;
  bool redoOn;
  int points;
};

// The first four rows cover the combinations of Undo and Redo being on or off. The last applies
// its counts first, which leaves no history, and checks that the 15-point font survives Cancel;
// 1000000000 of 1000000003 rounds to 100.0%.
const Cancelled kCancelled[] = {
    {"NothingToUndoOrRedo", nullptr, nullptr, "", "0", "0", "", false, false, 18},
    {"UndoOnly", nullptr, nullptr, "SF", "1", "1", "50.0%", true, false, 18},
    {"RedoOnly", nullptr, nullptr, "FU", "0", "0", "", false, true, 18},
    {"UndoAndRedo", nullptr, nullptr, "SSFU", "2", "0", "100.0%", true, true, 18},
    {"TenDigits", "1000000000", "3", "", "1000000000", "3", "100.0%", false, false, 15},
};

class Cancel : public WindowTest, public ::testing::WithParamInterface<Cancelled> {};

TEST_P(Cancel, RestoresTheCountsAndTheButtons) {
  const Cancelled& row = GetParam();
  if (row.appliedSuccesses) ApplyCounts(row.appliedSuccesses, row.appliedFailures);
  Clicks(*this, row.steps);
  Click("Button8");
  Clear(*this, "Edit1");
  Type("77");
  // Ten digits, so if Cancel took this text for a count, the font would drop to 15 points in the
  // rows that expect 18.
  PasteWithContextMenu("Edit2", QStringLiteral("4294967295"));

  Click("Button6");
  EXPECT_EQ(Text("Edit1"), row.successes);
  EXPECT_EQ(Text("Edit2"), row.failures);
  EXPECT_EQ(Text("Edit3"), row.rate);
  EXPECT_EQ(Enabled("Button3"), row.undoOn);
  EXPECT_EQ(Enabled("Button4"), row.redoOn);
  EXPECT_EQ(CountFontPoints(), row.points);
  ExpectEditingEnded(*this);

  // Cancel read nothing: Apply now shows the same counts.
  ApplyBoxes(*this, "", "");
  // Empty boxes leave the counts as they are, so Apply shows the stored numbers. A 77 taken over
  // by Cancel but not displayed would come to light here.
  EXPECT_EQ(Text("Edit1"), row.successes);
  EXPECT_EQ(Text("Edit2"), row.failures);
}

INSTANTIATE_TEST_SUITE_P(Handlers, Cancel, ::testing::ValuesIn(kCancelled), RowName());

TEST_F(WindowTest, DoubleClickWhileEditingShowsTheCountsAgain) {
  ApplyCounts("4", "6");
  DoubleClick("Edit1");
  PasteWithContextMenu("Edit1", QStringLiteral("77"));
  PasteWithContextMenu("Edit2", QStringLiteral("88"));
  // Entering through the other box while the mode is on must reset both boxes, not just the one
  // clicked.
  DoubleClick("Edit2");
  EXPECT_EQ(Text("Edit1"), "4");
  EXPECT_EQ(Text("Edit2"), "6");
  ExpectEditing(*this);
  // The boxes hold the counts again, so Apply reads 4 and 6 and the rate is 40.0%; the pasted 77
  // and 88 are gone for good.
  Click("Button5");
  EXPECT_EQ(Text("Edit1"), "4");
  EXPECT_EQ(Text("Edit2"), "6");
  EXPECT_EQ(Text("Edit3"), "40.0%");
}

}  // namespace
