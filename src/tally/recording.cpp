// Recording a success or a failure.
#include "tally/core/count_font.hpp"
#include "tally/core/format_count.hpp"
#include "tally/core/format_rate.hpp"
#include "window/form1.hpp"

using namespace platform;

void TForm1::Button1Click(TObject*) { RecordOutcome(SuccessCount, Edit1, tally::kSuccessOutcome); }
void TForm1::Button2Click(TObject*) { RecordOutcome(FailureCount, Edit2, tally::kFailureOutcome); }

void TForm1::RecordOutcome(std::uint32_t& count, TEdit* box, tally::Outcome outcome) {
  // A new record ends the chance to redo.
  RedoCount = 0;
  Button4->Enabled = false;

  ++count;
  if (count == 0) {
    EnterErrorState(box);
    return;
  }
  if (count > tally::kLargestNineDigitCount) SetCountFontSize(tally::kTenDigitPoints);
  box->Text = tally::FormatCount(count);
  Edit3->Text = tally::FormatRate(SuccessCount, FailureCount);
  PushOutcome(outcome);
  if (UndoCount < tally::kHistorySize) {
    ++UndoCount;
    Button3->Enabled = true;
  }
}

// The count has wrapped past 4294967295. Nothing more can be recorded,
// undone or edited until Reset; the rate keeps its last text.
void TForm1::EnterErrorState(TEdit* box) {
  box->Text = "Error";
  Edit1->Enabled = false;
  Edit2->Enabled = false;
  Button1->Enabled = false;
  Button2->Enabled = false;
  Button3->Enabled = false;
  Button8->Enabled = false;
  UndoCount = 0;
  RedoCount = 0;
}
