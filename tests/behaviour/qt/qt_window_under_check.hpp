#pragma once

// The Qt build's window under the model check: the Qt driver's fresh Form1,
// shown and active, that takes the steps as Qt's test input (mouse clicks
// and double-clicks at a control's middle, key presses, the boxes' context
// menu) and is read back control by control to be compared with the model.

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "action_keys.hpp"
#include "model/action.hpp"
#include "model/window_model.hpp"
#include "qt_window_driver.hpp"

namespace behaviour {

using model::Action;
using model::Caret;
using model::kCheckBox1;
using model::kControlCount;
using model::kEdit1;
using model::kEdit2;
using model::kEdit3;
using model::NameOf;
using model::Quote;
using model::Shade;
using model::WindowModel;

inline std::u16string FromQt(const QString& text) { return text.toStdU16String(); }

class QtWindowUnderCheck {
 public:
  // The boxes are the layer's own, which act as the classic form's.
  static constexpr model::EditBoxRules kBoxRules{};

  QtWindowUnderCheck() : w_(std::make_unique<QtWindowDriver>()) {
    for (int c = 0; c < kControlCount; ++c)
      controls_[static_cast<std::size_t>(c)] =
          w_->Window()->findChild<QWidget*>(QString::fromLatin1(NameOf(c)));
  }

  QtWindowUnderCheck(const QtWindowUnderCheck&) = delete;
  QtWindowUnderCheck& operator=(const QtWindowUnderCheck&) = delete;

  bool Ready() const {
    for (QWidget* control : controls_)
      if (!control) return false;
    return w_->Ready();
  }

  // The caret and selection of the focused box, as the next key will find them.
  Caret CaretOfFocus() const {
    Caret caret;
    if (auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
      caret.cursor = box->cursorPosition();
      caret.selectionStart = box->hasSelectedText() ? box->selectionStart() : caret.cursor;
      caret.selectionLength = box->hasSelectedText() ? box->selectionLength() : 0;
    }
    return caret;
  }

  void Perform(const Action& action) {
    Answerer().AnswerEvery(action.yes ? QStringLiteral("はい") : QStringLiteral("いいえ"));
    Answerer().ForgetShown();
    switch (action.kind) {
      case Action::kClick: w_->Click(NameOf(action.control)); break;
      case Action::kDoubleClick: w_->DoubleClick(NameOf(action.control)); break;
      case Action::kKey: w_->Key(KeyOf(action), ModifiersOf(action)); break;
      case Action::kType: w_->Type(QString::fromUcs4(&action.character, 1)); break;
      case Action::kPaste: PasteWithMenu(action.control, action.text); break;
    }
    QCoreApplication::processEvents();
    // There is no window manager offscreen: give the window back its
    // activation when a message box has closed, as one would.
    if (!Window()->isActiveWindow()) {
      Window()->activateWindow();
      (void)QTest::qWaitForWindowActive(Window());
    }
  }

  // Every way in which what the window shows differs from the model, each
  // starting with the control and property it concerns.
  std::vector<std::string> Differences(const WindowModel& m) const {
    std::vector<std::string> out;
    const auto expect = [&out](const std::string& what, const std::string& wanted, const std::string& seen) {
      if (wanted != seen) out.push_back(what + ": expected " + wanted + ", seen " + seen);
    };
    const auto yesNo = [](bool on) { return std::string(on ? "true" : "false"); };
    for (int c = 0; c < kControlCount; ++c) {
      expect(std::string(NameOf(c)) + ".enabled", yesNo(m.enabled[c]), yesNo(w_->Enabled(NameOf(c))));
      expect(std::string(NameOf(c)) + ".visible", yesNo(m.visible[c]), yesNo(w_->Shown(NameOf(c))));
    }
    for (int box : {kEdit1, kEdit2, kEdit3}) {
      const auto* edit = static_cast<const QLineEdit*>(controls_[static_cast<std::size_t>(box)]);
      expect(std::string(NameOf(box)) + ".text", Quote(m.text[box]), Quote(FromQt(edit->text())));
      const QColor wanted = box == kEdit3                    ? DesktopEditColour()
                            : m.shade == Shade::kLightYellow ? QColor(0xFF, 0xFF, 0x80)
                            : m.shade == Shade::kWhite       ? QColor(0xFF, 0xFF, 0xFF)
                                                             : DesktopEditColour();
      expect(std::string(NameOf(box)) + ".colour", wanted.name().toStdString(),
             edit->palette().color(QPalette::Base).name().toStdString());
      if (box == kEdit3) continue;
      expect(std::string(NameOf(box)) + ".points", std::to_string(m.points),
             std::to_string(edit->font().pixelSize() * 72 / 96));
      expect(std::string(NameOf(box)) + ".height", std::to_string(m.points == 18 ? 32 : 28),
             std::to_string(edit->height()));
    }
    expect("CheckBox1.checked", yesNo(m.checked), yesNo(w_->Checked()));
    expect("Form1.onTop", yesNo(m.checked), yesNo(w_->OnTop()));
    expect("focus", NameOf(m.focus), FocusName());
    expect("question.count", std::to_string(m.questionsAsked), std::to_string(Answerer().Shown().size()));
    for (const MessageBoxAnswerer::Seen& seen : Answerer().Shown())
      expect("question.text", "Vantrelo / 値をリセットしますか？",
             seen.title.toStdString() + " / " + seen.text.toStdString());
    return out;
  }

  std::string FocusName() const { return w_->FocusName(); }

 private:
  // The box's context menu, as the user opens it: select everything, paste.
  void PasteWithMenu(int box, const std::u16string& text) {
    QApplication::clipboard()->setText(QString::fromStdU16String(text));
    ChooseFromMenu(box, "select-all");
    ChooseFromMenu(box, "edit-paste");
  }

  void ChooseFromMenu(int box, const char* name) {
    auto* edit = static_cast<QLineEdit*>(controls_[static_cast<std::size_t>(box)]);
    const QPoint at = edit->rect().center();
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, edit->mapToGlobal(at));
    QApplication::sendEvent(edit, &request);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return;  // a box that is off has no menu
    (void)QTest::qWaitForWindowExposed(menu);
    for (QAction* action : menu->actions()) {
      if (action->objectName() == QLatin1String(name) && action->isEnabled()) {
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
        break;
      }
    }
    if (QApplication::activePopupWidget() == menu) menu->close();
  }

  QWidget* Window() const { return w_->Window(); }
  // Answers each question with the step's Yes or No and notes what it asked.
  MessageBoxAnswerer& Answerer() const { return w_->MessageBoxes(); }

  std::unique_ptr<QtWindowDriver> w_;
  std::array<QWidget*, kControlCount> controls_{};
};

}  // namespace behaviour
