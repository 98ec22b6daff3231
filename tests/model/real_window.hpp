#pragma once

// The real window under the model check: a fresh Form1, shown and active,
// that takes the steps as Qt's test input (mouse clicks and double-clicks at
// a control's middle, key presses, the boxes' context menu) and is read back
// control by control to be compared with the model.

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

#include "action.hpp"
#include "platform/application.hpp"
#include "platform/qt/widget_of.hpp"
#include "window/form1.hpp"
#include "window_model.hpp"

namespace model {

// The edit colour of the desktop during the check. It is not white, so a box
// still in the desktop colour can be told from one painted white.
inline QColor DesktopEditColour() { return QColor(0xF2, 0xF5, 0xFA); }

inline void UseDesktopPalette() {
  QPalette palette = QApplication::palette();
  if (palette.color(QPalette::Base) == DesktopEditColour()) return;
  palette.setColor(QPalette::Base, DesktopEditColour());
  QApplication::setPalette(palette);
}

inline std::u16string FromQt(const QString& text) { return text.toStdU16String(); }

// Answers every message box that opens during a step, with the step's answer,
// by clicking its Yes or No button, and notes what it asked.
class QuestionAnswerer : public QObject {
 public:
  bool answerYes = false;
  int shown = 0;
  std::vector<std::string> seen;  // title and text of each

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show) return false;
    auto* box = qobject_cast<QMessageBox*>(watched);
    if (!box) return false;
    ++shown;
    seen.push_back(box->windowTitle().toStdString() + " / " + box->text().toStdString());
    const QString answer = answerYes ? QStringLiteral("はい") : QStringLiteral("いいえ");
    QTimer::singleShot(0, box, [box, answer] {
      for (QAbstractButton* button : box->buttons()) {
        if (button->text().startsWith(answer)) {
          QTest::mouseClick(button, Qt::LeftButton);
          return;
        }
      }
      box->reject();
    });
    return false;
  }
};

class RealWindow {
 public:
  RealWindow() {
    UseDesktopPalette();
    QApplication::clipboard()->clear();
    platform::Application->CreateForm(Form1);
    Form1->Show();
    window_ = platform::qt::Widget(Form1);
    ready_ = QTest::qWaitForWindowExposed(window_);
    window_->activateWindow();
    ready_ = ready_ && QTest::qWaitForWindowActive(window_);
    for (int c = 0; c < kControlCount; ++c)
      controls_[static_cast<std::size_t>(c)] = window_->findChild<QWidget*>(QString::fromLatin1(NameOf(c)));
    qApp->installEventFilter(&answerer_);
  }

  ~RealWindow() {
    qApp->removeEventFilter(&answerer_);
    platform::Application->DestroyForms();
    Form1 = nullptr;
    QApplication::clipboard()->clear();
  }

  RealWindow(const RealWindow&) = delete;
  RealWindow& operator=(const RealWindow&) = delete;

  bool Ready() const {
    for (QWidget* control : controls_)
      if (!control) return false;
    return ready_;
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
    answerer_.answerYes = action.yes;
    answerer_.shown = 0;
    answerer_.seen.clear();
    QWindow* window = window_->windowHandle();
    switch (action.kind) {
      case Action::kClick:
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, Middle(action.control));
        break;
      case Action::kDoubleClick:
        QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, Middle(action.control));
        break;
      case Action::kKey:
        QTest::keyClick(window, QtKey(action), QtModifiers(action));
        break;
      case Action::kType:
        if (action.character >= 0x20 && action.character < 0x7F) {
          QTest::keyClick(window, static_cast<char>(action.character));
        } else {
          const char32_t c = action.character;
          QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, QString::fromUcs4(&c, 1),
                              Qt::NoModifier);
        }
        break;
      case Action::kPaste:
        PasteWithMenu(action.control, action.text);
        break;
    }
    QCoreApplication::processEvents();
    // There is no window manager offscreen: give the window back its
    // activation when a message box has closed, as one would.
    if (!window_->isActiveWindow()) {
      window_->activateWindow();
      (void)QTest::qWaitForWindowActive(window_);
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
      const QWidget* widget = controls_[static_cast<std::size_t>(c)];
      expect(std::string(NameOf(c)) + ".enabled", yesNo(m.enabled[c]), yesNo(widget->isEnabled()));
      expect(std::string(NameOf(c)) + ".visible", yesNo(m.visible[c]), yesNo(!widget->isHidden()));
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
    const auto* check = static_cast<const QCheckBox*>(controls_[kCheckBox1]);
    expect("CheckBox1.checked", yesNo(m.checked), yesNo(check->isChecked()));
    expect("Form1.onTop", yesNo(m.checked), yesNo(window_->windowFlags() & Qt::WindowStaysOnTopHint));
    expect("focus", NameOf(m.focus), FocusName());
    expect("question.count", std::to_string(m.questionsAsked), std::to_string(answerer_.shown));
    for (const std::string& seen : answerer_.seen)
      expect("question.text", "Vantrelo / 値をリセットしますか？", seen);
    return out;
  }

  std::string FocusName() const {
    QWidget* focus = QApplication::focusWidget();
    if (!focus) return "(none)";
    return focus == window_ ? "Form1" : focus->objectName().toStdString();
  }

 private:
  QPoint Middle(int control) const {
    const QWidget* widget = controls_[static_cast<std::size_t>(control)];
    return widget->mapTo(window_, widget->rect().center());
  }

  static Qt::Key QtKey(const Action& a) {
    switch (a.key) {
      case Action::kLetter:
        return static_cast<Qt::Key>(Qt::Key_A + (a.letter - 'A'));
      case Action::kTab:
        return Qt::Key_Tab;
      case Action::kBacktab:
        return Qt::Key_Backtab;
      case Action::kEnter:
        return Qt::Key_Return;
      case Action::kSpace:
        return Qt::Key_Space;
      case Action::kBackspace:
        return Qt::Key_Backspace;
      case Action::kEscape:
        return Qt::Key_Escape;
      case Action::kHome:
      case Action::kShiftHome:
        return Qt::Key_Home;
      case Action::kEnd:
        return Qt::Key_End;
    }
    return Qt::Key_unknown;
  }

  static Qt::KeyboardModifiers QtModifiers(const Action& a) {
    Qt::KeyboardModifiers modifiers;
    if (a.modifiers & Action::kCtrl) modifiers |= Qt::ControlModifier;
    if (a.modifiers & Action::kAlt) modifiers |= Qt::AltModifier;
    if ((a.modifiers & Action::kShift) || a.key == Action::kBacktab || a.key == Action::kShiftHome)
      modifiers |= Qt::ShiftModifier;
    return modifiers;
  }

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

  QWidget* window_ = nullptr;
  bool ready_ = false;
  std::array<QWidget*, kControlCount> controls_{};
  QuestionAnswerer answerer_;
};

}  // namespace model
