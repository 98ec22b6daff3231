#pragma once

// The window of the Qt build under Qt's test input on the offscreen platform:
// key presses and mouse clicks go to the window's QWindow as the platform
// would deliver them, a message box is answered from inside its own event
// loop, and what a test reads is what the widgets show.

#include <QColor>
#include <QPalette>
#include <QString>
#include <Qt>

#include <memory>

#include "message_box_answerer.hpp"
#include "shown_window.hpp"
#include "window_driver.hpp"

class QWidget;
class QWindow;

namespace behaviour {

// The desktop's edit colour while a driver's window is up. It is not white,
// so a box still in the desktop colour can be told from one painted white.
QColor DesktopEditColour();

class QtWindowDriver : public WindowDriver {
 public:
  explicit QtWindowDriver(Theme theme = Theme::kDefault);
  ~QtWindowDriver() override;

  bool Ready() const override { return window_->Ready(); }
  // The boxes are the layer's own, which act as the classic form's.
  model::EditBoxRules BoxRules() const override { return {}; }
  std::string Text(const char* name) const override;
  bool Enabled(const char* name) const override;
  bool Shown(const char* name) const override;
  int FontPoints(const char* name) const override;
  bool Bold(const char* name) const override;
  TColor Colour(const char* name) const override;
  int Height(const char* name) const override;
  Bounds Place(const char* name) const override;
  TColor DesktopEditColour() const override;
  TColor DisabledTextColour() const override;
  bool Checked() const override;
  bool OnTop() const override;
  bool Active() const override;
  std::string FocusName() const override { return window_->FocusName(); }
  bool FocusTakesInputMethod() const override;
  Picture Grab(const char* name) const override;
  // The application's palette: the dark one is qt6ct's "darker" colour
  // scheme, as a Linux desktop with a dark theme gives Qt programs; the
  // high-contrast one Windows' High Contrast Black colours.
  void UseTheme(Theme theme) override;

  void Key(WORD key, TShiftState modifiers = {}) override;
  void Type(const std::string& text) override { Type(QString::fromUtf8(text)); }
  // Qt's key code for it, with no text.
  void CommandKey(platform::EditCommand command) override;
  void CommitFromInputMethod(const std::string& text) override;
  void Click(const char* name) override;
  void DoubleClick(const char* name) override;
  void Focus(const char* name) override;

  void SetClipboard(const std::string& text) override;
  std::string ClipboardText() const override;
  void PasteOver(const char* box, const std::string& text) override;

  void AnswerNextMessageBox(const std::string& answer, MessageBoxSeen* seen = nullptr,
                            std::function<void()> whileOpen = {}) override;
  void CloseOpenMessageBox() override;

  // The same in Qt's own terms, for the Qt build's own tests.
  QWidget* Window() const { return window_->Widget(); }
  QWidget* Control(const char* name) const;
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers);
  void Type(const QString& text);
  MessageBoxAnswerer& MessageBoxes() { return messageBoxes_; }

 private:
  // Where keys go: the message box while one is open, else the window.
  QWindow* KeyTarget() const;

  // The desktop's palette as the driver found it, put back at its end.
  QPalette desktopPalette_;
  // Declared before the window so that it outlives it: a box the window
  // opens while closing is still answered.
  MessageBoxAnswerer messageBoxes_;
  std::unique_ptr<ShownWindow> window_;
};

}  // namespace behaviour
