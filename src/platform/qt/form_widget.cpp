#include "platform/qt/form_widget.hpp"

#include <algorithm>

#include "platform/form.hpp"
#include "platform/qt/widget_of.hpp"

namespace platform::qt {

bool CanTakeFocus(const QWidget* widget) { return widget && widget->isEnabled() && !widget->isHidden(); }

FormWidget::FormWidget(TForm& form) : QWidget(nullptr), form_(&form) { setFocusPolicy(Qt::NoFocus); }

bool FormWidget::focusNextPrevChild(bool next) {
  if (!form_) return QWidget::focusNextPrevChild(next);
  QWidget* current = focusWidget();
  if (current && current != this && !CanTakeFocus(current)) {
    setFocus(Qt::OtherFocusReason);
    return true;
  }

  std::vector<TControl*> stops = form_->TabStops();
  if (!next) std::reverse(stops.begin(), stops.end());
  const auto here =
      std::find_if(stops.begin(), stops.end(), [current](const TControl* c) { return Widget(c) == current; });
  // From the window itself the walk starts at the first stop.
  const std::size_t start = here == stops.end() ? 0 : static_cast<std::size_t>(here - stops.begin()) + 1;
  const auto reason = next ? Qt::TabFocusReason : Qt::BacktabFocusReason;
  for (std::size_t step = 0; step < stops.size(); ++step) {
    QWidget* candidate = Widget(stops[(start + step) % stops.size()]);
    if (CanTakeFocus(candidate)) {
      candidate->setFocus(reason);
      return true;
    }
  }
  setFocus(Qt::OtherFocusReason);
  return true;
}

}  // namespace platform::qt
