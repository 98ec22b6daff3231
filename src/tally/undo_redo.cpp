// Undo and redo of the last ten records, by button and by Ctrl+Z / Ctrl+Y.
#include "tally/core/count_font.hpp"
#include "tally/core/format_count.hpp"
#include "tally/core/format_rate.hpp"
#include "window/form1.hpp"

using namespace platform;

void TForm1::Button3Click(TObject*) {
  ++RedoCount;
  Button4->Enabled = true;

  if (StepBack() != tally::kSuccessOutcome)
    TakeBack(FailureCount, Edit2);
  else
    TakeBack(SuccessCount, Edit1);
  // Undo may bring the boxes back to 18 points, never to 15.
  if (FailureCount <= tally::kLargestNineDigitCount && SuccessCount <= tally::kLargestNineDigitCount)
    SetCountFontSize(tally::kNineDigitPoints);
  ShowRateOrEmpty();

  if (--UndoCount <= 0) Button3->Enabled = false;
}

void TForm1::Button4Click(TObject*) {
  ++UndoCount;
  Button3->Enabled = true;

  if (StepForward() != tally::kSuccessOutcome)
    Replay(FailureCount, Edit2);
  else
    Replay(SuccessCount, Edit1);
  // Redo may take the boxes to 15 points, never back to 18.
  if (FailureCount > tally::kLargestNineDigitCount || SuccessCount > tally::kLargestNineDigitCount)
    SetCountFontSize(tally::kTenDigitPoints);
  Edit3->Text = tally::FormatRate(SuccessCount, FailureCount);

  if (--RedoCount <= 0) Button4->Enabled = false;
}

void TForm1::TakeBack(std::uint32_t& count, TEdit* box) {
  --count;
  box->Text = tally::FormatCount(count);
}

void TForm1::Replay(std::uint32_t& count, TEdit* box) {
  ++count;
  box->Text = tally::FormatCount(count);
}

// The shortcuts test the counters, not the buttons, and rest while editing.
void TForm1::FormKeyDown(TObject* Sender, WORD& Key, TShiftState Shift) {
  if (!Shift.Contains(ssCtrl) || Button5->Visible) return;
  if (Key == 'Z' && UndoCount > 0)
    Button3Click(Sender);
  else if (Key == 'Y' && RedoCount > 0)
    Button4Click(Sender);
}
