#pragma once

#include <QWidget>

namespace platform {
class TForm;
}

namespace platform::qt {

// Whether a control can hold the focus: enabled and not hidden (a control
// that another covers still can).
bool CanTakeFocus(const QWidget* widget);

// The top-level widget behind a TForm. Tab walks the form's own tab order,
// skipping disabled and hidden controls but not covered ones; when the
// focused control is disabled or hidden, the focus rests on the window itself
// instead of jumping to the next control.
class FormWidget : public QWidget {
 public:
  explicit FormWidget(TForm& form);
  TForm* Form() const { return form_; }
  void Detach() { form_ = nullptr; }

 protected:
  bool focusNextPrevChild(bool next) override;

 private:
  TForm* form_;
};

}  // namespace platform::qt
