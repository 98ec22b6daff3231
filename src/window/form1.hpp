#pragma once

// Vantrelo's one window. Success and Failure add one to their count, show it
// and the success rate, and note the outcome in a ring of the last ten
// records; Undo and Redo (also Ctrl+Z and Ctrl+Y) walk that ring back and
// forth. Edit values lets both counts be typed: Apply reads them, Cancel
// drops them. Reset asks first, then starts again. A count that would pass
// 4294967295 stops the window until Reset.
//
// Each handler writes the controls it changes directly, one by one; nothing
// redraws the window from the state. Which mode the window is in (normal,
// editing, error) is told by the controls themselves: editing shows Label1
// and Button5, the error state disables Button1 and Button2.

#include <cstdint>
#include <memory>

#include "platform/form.hpp"
#include "tally/core/outcome_ring.hpp"

class TForm1 : public platform::TForm {
 public:
  TForm1();

  platform::TLabel* Label1;        // "editing" indicator
  platform::TEdit* Edit2;          // failure count
  platform::TButton* Button1;      // Success
  platform::TButton* Button2;      // Failure
  platform::TEdit* Edit1;          // success count
  platform::TEdit* Edit3;          // success rate
  platform::TButton* Button3;      // Undo
  platform::TButton* Button4;      // Redo
  platform::TButton* Button7;      // Reset
  platform::TButton* Button8;      // Edit values
  platform::TButton* Button5;      // Apply (editing)
  platform::TButton* Button6;      // Cancel (editing)
  platform::TCheckBox* CheckBox1;  // always on top

  void Button1Click(platform::TObject* Sender);
  void Button2Click(platform::TObject* Sender);
  void Button3Click(platform::TObject* Sender);
  void Button4Click(platform::TObject* Sender);
  void FormKeyDown(platform::TObject* Sender, platform::WORD& Key, platform::TShiftState Shift);
  void Edit1DblClick(platform::TObject* Sender);
  void Edit1KeyPress(platform::TObject* Sender, platform::AnsiChar& Key);
  void Edit2KeyPress(platform::TObject* Sender, platform::AnsiChar& Key);
  void Button5Click(platform::TObject* Sender);
  void Button6Click(platform::TObject* Sender);
  void Button7Click(platform::TObject* Sender);
  void CheckBox1Click(platform::TObject* Sender);
  void FormDestroy(platform::TObject* Sender);

 private:
  std::uint32_t SuccessCount;
  std::uint32_t FailureCount;
  std::unique_ptr<tally::OutcomeHistory> History;
  std::int32_t HistoryPos;
  std::int32_t UndoCount;
  std::int32_t RedoCount;

  // Building the window.
  void DefineWindow();
  void DefineControls();
  void WireEvents();

  // The tally state and the ring.
  void InitialiseTally();
  void PushOutcome(tally::Outcome outcome);
  tally::Outcome StepBack();
  tally::Outcome StepForward();

  // Steps the handlers share.
  void RecordOutcome(std::uint32_t& count, platform::TEdit* box, tally::Outcome outcome);
  void EnterErrorState(platform::TEdit* box);
  void TakeBack(std::uint32_t& count, platform::TEdit* box);
  void Replay(std::uint32_t& count, platform::TEdit* box);
  void SetCountFontSize(int points);
  void ShowRateOrEmpty();
  void FilterTypedDigit(const platform::TEdit* box, platform::AnsiChar& Key);
  void ReadTypedCount(const platform::TEdit* box, std::uint32_t& count);
  void LeaveEditing();
  void ShowCounts();
};

extern TForm1* Form1;
