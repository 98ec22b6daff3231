#pragma once

// Steps and readings shared by the handler tests: a record/undo/redo sequence
// written as letters, and a reading of everything the window shows that the
// handlers can change.

#include <ostream>
#include <string>
#include <string_view>

#include <QColor>
#include <QPalette>

#include "table_rows.hpp"
#include "window_fixture.hpp"

namespace handler_steps {

// Light yellow of the editing mode and the white the boxes get when it ends.
inline const QColor kEditingYellow(0xFF, 0xFF, 0x80);
inline const QColor kWhite(0xFF, 0xFF, 0xFF);

// Clicks, one letter each: S Success, F Failure, U Undo, R Redo.
inline void Clicks(WindowTest& window, std::string_view steps) {
  for (const char step : steps) {
    switch (step) {
      case 'S': window.Click("Button1"); break;
      case 'F': window.Click("Button2"); break;
      case 'U': window.Click("Button3"); break;
      case 'R': window.Click("Button4"); break;
      default: ADD_FAILURE() << "unknown step " << step; break;
    }
  }
}

inline void CtrlZ(WindowTest& window) { window.Key(Qt::Key_Z, Qt::ControlModifier); }
inline void CtrlY(WindowTest& window) { window.Key(Qt::Key_Y, Qt::ControlModifier); }

// What the handlers may change, as the window shows it.
struct Display {
  std::string successes, failures, rate;
  bool successBoxOn, failureBoxOn, successOn, failureOn, undoOn, redoOn, resetOn, editValuesOn;
  bool editing;  // Apply, Cancel and the editing label shown
  int points;
  int successBoxHeight, failureBoxHeight;
  QColor successBoxColor, failureBoxColor;

  bool operator==(const Display&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Display& d) {
  return out << "{" << d.successes << " / " << d.failures << " rate '" << d.rate << "' boxes "
             << d.successBoxOn << d.failureBoxOn << " S" << d.successOn << " F" << d.failureOn << " U"
             << d.undoOn << " R" << d.redoOn << " reset" << d.resetOn << " edit" << d.editValuesOn
             << " editing" << d.editing << " " << d.points << "pt " << d.successBoxHeight << "/"
             << d.failureBoxHeight << "px " << d.successBoxColor.name().toStdString() << "/"
             << d.failureBoxColor.name().toStdString() << "}";
}

inline Display Read(const WindowTest& window) {
  const bool editing = window.Shown("Button5");
  EXPECT_EQ(window.Shown("Button6"), editing);
  EXPECT_EQ(window.Shown("Label1"), editing);
  return Display{
      .successes = window.Text("Edit1"),
      .failures = window.Text("Edit2"),
      .rate = window.Text("Edit3"),
      .successBoxOn = window.Enabled("Edit1"),
      .failureBoxOn = window.Enabled("Edit2"),
      .successOn = window.Enabled("Button1"),
      .failureOn = window.Enabled("Button2"),
      .undoOn = window.Enabled("Button3"),
      .redoOn = window.Enabled("Button4"),
      .resetOn = window.Enabled("Button7"),
      .editValuesOn = window.Enabled("Button8"),
      .editing = editing,
      .points = window.CountFontPoints(),
      .successBoxHeight = window.Edit("Edit1")->height(),
      .failureBoxHeight = window.Edit("Edit2")->height(),
      .successBoxColor = window.Edit("Edit1")->palette().color(QPalette::Base),
      .failureBoxColor = window.Edit("Edit2")->palette().color(QPalette::Base),
  };
}

// The box height that goes with each count font size.
inline int BoxHeightAt(int points) { return points == 15 ? 28 : 32; }

}  // namespace handler_steps
