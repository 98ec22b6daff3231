// The application object and window calls as the window uses them, in what
// only the Qt build shows: always on top, the question's buttons, exceptions
// escaping a handler.
#include <stdexcept>
#include <utility>
#include <vector>

#include <QKeySequence>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "patience.hpp"
#include "platform/application.hpp"
#include "platform/qt/widget_of.hpp"
#include "table_rows.hpp"
#include "window_fixture.hpp"

namespace {

using platform::Application;

TEST_F(WindowTest, AlwaysOnTopKeepsTheWindowShownInPlaceAndSize) {
  QWindow* handle = Window()->windowHandle();
  const WId id = Window()->winId();
  const QRect before = Window()->geometry();

  Click("CheckBox1");
  ASSERT_TRUE(CheckBox()->isChecked());
  EXPECT_TRUE(Window()->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(handle->flags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(Window()->windowHandle(), handle) << "the same window, not a new one";
  EXPECT_EQ(Window()->winId(), id);
  EXPECT_TRUE(Window()->isVisible());
  EXPECT_EQ(Window()->geometry(), before);

  Click("CheckBox1");
  EXPECT_FALSE(Window()->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_FALSE(handle->flags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(Window()->isVisible());
  EXPECT_EQ(Window()->geometry(), before);
  // The other window settings survive the change.
  EXPECT_FALSE(Window()->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(Window()->windowFlags() & Qt::WindowMinimizeButtonHint);
}

// The question's buttons show their captions alone, whatever pictures the
// desktop's theme would add (the suite runs this on Xvfb too). What the
// question does is the shared behaviour tests'.
TEST_F(WindowTest, QuestionButtonsShowNoPictures) {
  MessageBoxSeen seen;
  AnswerNextMessageBox(QString::fromUtf8("はい"), &seen);
  Application->MessageBox("続けますか？", "Vantrelo", platform::MB_YESNO | platform::MB_ICONQUESTION);
  ASSERT_TRUE(seen.shown);
  EXPECT_FALSE(seen.buttonIcons);
}

// The question is left by Yes or No alone: no key Qt binds to cancelling,
// closing or quitting answers it, whichever desktop and Qt release binds it
// (Qt 6.11 adds the keyboard's own Cancel, Close and Exit keys). A box the
// key leaves open is answered Yes.
TEST_F(WindowTest, NoCancellingKeyAnswersTheQuestion) {
  for (const QKeySequence::StandardKey standard :
       {QKeySequence::Cancel, QKeySequence::Close, QKeySequence::Quit}) {
    for (const QKeySequence& binding : QKeySequence::keyBindings(standard)) {
      SCOPED_TRACE(binding.toString().toStdString());
      const QKeyCombination key = binding[0];
      InputToNextMessageBox(
          [key](QMessageBox& box) {
            QTest::sendKeyEvent(QTest::Click, box.windowHandle(), key.key(), QString(),
                                key.keyboardModifiers());
          },
          QString::fromUtf8("はい"), nullptr);
      EXPECT_EQ(
          Application->MessageBox("続けますか？", "Vantrelo", platform::MB_YESNO | platform::MB_ICONQUESTION),
          platform::IDYES);
    }
  }
}

// A window with one button whose click runs whatever the test asks.
class ThrowingForm : public platform::TForm {
 public:
  ThrowingForm() {
    SetClientSize(120, 40);
    Thrower = CreateControl<platform::TButton>("Thrower");
    Thrower->SetBounds(0, 0, 120, 40);
    Thrower->Caption = "x";
    Thrower->OnClick = [this](platform::TObject*) {
      ++Clicks;
      Action();
    };
  }
  platform::TButton* Thrower;
  std::function<void()> Action = [] {};
  int Clicks = 0;
};

struct ExceptionCase {
  const char* name;
  std::function<void()> raise;
  bool shown;
  const char* text;
};

class ExceptionInHandler : public WindowTest, public ::testing::WithParamInterface<ExceptionCase> {};

TEST_P(ExceptionInHandler, IsShownAndTheProgramGoesOn) {
  ThrowingForm* form = nullptr;
  Application->CreateForm(form);
  form->Action = GetParam().raise;
  form->Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(platform::qt::Widget(form), kPatienceMs));

  // Where no box is expected, one that shows fails the test.
  MessageBoxSeen seen;
  if (GetParam().shown) AnswerNextMessageBox(QStringLiteral("OK"), &seen);
  QTest::mouseClick(platform::qt::Widget(form->Thrower), Qt::LeftButton);
  QApplication::processEvents();

  EXPECT_EQ(seen.shown, GetParam().shown);
  if (GetParam().shown) {
    EXPECT_EQ(seen.text.toStdString(), GetParam().text);
    EXPECT_EQ(seen.title, QStringLiteral("Vantrelo"));
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    EXPECT_EQ(seen.buttonsLeftToRight, (std::vector<QString>{"OK"}));
    EXPECT_FALSE(seen.buttonIcons);
  }
  form->Action = [] {};
  QTest::mouseClick(platform::qt::Widget(form->Thrower), Qt::LeftButton);
  EXPECT_EQ(form->Clicks, 2) << "the window still answers";
}

const ExceptionCase kExceptions[] = {
    {"Sentence", [] { throw platform::Exception("壊れました"); }, true, "壊れました."},
    {"EndsWithPeriod", [] { throw platform::Exception("Broken."); }, true, "Broken."},
    {"EndsBelowPeriod", [] { throw platform::Exception("Broken!"); }, true, "Broken!"},
    {"Empty", [] { throw platform::Exception(""); }, true, ""},
    {"Markup", [] { throw platform::Exception("<b>Broken</b>"); }, true, "<b>Broken</b>."},
    {"Abort", [] { throw platform::EAbort(); }, false, ""},
    {"StandardException", [] { throw std::runtime_error("bad value"); }, true, "bad value."},
    {"AnythingElse", [] { throw 42; }, true, ""},
};

INSTANTIATE_TEST_SUITE_P(Application, ExceptionInHandler, ::testing::ValuesIn(kExceptions), RowName());

}  // namespace
