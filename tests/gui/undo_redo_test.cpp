// Undo and redo of the last ten records, by the buttons and by Ctrl+Z and
// Ctrl+Y from whichever control has the focus.
#include <functional>

#include "handler_steps.hpp"

namespace {

using handler_steps::Clicks;
using handler_steps::CtrlY;
using handler_steps::CtrlZ;

// One step of a sequence and what the window shows after it.
struct Step {
  char step;  // S Success, F Failure, U undo, R redo
  const char* successes;
  const char* failures;
  // Empty when there are no records at all, which is not the same as "0.0%", the rate of failures
  // alone.
  const char* rate;
  bool undoOn;
  bool redoOn;
};

// Success, Success, Failure, three undos and three redos. A step past either
// end finds its button disabled and its counter at 0, and does nothing; the
// three final undos show that three records were undoable again.
const Step kBackAndForth[] = {
    {'S', "1", "0", "100.0%", true, false}, {'S', "2", "0", "100.0%", true, false},
    {'F', "2", "1", "66.7%", true, false},  {'U', "2", "0", "100.0%", true, true},
    {'U', "1", "0", "100.0%", true, true},  {'U', "0", "0", "", false, true},
    {'U', "0", "0", "", false, true},       {'R', "1", "0", "100.0%", true, true},
    {'R', "2", "0", "100.0%", true, true},  {'R', "2", "1", "66.7%", true, false},
    {'R', "2", "1", "66.7%", true, false},  {'U', "2", "0", "100.0%", true, true},
    {'U', "1", "0", "100.0%", true, true},  {'U', "0", "0", "", false, true},
    {'U', "0", "0", "", false, true},
};

// The two ways to undo and redo, held as functions so that one sequence can be run through either.
struct UndoRedoInput {
  const char* name;
  std::function<void(WindowTest&)> undo;
  std::function<void(WindowTest&)> redo;
};

const UndoRedoInput kInputs[] = {
    {"Buttons", [](WindowTest& w) { w.Click("Button3"); }, [](WindowTest& w) { w.Click("Button4"); }},
    {"Shortcuts", CtrlZ, CtrlY},
};

class BackAndForth : public WindowTest, public ::testing::WithParamInterface<UndoRedoInput> {};

// Records are made by clicks in both runs; only undo and redo go through the input under test. The
// whole display is compared after each step, so a button state that lags behind the counts is
// caught at the step where it happens.
TEST_P(BackAndForth, EveryStepShowsItsCountsRateAndButtons) {
  const UndoRedoInput& input = GetParam();
  int index = 0;
  for (const Step& step : kBackAndForth) {
    // Letters repeat in the sequence, so the trace gives the position as well.
    SCOPED_TRACE(testing::Message() << "step " << index++ << " " << step.step);
    if (step.step == 'U')
      input.undo(*this);
    else if (step.step == 'R')
      input.redo(*this);
    else
      Clicks(*this, std::string(1, step.step));
    EXPECT_EQ(Text("Edit1"), step.successes);
    EXPECT_EQ(Text("Edit2"), step.failures);
    EXPECT_EQ(Text("Edit3"), step.rate);
    EXPECT_EQ(Enabled("Button3"), step.undoOn);
    EXPECT_EQ(Enabled("Button4"), step.redoOn);
    // No count here goes above 2, so the boxes must keep their large size throughout.
    EXPECT_EQ(CountFontPoints(), 18);
  }
}

INSTANTIATE_TEST_SUITE_P(Handlers, BackAndForth, ::testing::ValuesIn(kInputs), RowName());

TEST_F(WindowTest, OnlyTheLastTenOfElevenRecordsCanBeUndone) {
  // Five successes and six failures, one record more than the history holds.
  Clicks(*this, "FSFFSSSFSFF");
  ASSERT_EQ(Text("Edit1"), "5");
  ASSERT_EQ(Text("Edit2"), "6");

  // The ten newest records come back in reverse order; the first failure stays.
  const std::pair<const char*, const char*> kAfterEachUndo[] = {
      {"5", "5"}, {"5", "4"}, {"4", "4"}, {"4", "3"}, {"3", "3"},
      {"2", "3"}, {"1", "3"}, {"1", "2"}, {"1", "1"}, {"0", "1"},
  };
  int undos = 0;
  // Read the clicks from the right: F takes 5/6 to 5/5, F to 5/4, S to 4/4, and so on until the
  // second click, an S, leaves 0/1.
  for (const auto& [successes, failures] : kAfterEachUndo) {
    SCOPED_TRACE(testing::Message() << "undo " << ++undos);
    EXPECT_TRUE(Enabled("Button3"));
    Click("Button3");
    EXPECT_EQ(Text("Edit1"), successes);
    EXPECT_EQ(Text("Edit2"), failures);
  }
  // One failure is still counted, so it is the used-up history that disables Undo, not a count of
  // zero.
  EXPECT_FALSE(Enabled("Button3"));
  // The button loses the focus when it is disabled, and no other control takes it.
  EXPECT_EQ(FocusName(), "Form1");
  // Neither the disabled button nor the shortcut may reach the eleventh record.
  Click("Button3");
  CtrlZ(*this);
  EXPECT_EQ(Text("Edit1"), "0");
  EXPECT_EQ(Text("Edit2"), "1");
  // One failure is left, so there is a rate to show: 0 of 1.
  EXPECT_EQ(Text("Edit3"), "0.0%");

  // The ten undone records hold five of each kind, so redoing them takes 0/1 back to 5/6.
  for (int redo = 1; redo <= 10; ++redo) {
    SCOPED_TRACE(testing::Message() << "redo " << redo);
    EXPECT_TRUE(Enabled("Button4"));
    CtrlY(*this);
  }
  EXPECT_EQ(Text("Edit1"), "5");
  EXPECT_EQ(Text("Edit2"), "6");
  EXPECT_FALSE(Enabled("Button4"));
  CtrlY(*this);
  EXPECT_EQ(Text("Edit2"), "6");
}

// Success, Success, Undo leaves one step each way; the shortcuts then act
// from every control whose key-down goes to the window's handler.
struct FocusedControl {
  const char* name;
  // False means that the chords leave counts, rate and buttons as they were.
  bool shortcutsAct;
};

const FocusedControl kFocusedControls[] = {
    {"Edit1", true},   {"Edit2", true},   {"Edit3", true},   {"Button1", true}, {"Button2", true},
    {"Button3", true}, {"Button4", true}, {"Button7", true}, {"Button8", true}, {"CheckBox1", false},
};

class ShortcutsFromFocus : public WindowTest, public ::testing::WithParamInterface<FocusedControl> {};

TEST_P(ShortcutsFromFocus, RedoThenUndo) {
  const FocusedControl& row = GetParam();
  Clicks(*this, "SSU");
  Focus(row.name);
  // Without this a control that refused the focus would be tested as some other one.
  ASSERT_EQ(FocusName(), row.name);

  // From 1 success, redo gives 2 and uses up the redo history. In the Button4 row this disables
  // the very button that had the focus, and the undos below must still arrive.
  CtrlY(*this);
  EXPECT_EQ(Text("Edit1"), row.shortcutsAct ? "2" : "1");
  EXPECT_EQ(Enabled("Button4"), !row.shortcutsAct);
  // Two undos, 2 to 1 to 0, empty the history; for the check box the count stays at 1 with both
  // buttons enabled.
  CtrlZ(*this);
  CtrlZ(*this);
  EXPECT_EQ(Text("Edit1"), row.shortcutsAct ? "0" : "1");
  EXPECT_EQ(Text("Edit3"), row.shortcutsAct ? "" : "100.0%");
  EXPECT_EQ(Enabled("Button3"), !row.shortcutsAct);
}

INSTANTIATE_TEST_SUITE_P(Handlers, ShortcutsFromFocus, ::testing::ValuesIn(kFocusedControls), RowName());

TEST_F(WindowTest, ShortcutsReachTheWindowWhenTheFocusedUndoGetsDisabled) {
  Clicks(*this, "SU");
  ASSERT_FALSE(Enabled("Button3"));
  // No control inside the window has the focus now, so the keys have to be handled by the window
  // itself.
  ASSERT_EQ(FocusName(), "Form1");
  CtrlY(*this);
  EXPECT_EQ(Text("Edit1"), "1");
  CtrlZ(*this);
  EXPECT_EQ(Text("Edit1"), "0");
}

// Other modifiers held with Ctrl do not matter; without Ctrl nothing happens.
struct Chord {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  const char* successes;  // from 1 success with one undo and one redo left
};

const Chord kChords[] = {
    {"CtrlZ", Qt::Key_Z, Qt::ControlModifier, "0"},
    {"CtrlShiftZ", Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "0"},
    {"CtrlAltZ", Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier, "0"},
    {"CtrlY", Qt::Key_Y, Qt::ControlModifier, "2"},
    {"CtrlShiftY", Qt::Key_Y, Qt::ControlModifier | Qt::ShiftModifier, "2"},
    {"Z", Qt::Key_Z, Qt::NoModifier, "1"},
    {"ShiftZ", Qt::Key_Z, Qt::ShiftModifier, "1"},
    {"AltZ", Qt::Key_Z, Qt::AltModifier, "1"},
    {"AltY", Qt::Key_Y, Qt::AltModifier, "1"},
    {"CtrlX", Qt::Key_X, Qt::ControlModifier, "1"},
};

class ShortcutChords : public WindowTest, public ::testing::WithParamInterface<Chord> {};

// Starting from 1 success with a step each way, the result tells what the chord did: 0 is an undo,
// 2 a redo and 1 nothing. CtrlX shows that Ctrl with another letter does nothing.
TEST_P(ShortcutChords, ActOnlyWithCtrl) {
  const Chord& row = GetParam();
  Clicks(*this, "SSU");
  Focus("Button1");
  Key(row.key, row.modifiers);
  EXPECT_EQ(Text("Edit1"), row.successes);
}

INSTANTIATE_TEST_SUITE_P(Handlers, ShortcutChords, ::testing::ValuesIn(kChords), RowName());

class ShortcutsWhileEditing : public WindowTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ShortcutsWhileEditing, DoNothingUntilEditingEnds) {
  Clicks(*this, "SSU");
  DoubleClick("Edit1");
  // Set only after editing has begun, because Button5 is not shown before that.
  Focus(GetParam());
  CtrlZ(*this);
  CtrlY(*this);
  EXPECT_EQ(Text("Edit1"), "1");
  EXPECT_EQ(Text("Edit2"), "0");
  EXPECT_EQ(Text("Edit3"), "100.0%");
  // Both are off although the history still has a step each way; editing blocks them.
  EXPECT_FALSE(Enabled("Button3"));
  EXPECT_FALSE(Enabled("Button4"));

