#pragma once

// Steps and readings the behaviour tests share: a record/undo/redo sequence
// written as letters, counts applied by pasting, and a reading of everything
// the window shows that the handlers can change.

#include <cstdio>
#include <ostream>
#include <string>
#include <string_view>

#include "window_test.hpp"

namespace window_steps {

using behaviour::TColor;
using behaviour::TShiftState;
using behaviour::WindowDriver;
using platform::ssAlt;
using platform::ssCtrl;
using platform::ssShift;

// Light yellow of the editing mode and the white the boxes get when it ends.
inline constexpr TColor kEditingYellow = 0x80FFFF;
inline constexpr TColor kWhite = 0xFFFFFF;

// Clicks, one letter each: S Success, F Failure, U Undo, R Redo.
inline void Clicks(WindowDriver& w, std::string_view steps) {
  for (const char step : steps) {
    switch (step) {
      case 'S': w.Click("Button1"); break;
      case 'F': w.Click("Button2"); break;
      case 'U': w.Click("Button3"); break;
      case 'R': w.Click("Button4"); break;
      default: ADD_FAILURE() << "unknown step " << step; break;
    }
  }
}

inline void CtrlZ(WindowDriver& w) { w.Key('Z', {ssCtrl}); }
inline void CtrlY(WindowDriver& w) { w.Key('Y', {ssCtrl}); }

// Enters the editing mode, pastes counts into both boxes and applies them:
// for reaching large counts quickly.
inline void ApplyCounts(WindowDriver& w, const std::string& successes, const std::string& failures) {
  w.DoubleClick("Edit1");
  w.PasteOver("Edit1", successes);
  w.PasteOver("Edit2", failures);
  w.Click("Button5");
}

// What the handlers may change, as the window shows it.
struct Display {
  std::string successes, failures, rate;
  bool successBoxOn, failureBoxOn, successOn, failureOn, undoOn, redoOn, resetOn, editValuesOn;
  bool editing;  // Apply, Cancel and the editing label shown
  int points;
  int successBoxHeight, failureBoxHeight;
  TColor successBoxColor, failureBoxColor;

  bool operator==(const Display&) const = default;
};

inline std::string Hex(TColor colour) {
  char text[16];
  std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(colour));
  return text;
}

inline std::ostream& operator<<(std::ostream& out, const Display& d) {
  return out << "{" << d.successes << " / " << d.failures << " rate '" << d.rate << "' boxes "
             << d.successBoxOn << d.failureBoxOn << " S" << d.successOn << " F" << d.failureOn << " U"
             << d.undoOn << " R" << d.redoOn << " reset" << d.resetOn << " edit" << d.editValuesOn
             << " editing" << d.editing << " " << d.points << "pt " << d.successBoxHeight << "/"
             << d.failureBoxHeight << "px " << Hex(d.successBoxColor) << "/" << Hex(d.failureBoxColor) << "}";
}

inline Display Read(const WindowDriver& w) {
  const bool editing = w.Shown("Button5");
  EXPECT_EQ(w.Shown("Button6"), editing);
  EXPECT_EQ(w.Shown("Label1"), editing);
  return Display{
      .successes = w.Text("Edit1"),
      .failures = w.Text("Edit2"),
      .rate = w.Text("Edit3"),
      .successBoxOn = w.Enabled("Edit1"),
      .failureBoxOn = w.Enabled("Edit2"),
      .successOn = w.Enabled("Button1"),
      .failureOn = w.Enabled("Button2"),
      .undoOn = w.Enabled("Button3"),
      .redoOn = w.Enabled("Button4"),
      .resetOn = w.Enabled("Button7"),
      .editValuesOn = w.Enabled("Button8"),
      .editing = editing,
      .points = w.FontPoints("Edit1"),
      .successBoxHeight = w.Height("Edit1"),
      .failureBoxHeight = w.Height("Edit2"),
      .successBoxColor = w.Colour("Edit1"),
      .failureBoxColor = w.Colour("Edit2"),
  };
}

// The box height that goes with each count font size.
inline int BoxHeightAt(int points) { return points == 15 ? 28 : 32; }

}  // namespace window_steps
