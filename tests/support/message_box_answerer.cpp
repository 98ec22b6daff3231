#include "message_box_answerer.hpp"

#include <algorithm>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "patience.hpp"

namespace {

QList<QAbstractButton*> ButtonsLeftToRight(QMessageBox& box) {
  QList<QAbstractButton*> buttons = box.buttons();
  std::sort(buttons.begin(), buttons.end(), [&box](QAbstractButton* a, QAbstractButton* b) {
    return a->mapTo(&box, QPoint()).x() < b->mapTo(&box, QPoint()).x();
  });
  return buttons;
}

// The message as a screen reader reads it, which is what the box shows:
// text the box took for markup comes out without its tags.
QString MessageAsShown(QMessageBox& box) {
  auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  EXPECT_NE(label, nullptr);
  QAccessibleInterface* spoken = label ? QAccessible::queryAccessibleInterface(label) : nullptr;
  return spoken ? spoken->text(QAccessible::Name) : QString();
}

MessageBoxAnswerer::Seen Read(QMessageBox& box) {
  MessageBoxAnswerer::Seen seen;
  seen.shown = true;
  seen.title = box.windowTitle();
  seen.text = MessageAsShown(box);
  seen.icon = box.icon();
  for (QAbstractButton* button : ButtonsLeftToRight(box)) {
    seen.buttonsLeftToRight.push_back(button->text());
    seen.buttonIcons = seen.buttonIcons || !button->icon().isNull();
  }
  return seen;
}

std::string Describe(const MessageBoxAnswerer::Seen& seen) {
  return "\"" + seen.title.toStdString() + " / " + seen.text.toStdString() + "\"";
}

// Whether input given now reaches the box as a person's would: shown, the
// active window, one of its buttons focused. Offscreen that comes at the
// next turn of the loop after the Show event; under X only once the window
// manager has made the box active, which on a loaded machine can take long,
// and until then a shortcut such as Alt+N matches nothing and is lost.
bool HasTheKeyboard(QMessageBox& box) {
  auto* focus = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
  return box.isVisible() && box.isActiveWindow() && focus && box.buttons().contains(focus);
}

// Closes a box that no input closed, so that the test goes on to its end.
void Close(QMessageBox& box, const QString& answer) {
  if (!ClickButtonStartingWith(box, answer)) box.reject();
}

}  // namespace

bool ClickButtonStartingWith(QMessageBox& box, const QString& answer) {
  for (QAbstractButton* button : ButtonsLeftToRight(box)) {
    if (button->text().startsWith(answer)) {
      QTest::mouseClick(button, Qt::LeftButton);
      return true;
    }
  }
  return false;
}

MessageBoxAnswerer::MessageBoxAnswerer() { qApp->installEventFilter(this); }

MessageBoxAnswerer::~MessageBoxAnswerer() { qApp->removeEventFilter(this); }

void MessageBoxAnswerer::AnswerNext(const QString& answer, Seen* seen) {
  expected_.push_back({"a message box answered with \"" + answer.toStdString() + "\"",
                       [answer](QMessageBox& box) { ClickButtonStartingWith(box, answer); }, answer, false,
                       seen});
}

void MessageBoxAnswerer::InputToNext(Input input, const QString& otherwise, Seen* seen) {
  expected_.push_back({"a message box given input", std::move(input), otherwise, true, seen});
}

void MessageBoxAnswerer::AnswerEvery(const QString& answer) { standingAnswer_ = answer; }

void MessageBoxAnswerer::ExpectNoneWaiting() {
  for (const Expected& expected : expected_)
    ADD_FAILURE() << "expected " << expected.what << ", but none showed";
  expected_.clear();
}

bool MessageBoxAnswerer::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Show || event->spontaneous()) return false;
  auto* box = qobject_cast<QMessageBox*>(watched);
  if (!box) return false;
  Expected expected;
  if (!expected_.empty()) {
    expected = std::move(expected_.front());
    expected_.pop_front();
  } else if (!standingAnswer_.isEmpty()) {
    const QString answer = standingAnswer_;
    expected = {"a message box answered with \"" + answer.toStdString() + "\"",
                [answer](QMessageBox& b) { ClickButtonStartingWith(b, answer); }, answer, false, nullptr};
  } else {
    expected = {"no message box", nullptr, QString(), false, nullptr};
  }
  // The box lays out its buttons and starts its own loop after the event.
  QTimer::singleShot(0, box,
                     [this, box, expected = std::move(expected)]() mutable { Answer(*box, expected); });
  return false;
}

void MessageBoxAnswerer::Answer(QMessageBox& box, Expected expected) {
  QPointer<QMessageBox> open(&box);
  const bool ready = QTest::qWaitFor([&open] { return !open || HasTheKeyboard(*open); }, kPatienceMs);
  if (!open) {
    ADD_FAILURE() << "a message box closed before it could be answered";
    return;
  }
  const Seen seen = Read(box);
  shown_.push_back(seen);
  if (expected.seen) *expected.seen = seen;
  if (!ready) {
    ADD_FAILURE() << "the message box " << Describe(seen)
                  << " was not the active window with a button focused after " << kPatienceMs / 1000 << " s";
    Close(box, expected.otherwise);
    return;
  }
  if (!expected.input) {
    ADD_FAILURE() << "a message box showed when none was expected: " << Describe(seen);
    Close(box, QString());
    return;
  }
  // The input has been handled when it returns: test input is delivered at
  // once, and the box acts on a click or a key at once. A box still open now
  // was not answered by it.
  expected.input(box);
  if (!open || !open->isVisible()) return;
  if (!expected.mayStayOpen)
    ADD_FAILURE() << "expected " << expected.what << "; " << Describe(seen) << " was still open after it";
  Close(*open, expected.otherwise);
}
