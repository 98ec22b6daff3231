#pragma once

#include <string>

class QWidget;

// The program's window as every window test starts it: a fresh Form1,
// shown and active, on an empty clipboard. It is destroyed with this object,
// and the clipboard emptied again, so no test sees another's.
class ShownWindow {
 public:
  ShownWindow();
  ~ShownWindow();
  ShownWindow(const ShownWindow&) = delete;
  ShownWindow& operator=(const ShownWindow&) = delete;

  // Whether the window was exposed and became the active one.
  bool Ready() const { return ready_; }
  QWidget* Widget() const { return widget_; }
  // The focused control's name, or "Form1" when the focus rests on the window.
  std::string FocusName() const;

 private:
  QWidget* widget_ = nullptr;
  bool ready_ = false;
};