  // Cancel gives both buttons back, and both steps are still there.
  Click("Button6");
  EXPECT_TRUE(Enabled("Button3"));
  EXPECT_TRUE(Enabled("Button4"));
  // Redo to 2 and two undos to 0 walk the whole history, which shows that editing and the chords
  // pressed during it used up none of it.
  CtrlY(*this);
  EXPECT_EQ(Text("Edit1"), "2");
  CtrlZ(*this);
  CtrlZ(*this);
  EXPECT_EQ(Text("Edit1"), "0");
}

INSTANTIATE_TEST_SUITE_P(Handlers, ShortcutsWhileEditing,
                         ::testing::Values("Edit1", "Edit2", "Edit3", "Button1", "Button2", "Button5"),
                         RowName());

// Undo may bring the boxes back to 18 points, redo may take them to 15.
struct SizeAcrossUndo {
  const char* name;
  const char* appliedSuccesses;
  const char* appliedFailures;
  const char* button;
  const char* box;
  const char* recorded;
  const char* undone;
  // 15 when the other count still has ten digits, even if the undone one is short.
  int pointsAfterUndo;
};

const SizeAcrossUndo kSizesAcrossUndo[] = {
    {"Successes", "999999999", "0", "Button1", "Edit1", "1000000000", "999999999", 18},
    {"Failures", "5", "999999999", "Button2", "Edit2", "1000000000", "999999999", 18},
    {"OtherCountStillTenDigits", "1000000000", "5", "Button2", "Edit2", "6", "5", 15},
};

