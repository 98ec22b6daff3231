#pragma once

#include <functional>
#include <memory>
#include <string>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "message_box_answerer.hpp"
#include "shown_window.hpp"
#include "window/form1.hpp"

// The real window, shown and active, driven by real key and mouse events.
// Controls are found by their names; what a test checks is what they show.
// Every message box must be expected by one of the calls below.
class WindowTest : public ::testing::Test {
 public:
  void SetUp() override;
  void TearDown() override;

  QWidget* Window() const;
  QWidget* Control(const char* name) const;
  QLineEdit* Edit(const char* name) const;
  QCheckBox* CheckBox() const;

  std::string Text(const char* name) const;  // edit text, or button/label caption
  bool Enabled(const char* name) const { return Control(name)->isEnabled(); }
  bool Shown(const char* name) const { return !Control(name)->isHidden(); }
  // The focused control's name, or "Form1" when the focus rests on the window.
  std::string FocusName() const;

  // Input through the window, as the keyboard delivers it.
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  void Type(const QString& text);
  void Click(const char* name);
  void DoubleClick(const char* name);
  void Focus(const char* name);  // by a mouse click where that gives focus, else directly

  // Puts a text on the clipboard and pastes it with the box's context menu.
  void PasteWithContextMenu(const char* box, const QString& text);
  // Types counts into the editing mode and applies them; for reaching large
  // counts quickly, by pasting.
  void ApplyCounts(const QString& successes, const QString& failures);

  using MessageBoxSeen = MessageBoxAnswerer::Seen;
  // Answers the next message box by clicking the button whose text starts with
  // `answer`, after recording what it showed.
  void AnswerNextMessageBox(const QString& answer, MessageBoxSeen* seen = nullptr) {
    messageBoxes_.AnswerNext(answer, seen);
  }
  // Gives the next message box some input, after recording what it showed.
  // A box that is still open after it is answered by clicking the button
  // whose text starts with `otherwise`.
  void InputToNextMessageBox(MessageBoxAnswerer::Input input, const QString& otherwise,
                             MessageBoxSeen* seen) {
    messageBoxes_.InputToNext(std::move(input), otherwise, seen);
  }

  // The point size of the count boxes (both always carry the same).
  int CountFontPoints() const;

 private:
  // Declared first so that it outlives the window: a box the window opens
  // while closing is still answered.
  MessageBoxAnswerer messageBoxes_;
  std::unique_ptr<ShownWindow> window_;
};
