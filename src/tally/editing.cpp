// Typing both counts directly: entering the editing mode, the digit filter,
// Apply and Cancel.
#include "tally/core/count_font.hpp"
#include "tally/core/format_count.hpp"
#include "tally/core/read_count.hpp"
#include "window/form1.hpp"

using namespace platform;

namespace {
constexpr TColor kEditingColor = 0x80FFFF;  // light yellow
constexpr int kMostTypedDigits = 9;
}  // namespace

void TForm1::Edit1DblClick(TObject*) {
  Button5->Visible = true;
  Button6->Visible = true;
  Label1->Visible = true;
  Button3->Enabled = false;
  Button4->Enabled = false;
  Button7->Enabled = false;
  Button8->Enabled = false;
  Edit1->Color = kEditingColor;
  Edit2->Color = kEditingColor;
  ShowCounts();
}

void TForm1::Edit1KeyPress(TObject*, AnsiChar& Key) { FilterTypedDigit(Edit1, Key); }
void TForm1::Edit2KeyPress(TObject*, AnsiChar& Key) { FilterTypedDigit(Edit2, Key); }

// While editing, a box takes only digits, nine at most; backspace always
// works, and outside editing anything may be typed (it is never read).
void TForm1::FilterTypedDigit(const TEdit* box, AnsiChar& Key) {
  if (Key == VK_BACK) return;
  if (!Label1->Visible) return;
  if (box->GetTextLen() >= kMostTypedDigits || Key < '0' || Key > '9') Key = 0;
}

void TForm1::Button5Click(TObject*) {
  UndoCount = 0;
  RedoCount = 0;
  LeaveEditing();
  Button7->Enabled = true;
  Button8->Enabled = true;
  // The history is gone: a record made while editing must not stay undoable.
  Button3->Enabled = false;
  Button4->Enabled = false;

  ReadTypedCount(Edit1, SuccessCount);
  ReadTypedCount(Edit2, FailureCount);
  const bool tenDigits =
      SuccessCount > tally::kLargestNineDigitCount || FailureCount > tally::kLargestNineDigitCount;
  SetCountFontSize(tenDigits ? tally::kTenDigitPoints : tally::kNineDigitPoints);
  ShowCounts();
  Edit1->Color = clWhite;
  Edit2->Color = clWhite;
  ShowRateOrEmpty();
}

// An empty box, or one with no number at its start, leaves its count as it was.
void TForm1::ReadTypedCount(const TEdit* box, std::uint32_t& count) {
  const String text = box->Text;
  if (text.IsEmpty()) return;
  if (const std::optional<std::uint32_t> typed = tally::ReadCount(text.Bytes())) count = *typed;
}

void TForm1::Button6Click(TObject*) {
  LeaveEditing();
  if (UndoCount > 0) Button3->Enabled = true;
  if (RedoCount > 0) Button4->Enabled = true;
  Button7->Enabled = true;
  Button8->Enabled = true;
  Edit1->Color = clWhite;
  Edit2->Color = clWhite;
  ShowCounts();
}

void TForm1::LeaveEditing() {
  Button5->Visible = false;
  Button6->Visible = false;
  Label1->Visible = false;
}