class SizeAcrossUndoRedo : public WindowTest, public ::testing::WithParamInterface<SizeAcrossUndo> {};

TEST_P(SizeAcrossUndoRedo, FollowsTheLargestCount) {
  const SizeAcrossUndo& row = GetParam();
  // Applied counts sit right at the edge: one click takes 999999999 to 1000000000, the tenth digit
  // that calls for the smaller font. In the last row the other count is already there.
  ApplyCounts(row.appliedSuccesses, row.appliedFailures);
  Click(row.button);
  ASSERT_EQ(Text(row.box), row.recorded);
  ASSERT_EQ(CountFontPoints(), 15);

  Click("Button3");
  EXPECT_EQ(Text(row.box), row.undone);
  EXPECT_EQ(CountFontPoints(), row.pointsAfterUndo);
  // Both boxes are checked whichever count changed, since they share one font size and height.
  EXPECT_EQ(Edit("Edit1")->height(), handler_steps::BoxHeightAt(row.pointsAfterUndo));
  EXPECT_EQ(Edit("Edit2")->height(), handler_steps::BoxHeightAt(row.pointsAfterUndo));

  Click("Button4");
  EXPECT_EQ(Text(row.box), row.recorded);
  EXPECT_EQ(CountFontPoints(), 15);
  // The height that goes with 15 points.
  EXPECT_EQ(Edit("Edit1")->height(), 28);
  EXPECT_EQ(Edit("Edit2")->height(), 28);
}

