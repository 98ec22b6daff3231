/*
 * Implements a form on a Qt top-level window that the constructor creates. Caption and
 * ActiveControl read and write through that widget, while ApplyWindowFlags turns the border
 * settings into window flags and size limits.
 */
#include "platform/form.hpp"

#include <QWindow>

#include "platform/application.hpp"
#include "platform/qt/form_widget.hpp"
#include "platform/qt/qstring.hpp"
#include "platform/qt/widget_of.hpp"

namespace platform {

using qt::Widget;

namespace {

// The cast holds because the constructor makes the form's widget a FormWidget.
qt::FormWidget& FormWidgetOf(const TForm& form) { return *static_cast<qt::FormWidget*>(Widget(&form)); }

}  // namespace

TForm::TForm()
    : TControl(nullptr, "Form1", static_cast<QWidget*>(new qt::FormWidget(*this))),
      Caption([this] { return qt::FromQString(Widget(this)->windowTitle()); },
              [this](const String& text) { Widget(this)->setWindowTitle(qt::ToQString(text)); }),
      ActiveControl(
          [this]() -> TControl* {
            // The window remembers its focus widget even while inactive; one that belongs to no
            // control, or to a control that cannot take focus, reads as null.
            TControl* focus = FindControl(Widget(this)->focusWidget());
            return focus && focus->CanFocus() ? focus : nullptr;
          },
          [this](TControl* const& control) {
            if (control)
              Widget(control)->setFocus(Qt::OtherFocusReason);
            else
              Widget(this)->setFocus(Qt::OtherFocusReason);
          }) {
  Widget(this)->setAttribute(Qt::WA_QuitOnClose);
  ApplyWindowFlags();
}

// Detach clears the window's form pointer before the delete, so a focus move during teardown falls
// back to Qt's own handling.
TForm::~TForm() {
  // The widgets go first, while the controls they call back still exist.
  FormWidgetOf(*this).Detach();
  delete Widget(this);
}

void TForm::SetClientSize(int width, int height) {
  Widget(this)->resize(width, height);
  ApplyWindowFlags();
}

void TForm::Show() {
  Widget(this)->show();
  Widget(this)->activateWindow();
}

// The widgets were made with the controls.
void TForm::CompleteCreation() {}

void TForm::Close() { Widget(this)->close(); }

void TForm::ApplyWindowFlags() {
  QWidget* window = Widget(this);
  // CustomizeWindowHint turns off the default title bar buttons, so each one has to be asked for
  // below.
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (borderIcons_ & biSystemMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (borderIcons_ & biMinimize) flags |= Qt::WindowMinimizeButtonHint;
  if ((borderIcons_ & biMaximize) && borderStyle_ == bsSizeable) flags |= Qt::WindowMaximizeButtonHint;
  // The flags are built afresh, so stay-on-top is carried over or it would be lost.
  flags |= window->windowFlags() & Qt::WindowStaysOnTopHint;
  // Setting flags hides a visible window, so unchanged flags are left alone.
  if (window->windowFlags() != flags) window->setWindowFlags(flags);

  if (borderStyle_ == bsSingle) {
    window->setFixedSize(window->size());
  } else {
    // Lifts the limits an earlier fixed size may have left.
    window->setMinimumSize(0, 0);
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  }
}

}  // namespace platform
