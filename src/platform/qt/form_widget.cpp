#include "platform/qt/form_widget.hpp"

#include "platform/form.hpp"
#include "platform/qt/widget_of.hpp"

namespace platform::qt {

FormWidget::FormWidget(TForm& form) : QWidget(nullptr), form_(&form) { setFocusPolicy(Qt::NoFocus); }

bool FormWidget::focusNextPrevChild(bool next) {
  if (!form_) return QWidget::focusNextPrevChild(next);
  const TControl* current = form_->FindControl(focusWidget());
  // Qt asks for the next control also when the focused one is being
  // disabled or hidden; the focus then rests on the window instead.
  if (current && !current->CanFocus()) {
    setFocus(Qt::OtherFocusReason);
    return true;
  }
  if (TControl* target = form_->NextTabStop(current, next))
    Widget(target)->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  else
    setFocus(Qt::OtherFocusReason);
  return true;
}

}  // namespace platform::qt