INSTANTIATE_TEST_SUITE_P(Handlers, SizeAcrossUndoRedo, ::testing::ValuesIn(kSizesAcrossUndo), RowName());

// 2^32 records in all: their 32-bit sum is 0, yet there is a rate to show.
struct FullRange {
  const char* name;
  const char* appliedSuccesses;
  const char* appliedFailures;
  // Two records and one undo, so that the total of 2^32 is reached from above by an undo.
  const char* steps;
  const char* successes;
  const char* failures;
  const char* rate;
};

const FullRange kFullRanges[] = {
    {"LargestSuccessCount", "4294967295", "0", "FFU", "4294967295", "1", "100.0%"},
    {"LargestFailureCount", "0", "4294967295", "SSU", "1", "4294967295", "0.0%"},
};

class UndoToTwoToTheThirtySecond : public WindowTest, public ::testing::WithParamInterface<FullRange> {};

// In the first row the failures go 0, 1, 2 and back to 1, and 4294967295 + 1 is 4294967296. A
// total kept in 32 bits would be 0 there and look like no records, leaving the rate empty. The
// true rates lie so close to the ends that they round to 100.0% and 0.0%.
TEST_P(UndoToTwoToTheThirtySecond, StillShowsTheRate) {
  const FullRange& row = GetParam();
  ApplyCounts(row.appliedSuccesses, row.appliedFailures);
  Clicks(*this, row.steps);
  EXPECT_EQ(Text("Edit1"), row.successes);
  EXPECT_EQ(Text("Edit2"), row.failures);
  EXPECT_EQ(Text("Edit3"), row.rate);
  // The applied count has ten digits, so the small size stays after the undo.
  EXPECT_EQ(CountFontPoints(), 15);
}

INSTANTIATE_TEST_SUITE_P(Handlers, UndoToTwoToTheThirtySecond, ::testing::ValuesIn(kFullRanges), RowName());

}  // namespace
