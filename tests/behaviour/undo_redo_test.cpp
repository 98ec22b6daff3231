// Undo and redo of the last ten records, by the buttons and by Ctrl+Z and
// Ctrl+Y from whichever control has the focus.
#include <functional>

#include "window_steps.hpp"

namespace {

using namespace window_steps;  // NOLINT(google-build-using-namespace)

// One step of a sequence and what the window shows after it.
struct Step {
  char step;  // S Success, F Failure, U undo, R redo
  const char* successes;
  const char* failures;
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

struct UndoRedoInput {
  const char* name;
  std::function<void(WindowDriver&)> undo;
  std::function<void(WindowDriver&)> redo;
};

const UndoRedoInput kInputs[] = {
    {"Buttons", [](WindowDriver& w) { w.Click("Button3"); }, [](WindowDriver& w) { w.Click("Button4"); }},
    {"Shortcuts", CtrlZ, CtrlY},
};

class BackAndForth : public Window, public ::testing::WithParamInterface<UndoRedoInput> {};

TEST_P(BackAndForth, EveryStepShowsItsCountsRateAndButtons) {
  const UndoRedoInput& input = GetParam();
  int index = 0;
  for (const Step& step : kBackAndForth) {
    SCOPED_TRACE(testing::Message() << "step " << index++ << " " << step.step);
    if (step.step == 'U')
      input.undo(w);
    else if (step.step == 'R')
      input.redo(w);
    else
      Clicks(w, std::string(1, step.step));
    EXPECT_EQ(w.Text("Edit1"), step.successes);
    EXPECT_EQ(w.Text("Edit2"), step.failures);
    EXPECT_EQ(w.Text("Edit3"), step.rate);
    EXPECT_EQ(w.Enabled("Button3"), step.undoOn);
    EXPECT_EQ(w.Enabled("Button4"), step.redoOn);
    EXPECT_EQ(w.FontPoints("Edit1"), 18);
  }
}

INSTANTIATE_TEST_SUITE_P(Handlers, BackAndForth, ::testing::ValuesIn(kInputs), RowName());

TEST_F(Window, OnlyTheLastTenOfElevenRecordsCanBeUndone) {
  Clicks(w, "FSFFSSSFSFF");
  ASSERT_EQ(w.Text("Edit1"), "5");
  ASSERT_EQ(w.Text("Edit2"), "6");

  // The ten newest records come back in reverse order; the first failure stays.
  const std::pair<const char*, const char*> kAfterEachUndo[] = {
      {"5", "5"}, {"5", "4"}, {"4", "4"}, {"4", "3"}, {"3", "3"},
      {"2", "3"}, {"1", "3"}, {"1", "2"}, {"1", "1"}, {"0", "1"},
  };
  int undos = 0;
  for (const auto& [successes, failures] : kAfterEachUndo) {
    SCOPED_TRACE(testing::Message() << "undo " << ++undos);
    EXPECT_TRUE(w.Enabled("Button3"));
    w.Click("Button3");
    EXPECT_EQ(w.Text("Edit1"), successes);
    EXPECT_EQ(w.Text("Edit2"), failures);
  }
  EXPECT_FALSE(w.Enabled("Button3"));
  EXPECT_EQ(w.FocusName(), "Form1");
  w.Click("Button3");
  CtrlZ(w);
  EXPECT_EQ(w.Text("Edit1"), "0");
  EXPECT_EQ(w.Text("Edit2"), "1");
  EXPECT_EQ(w.Text("Edit3"), "0.0%");

  for (int redo = 1; redo <= 10; ++redo) {
    SCOPED_TRACE(testing::Message() << "redo " << redo);
    EXPECT_TRUE(w.Enabled("Button4"));
    CtrlY(w);
  }
  EXPECT_EQ(w.Text("Edit1"), "5");
  EXPECT_EQ(w.Text("Edit2"), "6");
  EXPECT_FALSE(w.Enabled("Button4"));
  CtrlY(w);
  EXPECT_EQ(w.Text("Edit2"), "6");
}

// Success, Success, Undo leaves one step each way; the shortcuts then act
// from every control whose key-down goes to the window's handler.
struct FocusedControl {
  const char* name;
  bool shortcutsAct;
};

const FocusedControl kFocusedControls[] = {
    {"Edit1", true},   {"Edit2", true},   {"Edit3", true},   {"Button1", true}, {"Button2", true},
    {"Button3", true}, {"Button4", true}, {"Button7", true}, {"Button8", true}, {"CheckBox1", false},
};

class ShortcutsFromFocus : public Window, public ::testing::WithParamInterface<FocusedControl> {};

TEST_P(ShortcutsFromFocus, RedoThenUndo) {
  const FocusedControl& row = GetParam();
  Clicks(w, "SSU");
  w.Focus(row.name);
  ASSERT_EQ(w.FocusName(), row.name);

  CtrlY(w);
  EXPECT_EQ(w.Text("Edit1"), row.shortcutsAct ? "2" : "1");
  EXPECT_EQ(w.Enabled("Button4"), !row.shortcutsAct);
  CtrlZ(w);
  CtrlZ(w);
  EXPECT_EQ(w.Text("Edit1"), row.shortcutsAct ? "0" : "1");
  EXPECT_EQ(w.Text("Edit3"), row.shortcutsAct ? "" : "100.0%");
  EXPECT_EQ(w.Enabled("Button3"), !row.shortcutsAct);
}

INSTANTIATE_TEST_SUITE_P(Handlers, ShortcutsFromFocus, ::testing::ValuesIn(kFocusedControls), RowName());

TEST_F(Window, ShortcutsReachTheWindowWhenTheFocusedUndoGetsDisabled) {
  Clicks(w, "SU");
  ASSERT_FALSE(w.Enabled("Button3"));
  ASSERT_EQ(w.FocusName(), "Form1");
  CtrlY(w);
  EXPECT_EQ(w.Text("Edit1"), "1");
  CtrlZ(w);
  EXPECT_EQ(w.Text("Edit1"), "0");
}

// Other modifiers held with Ctrl do not matter; without Ctrl nothing happens.
struct Chord {
  const char* name;
  platform::WORD key;
  platform::TShiftState modifiers;
  const char* successes;  // from 1 success with one undo and one redo left
};

const Chord kChords[] = {
    {"CtrlZ", 'Z', {ssCtrl}, "0"},
    {"CtrlShiftZ", 'Z', {ssCtrl, ssShift}, "0"},
    {"CtrlAltZ", 'Z', {ssCtrl, ssAlt}, "0"},
    {"CtrlY", 'Y', {ssCtrl}, "2"},
    {"CtrlShiftY", 'Y', {ssCtrl, ssShift}, "2"},
    {"Z", 'Z', {}, "1"},
    {"ShiftZ", 'Z', {ssShift}, "1"},
    {"AltZ", 'Z', {ssAlt}, "1"},
    {"AltY", 'Y', {ssAlt}, "1"},
    {"CtrlX", 'X', {ssCtrl}, "1"},
};

class ShortcutChords : public Window, public ::testing::WithParamInterface<Chord> {};

TEST_P(ShortcutChords, ActOnlyWithCtrl) {
  const Chord& row = GetParam();
  Clicks(w, "SSU");
  w.Focus("Button1");
  w.Key(row.key, row.modifiers);
  EXPECT_EQ(w.Text("Edit1"), row.successes);
}

INSTANTIATE_TEST_SUITE_P(Handlers, ShortcutChords, ::testing::ValuesIn(kChords), RowName());

class ShortcutsWhileEditing : public Window, public ::testing::WithParamInterface<const char*> {};

TEST_P(ShortcutsWhileEditing, DoNothingUntilEditingEnds) {
  Clicks(w, "SSU");
  w.DoubleClick("Edit1");
  w.Focus(GetParam());
  CtrlZ(w);
  CtrlY(w);
  EXPECT_EQ(w.Text("Edit1"), "1");
  EXPECT_EQ(w.Text("Edit2"), "0");
  EXPECT_EQ(w.Text("Edit3"), "100.0%");
  EXPECT_FALSE(w.Enabled("Button3"));
  EXPECT_FALSE(w.Enabled("Button4"));

  // Cancel gives both buttons back, and both steps are still there.
  w.Click("Button6");
  EXPECT_TRUE(w.Enabled("Button3"));
  EXPECT_TRUE(w.Enabled("Button4"));
  CtrlY(w);
  EXPECT_EQ(w.Text("Edit1"), "2");
  CtrlZ(w);
  CtrlZ(w);
  EXPECT_EQ(w.Text("Edit1"), "0");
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
  int pointsAfterUndo;
};

const SizeAcrossUndo kSizesAcrossUndo[] = {
    {"Successes", "999999999", "0", "Button1", "Edit1", "1000000000", "999999999", 18},
    {"Failures", "5", "999999999", "Button2", "Edit2", "1000000000", "999999999", 18},
    {"OtherCountStillTenDigits", "1000000000", "5", "Button2", "Edit2", "6", "5", 15},
};

class SizeAcrossUndoRedo : public Window, public ::testing::WithParamInterface<SizeAcrossUndo> {};

TEST_P(SizeAcrossUndoRedo, FollowsTheLargestCount) {
  const SizeAcrossUndo& row = GetParam();
  ApplyCounts(w, row.appliedSuccesses, row.appliedFailures);
  w.Click(row.button);
  ASSERT_EQ(w.Text(row.box), row.recorded);
  ASSERT_EQ(w.FontPoints("Edit1"), 15);

  w.Click("Button3");
  EXPECT_EQ(w.Text(row.box), row.undone);
  EXPECT_EQ(w.FontPoints("Edit1"), row.pointsAfterUndo);
  EXPECT_EQ(w.Height("Edit1"), BoxHeightAt(row.pointsAfterUndo));
  EXPECT_EQ(w.Height("Edit2"), BoxHeightAt(row.pointsAfterUndo));

  w.Click("Button4");
  EXPECT_EQ(w.Text(row.box), row.recorded);
  EXPECT_EQ(w.FontPoints("Edit1"), 15);
  EXPECT_EQ(w.Height("Edit1"), 28);
  EXPECT_EQ(w.Height("Edit2"), 28);
}

INSTANTIATE_TEST_SUITE_P(Handlers, SizeAcrossUndoRedo, ::testing::ValuesIn(kSizesAcrossUndo), RowName());

// 2^32 records in all: their 32-bit sum is 0, yet there is a rate to show.
struct FullRange {
  const char* name;
  const char* appliedSuccesses;
  const char* appliedFailures;
  const char* steps;
  const char* successes;
  const char* failures;
  const char* rate;
};

const FullRange kFullRanges[] = {
    {"LargestSuccessCount", "4294967295", "0", "FFU", "4294967295", "1", "100.0%"},
    {"LargestFailureCount", "0", "4294967295", "SSU", "1", "4294967295", "0.0%"},
};

class UndoToTwoToTheThirtySecond : public Window, public ::testing::WithParamInterface<FullRange> {};

TEST_P(UndoToTwoToTheThirtySecond, StillShowsTheRate) {
  const FullRange& row = GetParam();
  ApplyCounts(w, row.appliedSuccesses, row.appliedFailures);
  Clicks(w, row.steps);
  EXPECT_EQ(w.Text("Edit1"), row.successes);
  EXPECT_EQ(w.Text("Edit2"), row.failures);
  EXPECT_EQ(w.Text("Edit3"), row.rate);
  EXPECT_EQ(w.FontPoints("Edit1"), 15);
}

INSTANTIATE_TEST_SUITE_P(Handlers, UndoToTwoToTheThirtySecond, ::testing::ValuesIn(kFullRanges), RowName());

}  // namespace
