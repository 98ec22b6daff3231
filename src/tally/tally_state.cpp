// The tally state: its start, its end, the ring of recent outcomes, and the
// display steps the handlers share.
#include "tally/core/format_count.hpp"
#include "tally/core/format_rate.hpp"
#include "window/form1.hpp"

using namespace platform;

void TForm1::InitialiseTally() {
  SuccessCount = 0;
  FailureCount = 0;
  History = std::make_unique<tally::OutcomeHistory>();
  (*History)[0] = tally::kSuccessOutcome;
  HistoryPos = 0;
  UndoCount = 0;
  RedoCount = 0;
}

void TForm1::FormDestroy(TObject*) { History.reset(); }

void TForm1::PushOutcome(tally::Outcome outcome) { tally::PushOutcome(*History, HistoryPos, outcome); }
tally::Outcome TForm1::StepBack() { return tally::StepBack(*History, HistoryPos); }
tally::Outcome TForm1::StepForward() { return tally::StepForward(*History, HistoryPos); }

// Both count boxes always carry the same size, Edit1 changed first.
void TForm1::SetCountFontSize(int points) {
  Edit1->Font->Size = points;
  Edit2->Font->Size = points;
}

void TForm1::ShowCounts() {
  Edit1->Text = tally::FormatCount(SuccessCount);
  Edit2->Text = tally::FormatCount(FailureCount);
}

// With no records at all there is no rate to show. The test is on the counts
// themselves: their 32-bit sum would wrap to 0 at 2^32 records.
void TForm1::ShowRateOrEmpty() {
  const bool noRecords = SuccessCount == 0 && FailureCount == 0;
  Edit3->Text = noRecords ? String() : tally::FormatRate(SuccessCount, FailureCount);
}
