#pragma once

#include <string>

#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

#include "qt/qt_window_driver.hpp"
#include "window/form1.hpp"

// The real window for the Qt build's own tests (what the shared behaviour
// tests cannot say in a backend's neutral terms): the Qt driver, with its
// controls reachable as widgets. Every message box must be expected.
class WindowTest : public ::testing::Test {
 public:
  void SetUp() override { ASSERT_TRUE(window_.Ready()); }

  QWidget* Window() const { return window_.Window(); }
  QWidget* Control(const char* name) const { return window_.Control(name); }
  QLineEdit* Edit(const char* name) const { return qobject_cast<QLineEdit*>(Control(name)); }
  QCheckBox* CheckBox() const { return qobject_cast<QCheckBox*>(Control("CheckBox1")); }

  std::string Text(const char* name) const { return window_.Text(name); }
  bool Enabled(const char* name) const { return window_.Enabled(name); }
  bool Shown(const char* name) const { return window_.Shown(name); }
  std::string FocusName() const { return window_.FocusName(); }

  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { window_.Key(key, modifiers); }
  void Type(const QString& text) { window_.Type(text); }
  void Click(const char* name) { window_.Click(name); }
  void DoubleClick(const char* name) { window_.DoubleClick(name); }
  void Focus(const char* name) { window_.Focus(name); }
  void PasteWithContextMenu(const char* box, const QString& text) {
    window_.PasteOver(box, text.toStdString());
  }
  // Types counts into the editing mode and applies them; for reaching large
  // counts quickly, by pasting.
  void ApplyCounts(const QString& successes, const QString& failures);

  using MessageBoxSeen = MessageBoxAnswerer::Seen;
  // Answers the next message box by clicking the button whose text starts with
  // `answer`, after recording what it showed.
  void AnswerNextMessageBox(const QString& answer, MessageBoxSeen* seen = nullptr) {
    window_.MessageBoxes().AnswerNext(answer, seen);
  }
  // Gives the next message box some input, after recording what it showed.
  // A box that is still open after it is answered by clicking the button
  // whose text starts with `otherwise`.
  void InputToNextMessageBox(MessageBoxAnswerer::Input input, const QString& otherwise,
                             MessageBoxSeen* seen) {
    window_.MessageBoxes().InputToNext(std::move(input), otherwise, seen);
  }

  // The point size of the count boxes (both always carry the same).
  int CountFontPoints() const { return window_.FontPoints("Edit1"); }

 private:
  behaviour::QtWindowDriver window_;
};
