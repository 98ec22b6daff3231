#pragma once

#include <array>
#include <cstdint>

namespace tally {

// What one record was. Readers treat any non-zero value as a failure.
using Outcome = std::int32_t;
inline constexpr Outcome kSuccessOutcome = 0;
inline constexpr Outcome kFailureOutcome = 1;

// The last ten recorded outcomes, written round and round. The cursor is the
// slot the next record goes to; it always stays within 0..9.
inline constexpr int kHistorySize = 10;
using OutcomeHistory = std::array<Outcome, kHistorySize>;

// Writes the outcome under the cursor and moves the cursor on.
void PushOutcome(OutcomeHistory& history, int& cursor, Outcome outcome);

// Moves the cursor back and returns the outcome it now points at: the most
// recent record not yet stepped back over.
Outcome StepBack(const OutcomeHistory& history, int& cursor);

// Returns the outcome under the cursor and moves the cursor on: replays what
// the most recent StepBack returned.
Outcome StepForward(const OutcomeHistory& history, int& cursor);

}  // namespace tally
