// The ring of the last ten outcomes behind Undo and Redo: records pushed from
// every cursor the window can start at, stepped back newest first and
// replayed in order, the eleventh record overwriting the oldest, the cursor
// never leaving 0..9. Each record is a distinct value, so a slot read from
// the wrong place shows.

#include "tally/core/outcome_ring.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace {

using tally::kHistorySize;
using tally::Outcome;

// Distinct values, so a slot read from the wrong place cannot pass for the
// right one the way two successes could.
Outcome NthOutcome(int n) { return 100 + n; }

// The ring starts at each cursor the window can be in when recording begins;
// every slot holds a marker that no record uses.
class OutcomeRingTest : public testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    history_.fill(-1);
    cursor_ = GetParam();
  }

  void PushOutcomes(int count) {
    for (int n = 1; n <= count; ++n) {
      tally::PushOutcome(history_, cursor_, NthOutcome(n));
      ExpectCursorInRange();
    }
  }

  std::vector<Outcome> StepBack(int count) {
    std::vector<Outcome> outcomes;
    for (int step = 0; step < count; ++step) {
      outcomes.push_back(tally::StepBack(history_, cursor_));
      ExpectCursorInRange();
    }
    return outcomes;
  }

  std::vector<Outcome> StepForward(int count) {
    std::vector<Outcome> outcomes;
    for (int step = 0; step < count; ++step) {
      outcomes.push_back(tally::StepForward(history_, cursor_));
      ExpectCursorInRange();
    }
    return outcomes;
  }

  void ExpectCursorInRange() const {
    EXPECT_GE(cursor_, 0);
    EXPECT_LT(cursor_, kHistorySize);
  }

  tally::OutcomeHistory history_{};
  int cursor_ = 0;
};

TEST_P(OutcomeRingTest, StepsBackThroughTenRecordsNewestFirst) {
  PushOutcomes(kHistorySize);
  EXPECT_EQ(cursor_, GetParam());

  std::vector<Outcome> newestFirst;
  for (int n = kHistorySize; n >= 1; --n) {
    newestFirst.push_back(NthOutcome(n));
  }
  EXPECT_EQ(StepBack(kHistorySize), newestFirst);
  EXPECT_EQ(cursor_, GetParam());
}

TEST_P(OutcomeRingTest, EleventhRecordOverwritesTheOldest) {
  PushOutcomes(kHistorySize + 1);

  // The first record went into the starting slot, and the eleventh replaced it.
  EXPECT_EQ(history_.at(static_cast<std::size_t>(GetParam())), NthOutcome(kHistorySize + 1));

  const std::vector<Outcome> steppedBack = StepBack(kHistorySize);
  EXPECT_EQ(steppedBack.front(), NthOutcome(kHistorySize + 1));
  EXPECT_EQ(steppedBack.back(), NthOutcome(2));
}

TEST_P(OutcomeRingTest, StepForwardReplaysWhatWasSteppedBackInOrder) {
  PushOutcomes(kHistorySize);
  for (int undone = 1; undone <= kHistorySize; ++undone) {
    const int before = cursor_;
    StepBack(undone);

    std::vector<Outcome> oldestFirst;
    for (int n = kHistorySize - undone + 1; n <= kHistorySize; ++n) {
      oldestFirst.push_back(NthOutcome(n));
    }
    EXPECT_EQ(StepForward(undone), oldestFirst) << "after stepping back " << undone;
    EXPECT_EQ(cursor_, before);
  }
}

TEST_P(OutcomeRingTest, RecordAfterStepBackReusesTheSlot) {
  PushOutcomes(3);
  StepBack(1);
  tally::PushOutcome(history_, cursor_, tally::kFailureOutcome);
  EXPECT_EQ(StepBack(2), (std::vector<Outcome>{tally::kFailureOutcome, NthOutcome(2)}));
}

INSTANTIATE_TEST_SUITE_P(EveryStartingCursor, OutcomeRingTest, testing::Range(0, kHistorySize));

}  // namespace
