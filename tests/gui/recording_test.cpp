// Recording a success or a failure: the counts and the rate, Undo and Redo,
// the switch to the smaller font at ten digits, and the error state when a
// count would pass 4294967295.
#include <utility>
#include <vector>

#include "handler_steps.hpp"

namespace {

using handler_steps::Clicks;
using handler_steps::Display;
using handler_steps::Read;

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

class Recording : public WindowTest, public ::testing::WithParamInterface<RecordedCounts> {};

TEST_P(Recording, ShowsCountsAndRateAndEnablesUndoOnly) {
  const RecordedCounts& row = GetParam();
  Clicks(*this, row.name);
  EXPECT_EQ(Text("Edit1"), row.successes);
  EXPECT_EQ(Text("Edit2"), row.failures);
  EXPECT_EQ(Text("Edit3"), row.rate);
  EXPECT_TRUE(Enabled("Button3"));
  EXPECT_FALSE(Enabled("Button4"));
  EXPECT_EQ(CountFontPoints(), 18);
}

INSTANTIATE_TEST_SUITE_P(Handlers, Recording, ::testing::ValuesIn(kRecordedCounts), RowName());

TEST_F(WindowTest, RecordingAfterAnUndoDropsWhatCouldHaveBeenRedone) {
  Clicks(*this, "SSU");
  ASSERT_TRUE(Enabled("Button4"));
  Click("Button2");
  EXPECT_FALSE(Enabled("Button4"));
  EXPECT_EQ(Text("Edit1"), "1");
  EXPECT_EQ(Text("Edit2"), "1");

  handler_steps::CtrlY(*this);
  EXPECT_EQ(Text("Edit1"), "1") << "the undone success came back";

  // The history now holds success, failure: two undos reach the start.
  Clicks(*this, "U");
  EXPECT_EQ(Text("Edit2"), "0");
  Clicks(*this, "U");
  EXPECT_EQ(Text("Edit1"), "0");
  EXPECT_EQ(Text("Edit3"), "");
  EXPECT_FALSE(Enabled("Button3"));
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

class TenDigitRecording : public WindowTest, public ::testing::WithParamInterface<TenDigitRecord> {};

TEST_P(TenDigitRecording, BothBoxesTakeTheSmallerFont) {
  const TenDigitRecord& row = GetParam();
  ApplyCounts(row.appliedSuccesses, row.appliedFailures);
  ASSERT_EQ(CountFontPoints(), row.pointsBefore);

  for (const auto& [shown, points] : row.afterEachClick) {
    Click(row.button);
    EXPECT_EQ(Text(row.box), shown);
    EXPECT_EQ(CountFontPoints(), points) << shown;
    EXPECT_EQ(Edit("Edit1")->height(), handler_steps::BoxHeightAt(points)) << shown;
  }
  EXPECT_EQ(CountFontPoints(), 15);
  EXPECT_EQ(Edit("Edit2")->font().pixelSize(), Edit("Edit1")->font().pixelSize());
  EXPECT_EQ(Edit("Edit1")->height(), 28);
  EXPECT_EQ(Edit("Edit2")->height(), 28);
  EXPECT_EQ(Edit("Edit3")->height(), 32) << "the rate box keeps its size";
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

class WrapPastTheLargestCount : public WindowTest, public ::testing::WithParamInterface<Wrap> {};

TEST_P(WrapPastTheLargestCount, EntersTheErrorState) {
  const Wrap& row = GetParam();
  ApplyCounts(row.appliedSuccesses, row.appliedFailures);
  Click(row.button);
  ASSERT_EQ(Text("Edit3"), row.rateKept);
  ASSERT_TRUE(Enabled("Button3"));

  Click(row.button);
  const Display error = Read(*this);
  EXPECT_EQ(error.successes, row.successesShown);
  EXPECT_EQ(error.failures, row.failuresShown);
  EXPECT_EQ(error.rate, row.rateKept);
  for (const char* name : {"Edit1", "Edit2", "Button1", "Button2", "Button3", "Button4", "Button8"})
    EXPECT_FALSE(Enabled(name)) << name;
  EXPECT_TRUE(Enabled("Button7"));
  EXPECT_TRUE(Enabled("CheckBox1"));
  EXPECT_TRUE(Enabled("Edit3"));
  EXPECT_FALSE(error.editing);
  EXPECT_EQ(FocusName(), "Form1") << "the clicked button was disabled under the focus";

  // Nothing can be recorded, undone, redone or edited any more.
  handler_steps::CtrlZ(*this);
  handler_steps::CtrlY(*this);
  Key(Qt::Key_S, Qt::AltModifier);
  Key(Qt::Key_F, Qt::AltModifier);
  Clicks(*this, "SFUR");
  DoubleClick("Edit1");
  DoubleClick("Edit2");
  Click("Button8");
  EXPECT_EQ(Read(*this), error);
}

INSTANTIATE_TEST_SUITE_P(Handlers, WrapPastTheLargestCount, ::testing::ValuesIn(kWraps), RowName());

}  // namespace
