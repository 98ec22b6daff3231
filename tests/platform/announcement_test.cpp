// What a screen-reader user is told after a handler runs: the values that
// changed in the window, in its own words, once; nothing when nothing did.
#include "platform/announcement.hpp"

#include <gtest/gtest.h>

#include "table_rows.hpp"

namespace {

using platform::TShownItem;
using platform::TShownWindow;

// The counter window as reading order has it: the editing label, then the
// success, failure and rate boxes.
TShownWindow Shown(bool editing, const char* successes, const char* failures, const char* rate) {
  return {TShownItem{"値の編集中", "", true, editing}, TShownItem{"成功数", successes, false, true},
          TShownItem{"失敗数", failures, false, true}, TShownItem{"成功率", rate, false, true}};
}

struct ChangeCase {
  const char* name;
  TShownWindow lastAnnounced;
  TShownWindow before;
  TShownWindow after;
  const char* spoken;
};

const ChangeCase kChanges[] = {
    {"RecordedSuccess", Shown(false, "2", "1", "66.7%"), Shown(false, "2", "1", "66.7%"),
     Shown(false, "3", "1", "75.0%"), "成功数 3、成功率 75.0%"},
    {"RecordedFailure", Shown(false, "3", "0", "100.0%"), Shown(false, "3", "0", "100.0%"),
     Shown(false, "3", "1", "75.0%"), "失敗数 1、成功率 75.0%"},
    {"NothingChanged", Shown(false, "3", "1", "75.0%"), Shown(false, "3", "1", "75.0%"),
     Shown(false, "3", "1", "75.0%"), ""},
    {"UndoneToEmptyRate", Shown(false, "1", "0", "100.0%"), Shown(false, "1", "0", "100.0%"),
     Shown(false, "0", "0", ""), "成功数 0、成功率 空欄"},
    {"EditingBegun", Shown(false, "3", "1", "75.0%"), Shown(false, "3", "1", "75.0%"),
     Shown(true, "3", "1", "75.0%"), "値の編集中"},
    // The typed 12 was not told when it was typed: Apply tells it.
    {"TypedValueApplied", Shown(true, "3", "1", "75.0%"), Shown(true, "12", "1", "75.0%"),
     Shown(false, "12", "1", "92.3%"), "値の編集中 終了、成功数 12、成功率 92.3%"},
    // A key that changed nothing says nothing of what was typed before it.
    {"KeyAfterTyping", Shown(true, "3", "1", "75.0%"), Shown(true, "12", "1", "75.0%"),
     Shown(true, "12", "1", "75.0%"), ""},
    {"TypingCancelled", Shown(true, "3", "1", "75.0%"), Shown(true, "12", "1", "75.0%"),
     Shown(false, "3", "1", "75.0%"), "値の編集中 終了、成功数 3"},
    {"UntouchedEditingCancelled", Shown(true, "3", "1", "75.0%"), Shown(true, "3", "1", "75.0%"),
     Shown(false, "3", "1", "75.0%"), "値の編集中 終了"},
    {"ResetToStart", Shown(false, "3", "1", "75.0%"), Shown(false, "3", "1", "75.0%"),
     Shown(false, "0", "0", ""), "成功数 0、失敗数 0、成功率 空欄"},
    {"CountOverflowed", Shown(false, "4294967295", "1", "100.0%"), Shown(false, "4294967295", "1", "100.0%"),
     Shown(false, "Error", "1", "100.0%"), "成功数 Error"},
    // Nothing told yet of this window: the run's own changes only.
    {"FirstRun", {}, Shown(false, "0", "0", ""), Shown(false, "1", "0", "100.0%"), "成功数 1、成功率 100.0%"},
};

class Announcement : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(Announcement, TellsWhatChangedInTheWindowsWords) {
  const ChangeCase& row = GetParam();
  EXPECT_EQ(platform::ChangesToAnnounce(row.lastAnnounced, row.before, row.after).Utf8(), row.spoken);
}

INSTANTIATE_TEST_SUITE_P(Handlers, Announcement, ::testing::ValuesIn(kChanges), RowName());

}  // namespace
