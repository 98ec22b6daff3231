#pragma once

#include <QWidget>

namespace platform {
class TForm;
}

namespace platform::qt {

// The top-level widget behind a TForm. Tab goes where the form's rules say
// (form_rules.hpp); when the focused control is disabled or hidden, the
// focus rests on the window itself instead of jumping to the next control.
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
