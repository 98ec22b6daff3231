/*
 * Drives the program's real Qt window for the test cases: it builds the form, finds controls by
 * object name and sends key and mouse events to the window's handle, so that Qt itself decides
 * which control gets them. Answers to a message box must be queued before the step that raises it,
 * since they run from timers while the box is up. Those timers and TearDown share a generation
 * counter, which makes leftover answers void.
 */
#include "window_fixture.hpp"

#include <algorithm>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPointer>
#include <QTimer>

#include "platform/application.hpp"
#include "platform/qt/widget_of.hpp"

namespace {
// Each test's answers end with the test, so none answers a later test's box.
int gAnswerGeneration = 0;
}  // namespace

void WindowTest::SetUp() {
  platform::Application->CreateForm(Form1);
  Form1->Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Window()));
  Window()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Window()));
}

void WindowTest::TearDown() {
  // Timers still pending hold the old number and return before they touch their `seen` pointer,
  // which may point into the finished test.
  ++gAnswerGeneration;
  platform::Application->DestroyForms();
  Form1 = nullptr;
  QApplication::clipboard()->clear();
}

QWidget* WindowTest::Window() const { return platform::qt::Widget(Form1); }

QWidget* WindowTest::Control(const char* name) const {
  // findChild searches only below the window, so the window's own name needs this case.
  if (std::string(name) == "Form1") return Window();
  auto* widget = Window()->findChild<QWidget*>(QString::fromLatin1(name));
  EXPECT_NE(widget, nullptr) << name;
  return widget;
}

QLineEdit* WindowTest::Edit(const char* name) const { return qobject_cast<QLineEdit*>(Control(name)); }
QPushButton* WindowTest::Button(const char* name) const { return qobject_cast<QPushButton*>(Control(name)); }
QCheckBox* WindowTest::CheckBox() const { return qobject_cast<QCheckBox*>(Control("CheckBox1")); }
QLabel* WindowTest::Label() const { return qobject_cast<QLabel*>(Control("Label1")); }

std::string WindowTest::Text(const char* name) const {
  QWidget* widget = Control(name);
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) return edit->text().toStdString();
  // Covers push buttons and check boxes alike; the text keeps the ampersand that marks a mnemonic.
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text().toStdString();
  if (auto* label = qobject_cast<QLabel*>(widget)) return label->text().toStdString();
  return {};
}

std::string WindowTest::FocusName() const {
  QWidget* focus = QApplication::focusWidget();
  if (!focus) return "(none)";
  return focus == Window() ? "Form1" : focus->objectName().toStdString();
}

void WindowTest::Key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(Window()->windowHandle(), key, modifiers);
}

void WindowTest::Type(const QString& text) {
  // Goes by UTF-16 unit, so U+1F600 arrives as two key events, D83D and then DE00.
  for (const QChar c : text) {
    const char16_t code = c.unicode();
    if (code >= 0x20 && code < 0x7F)
      QTest::keyClick(Window()->windowHandle(), static_cast<char>(code));
    else
      QTest::sendKeyEvent(QTest::Click, Window()->windowHandle(), Qt::Key_unknown, QString(c),
                          Qt::NoModifier);
  }
}

void WindowTest::Click(const char* name) {
  QWidget* widget = Control(name);
  // The event goes to the window, so the control's centre has to be in window coordinates.
  const QPoint center = widget->mapTo(Window(), widget->rect().center());
  QTest::mouseClick(Window()->windowHandle(), Qt::LeftButton, Qt::NoModifier, center);
}

void WindowTest::DoubleClick(const char* name) {
  QWidget* widget = Control(name);
  const QPoint center = widget->mapTo(Window(), widget->rect().center());
  QTest::mouseDClick(Window()->windowHandle(), Qt::LeftButton, Qt::NoModifier, center);
}

void WindowTest::Focus(const char* name) { Control(name)->setFocus(Qt::OtherFocusReason); }

namespace {

void ChooseFromContextMenu(QLineEdit* box, const char* actionName) {
  const QPoint at = box->rect().center();
  QContextMenuEvent request(QContextMenuEvent::Mouse, at, box->mapToGlobal(at));
  QApplication::sendEvent(box, &request);
  // The menu must already be open when sendEvent returns, so this works only with a box that pops
  // it up without waiting for a choice.
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr) << "no context menu";
  ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
  const QList<QAction*> actions = menu->actions();
  // Matched by object name, so the wording of the entries does not matter.
  const auto action = std::find_if(actions.begin(), actions.end(), [actionName](const QAction* a) {
    return a->objectName() == QLatin1String(actionName);
  });
  ASSERT_NE(action, actions.end()) << actionName;
  QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(*action).center());
}

}  // namespace

