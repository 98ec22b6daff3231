/*
 * Moves a caller's cursor round a fixed ring, so that a step back and then a step forward return
 * it to the same slot.
 */
#include "tally/core/outcome_ring.hpp"

#include <cstddef>

namespace tally {

namespace {

int Next(int cursor) { return cursor == kHistorySize - 1 ? 0 : cursor + 1; }

int Previous(int cursor) { return cursor == 0 ? kHistorySize - 1 : cursor - 1; }

std::size_t Slot(int cursor) { return static_cast<std::size_t>(cursor); }

}  // namespace

// The eleventh push overwrites the first; how many slots hold real records is for the caller to
// count.
void PushOutcome(OutcomeHistory& history, int& cursor, Outcome outcome) {
  history[Slot(cursor)] = outcome;
  cursor = Next(cursor);
}

Outcome StepBack(const OutcomeHistory& history, int& cursor) {
  cursor = Previous(cursor);
  return history[Slot(cursor)];
}

Outcome StepForward(const OutcomeHistory& history, int& cursor) {
  const Outcome outcome = history[Slot(cursor)];
  cursor = Next(cursor);
  return outcome;
}

}  // namespace tally
