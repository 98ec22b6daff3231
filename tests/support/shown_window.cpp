/*
 * Creates Form1 on an empty clipboard, shows it and waits for it to be exposed, then active; the
 * destructor destroys the forms and empties the clipboard again.
 */
#include "shown_window.hpp"

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "patience.hpp"
#include "platform/application.hpp"
#include "platform/qt/widget_of.hpp"
#include "window/form1.hpp"

ShownWindow::ShownWindow() {
  QApplication::clipboard()->clear();
  platform::Application->CreateForm(Form1);
  Form1->Show();
  widget_ = platform::qt::Widget(Form1);
  ready_ = QTest::qWaitForWindowExposed(widget_, kPatienceMs);
  widget_->activateWindow();
  // A window that was never exposed skips this wait, so it costs one kPatienceMs, not two.
  ready_ = ready_ && QTest::qWaitForWindowActive(widget_, kPatienceMs);
}

ShownWindow::~ShownWindow() {
  platform::Application->DestroyForms();
  Form1 = nullptr;
  QApplication::clipboard()->clear();
}

std::string ShownWindow::FocusName() const {
  QWidget* focus = QApplication::focusWidget();
  if (!focus) return "(none)";
  return focus == widget_ ? "Form1" : focus->objectName().toStdString();
}