void WindowTest::PasteWithContextMenu(const char* box, const QString& text) {
  QApplication::clipboard()->setText(text);
  // With everything selected, the paste or deletion replaces the box's whole text.
  ChooseFromContextMenu(Edit(box), "select-all");
  // Pasting nothing is not offered: an empty text is a deletion.
  ChooseFromContextMenu(Edit(box), text.isEmpty() ? "edit-delete" : "edit-paste");
}

void WindowTest::ApplyCounts(const QString& successes, const QString& failures) {
  DoubleClick("Edit1");
  PasteWithContextMenu("Edit1", successes);
  PasteWithContextMenu("Edit2", failures);
  Click("Button5");
}

namespace {

using BoxInput = std::function<void(QMessageBox&)>;

QList<QAbstractButton*> ButtonsLeftToRight(QMessageBox& box) {
  QList<QAbstractButton*> buttons = box.buttons();
  // Buttons are compared by x in the box's own coordinates, which mean something only once the box
  // is laid out.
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

void Record(QMessageBox& box, WindowTest::MessageBoxSeen& seen) {
  seen.shown = true;
  seen.title = box.windowTitle();
  seen.text = MessageAsShown(box);
  seen.icon = box.icon();
  for (QAbstractButton* button : ButtonsLeftToRight(box)) {
    // Appends, so each box needs a fresh `seen`.
    seen.buttonsLeftToRight.push_back(button->text());
    seen.buttonIcons = seen.buttonIcons || !button->icon().isNull();
  }
}

bool ClickButtonStartingWith(QMessageBox& box, const QString& answer) {
  for (QAbstractButton* button : ButtonsLeftToRight(box)) {
    // The leftmost match wins, and an ampersand counts: "&Yes" starts with "&Y" but not with "Y".
    if (button->text().startsWith(answer)) {
      QTest::mouseClick(button, Qt::LeftButton);
      return true;
    }
  }
  return false;
}

void InputWhenShown(const BoxInput& input, const QString& otherwise, WindowTest::MessageBoxSeen* seen,
                    int generation, int attemptsLeft) {
  if (generation != gAnswerGeneration) return;
  // The input may close and delete the box; the QPointer then turns null instead of dangling.
  QPointer<QMessageBox> box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (!box || !box->isVisible()) {
    // 500 further tries 10 ms apart wait about five seconds; after that `seen` is left untouched.
    if (attemptsLeft > 0)
      QTimer::singleShot(10, [=] { InputWhenShown(input, otherwise, seen, generation, attemptsLeft - 1); });
    return;
  }
  // Recorded before the input, after which the box may be gone.
  if (seen) Record(*box, *seen);
  input(*box);
  // A letter clicks its button a moment later, as a button shows itself pressed first.
  if (QTest::qWaitFor([&box] { return !box || !box->isVisible(); }, 300)) return;
  // The input did not close the box, so it is closed here; otherwise the step that raised it could
  // wait forever.
  if (seen) seen->stayedOpen = true;
  if (!ClickButtonStartingWith(*box, otherwise)) box->reject();
}

}  // namespace

void WindowTest::AnswerNextMessageBox(const QString& answer, MessageBoxSeen* seen) {
  // The answer is also the fallback: if no button matches it, the box is rejected and marked as
  // stayed open.
  InputToNextMessageBox([answer](QMessageBox& box) { ClickButtonStartingWith(box, answer); }, answer, seen);
}

void WindowTest::InputToNextMessageBox(std::function<void(QMessageBox&)> input, const QString& otherwise,
                                       MessageBoxSeen* seen) {
  // Taken now, not when the timer fires, to tie the answer to the test that queued it.
  const int generation = gAnswerGeneration;
  QTimer::singleShot(0, [=] { InputWhenShown(input, otherwise, seen, generation, 500); });
}

// Pixels to points at 96 per inch, rounded down: 16 gives 12, 15 gives 11. A font sized in points
// has pixelSize -1, which gives 0.
int WindowTest::CountFontPoints() const { return Edit("Edit1")->font().pixelSize() * 72 / 96; }
