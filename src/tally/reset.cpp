// Reset, after a Yes/No question: the start display, also out of the error
// state. Focus, the boxes' colour and the always-on-top setting stay as they are.
#include "platform/application.hpp"
#include "tally/core/count_font.hpp"
#include "window/form1.hpp"

using namespace platform;

void TForm1::Button7Click(TObject*) {
  if (Application->MessageBox("値をリセットしますか？", "Vantrelo", MB_YESNO | MB_ICONQUESTION) != IDYES)
    return;

  SuccessCount = 0;
  FailureCount = 0;
  HistoryPos = 0;
  UndoCount = 0;
  RedoCount = 0;
  Button1->Enabled = true;
  Button2->Enabled = true;
  Button3->Enabled = false;
  Button4->Enabled = false;
  Button8->Enabled = true;
  ShowCounts();
  Edit3->Text = "";
  SetCountFontSize(tally::kNineDigitPoints);
  Edit1->Enabled = true;
  Edit2->Enabled = true;
}
