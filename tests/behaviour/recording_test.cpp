// Recording a success or a failure: the counts and the rate, Undo and Redo,
// the switch to the smaller font at ten digits, and the error state when a
// count would pass 4294967295.
#include <utility>
#include <vector>

#include "window_steps.hpp"

namespace {

using namespace window_steps;  // NOLINT(google-build-using-namespace)

struct RecordedCounts {
  const char* name;  // the clicks: S Success, F Failure
  const char* successes;
  const char* failures;
  const char* rate;
};

const RecordedCounts kRecordedCounts[] = {
    {"S", "1", "0", "100.0%"},  {"F", "0", "1", "0.0%"},    {"SF", "1", "1", "50.0%"},
    {"SFF", "1", "2", "33.3%"}, {"FSS", "2", "1", "66.7%"}, {"SSSFFFFFFF", "3", "7", "30.0%"},
};

class Recording : public Window, public ::testing::WithParamInterface<RecordedCounts> {};

TEST_P(Recording, ShowsCountsAndRateAndEnablesUndoOnly) {
  const RecordedCounts& row = GetParam();
  Clicks(w, row.name);
  EXPECT_EQ(w.Text("Edit1"), row.successes);
  EXPECT_EQ(w.Text("Edit2"), row.failures);
  EXPECT_EQ(w.Text("Edit3"), row.rate);
  EXPECT_TRUE(w.Enabled("Button3"));
  EXPECT_FALSE(w.Enabled("Button4"));
  EXPECT_EQ(w.FontPoints("Edit1"), 18);
}

INSTANTIATE_TEST_SUITE_P(Handlers, Recording, ::testing::ValuesIn(kRecordedCounts), RowName());

TEST_F(Window, RecordingAfterAnUndoDropsWhatCouldHaveBeenRedone) {
  Clicks(w, "SSU");
  ASSERT_TRUE(w.Enabled("Button4"));
  w.Click("Button2");
  EXPECT_FALSE(w.Enabled("Button4"));
  EXPECT_EQ(w.Text("Edit1"), "1");
  EXPECT_EQ(w.Text("Edit2"), "1");

  CtrlY(w);
  EXPECT_EQ(w.Text("Edit1"), "1") << "the undone success came back";

  // The history now holds success, failure: two undos reach the start.
  Clicks(w, "U");
  EXPECT_EQ(w.Text("Edit2"), "0");
  Clicks(w, "U");
  EXPECT_EQ(w.Text("Edit1"), "0");
  EXPECT_EQ(w.Text("Edit3"), "");
  EXPECT_FALSE(w.Enabled("Button3"));
}

struct TenDigitRecord {
  const char* name;
  const char* appliedSuccesses;
  const char* appliedFailures;
  int pointsBefore;
  const char* button;
  const char* box;
  // What the box shows after each click, and the font size then; the last
  // click reaches ten digits or records beside them.
  std::vector<std::pair<const char*, int>> afterEachClick;
};

const TenDigitRecord kTenDigitRecords[] = {
    {"SuccessReachesTenDigits", "999999999", "0", 18, "Button1", "Edit1", {{"1000000000", 15}}},
    {"FailureReachesTenDigits", "0", "999999999", 18, "Button2", "Edit2", {{"1000000000", 15}}},
    {"SmallCountBesideTenDigits", "1000000000", "0", 15, "Button2", "Edit2", {{"1", 15}}},
    {"LargestCount", "4294967294", "7", 15, "Button1", "Edit1", {{"4294967295", 15}}},
    {"SuccessesOneRecordAtATime",
     "999999998",
     "0",
     18,
     "Button1",
     "Edit1",
     {{"999999999", 18}, {"1000000000", 15}}},
};

class TenDigitRecording : public Window, public ::testing::WithParamInterface<TenDigitRecord> {};

TEST_P(TenDigitRecording, BothBoxesTakeTheSmallerFont) {
  const TenDigitRecord& row = GetParam();
  ApplyCounts(w, row.appliedSuccesses, row.appliedFailures);
  ASSERT_EQ(w.FontPoints("Edit1"), row.pointsBefore);

  for (const auto& [shown, points] : row.afterEachClick) {
    w.Click(row.button);
    EXPECT_EQ(w.Text(row.box), shown);
    EXPECT_EQ(w.FontPoints("Edit1"), points) << shown;
    EXPECT_EQ(w.Height("Edit1"), BoxHeightAt(points)) << shown;
  }
  EXPECT_EQ(w.FontPoints("Edit1"), 15);
  EXPECT_EQ(w.FontPoints("Edit2"), 15);
  EXPECT_EQ(w.Height("Edit1"), 28);
  EXPECT_EQ(w.Height("Edit2"), 28);
  EXPECT_EQ(w.Height("Edit3"), 32) << "the rate box keeps its size";
}

INSTANTIATE_TEST_SUITE_P(Handlers, TenDigitRecording, ::testing::ValuesIn(kTenDigitRecords), RowName());

// One count one below the largest; two records take it to the largest and
// then past it.
struct Wrap {
  const char* name;
  const char* appliedSuccesses;
  const char* appliedFailures;
  const char* button;
  const char* successesShown;
  const char* failuresShown;
  const char* rateKept;
};

const Wrap kWraps[] = {
    {"Successes", "4294967294", "1000000000", "Button1", "Error", "1000000000", "81.1%"},
    {"Failures", "1000000000", "4294967294", "Button2", "1000000000", "Error", "18.9%"},
};

class WrapPastTheLargestCount : public Window, public ::testing::WithParamInterface<Wrap> {};

TEST_P(WrapPastTheLargestCount, EntersTheErrorState) {
  const Wrap& row = GetParam();
  ApplyCounts(w, row.appliedSuccesses, row.appliedFailures);
  w.Click(row.button);
  ASSERT_EQ(w.Text("Edit3"), row.rateKept);
  ASSERT_TRUE(w.Enabled("Button3"));

  w.Click(row.button);
  const Display error = Read(w);
  EXPECT_EQ(error.successes, row.successesShown);
  EXPECT_EQ(error.failures, row.failuresShown);
  EXPECT_EQ(error.rate, row.rateKept);
  for (const char* name : {"Edit1", "Edit2", "Button1", "Button2", "Button3", "Button4", "Button8"})
    EXPECT_FALSE(w.Enabled(name)) << name;
  EXPECT_TRUE(w.Enabled("Button7"));
  EXPECT_TRUE(w.Enabled("CheckBox1"));
  EXPECT_TRUE(w.Enabled("Edit3"));
  EXPECT_FALSE(error.editing);
  EXPECT_EQ(w.FocusName(), "Form1") << "the clicked button was disabled under the focus";

  // Nothing can be recorded, undone, redone or edited any more.
  CtrlZ(w);
  CtrlY(w);
  w.Key('S', {ssAlt});
  w.Key('F', {ssAlt});
  Clicks(w, "SFUR");
  w.DoubleClick("Edit1");
  w.DoubleClick("Edit2");
  w.Click("Button8");
  EXPECT_EQ(Read(w), error);
}

INSTANTIATE_TEST_SUITE_P(Handlers, WrapPastTheLargestCount, ::testing::ValuesIn(kWraps), RowName());

}  // namespace
