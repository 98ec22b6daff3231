// The application object and window calls as the window uses them: always
// on top, message boxes, exceptions escaping a handler, and the window
// system chosen at start-up.
#include <stdexcept>
#include <utility>
#include <vector>

#include <QTimer>
#include <QWindow>

#include "handler_steps.hpp"
#include "platform/application.hpp"
#include "platform/qt/widget_of.hpp"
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

TEST_F(WindowTest, SpaceTogglesAlwaysOnTop) {
  Focus("CheckBox1");
  Key(Qt::Key_Space);
  EXPECT_TRUE(Window()->windowFlags() & Qt::WindowStaysOnTopHint);
}

// Input into the question box: its only answers are Yes and No, by click, by
// Enter or Space on the focused button (Yes when the box opens), or by the
// letters. Input that answers nothing leaves it open; Yes is clicked then.
struct QuestionCase {
  const char* name;
  std::function<void(QMessageBox&)> input;
  bool staysOpen;
  int result;
};

std::function<void(QMessageBox&)> Keys(std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys) {
  return [keys](QMessageBox& box) {
    for (const auto& [key, modifiers] : keys) QTest::keyClick(box.windowHandle(), key, modifiers);
  };
}

std::function<void(QMessageBox&)> ClickOn(const char* text) {
  return [text](QMessageBox& box) {
    for (QAbstractButton* button : box.buttons())
      if (button->text() == QString::fromUtf8(text)) QTest::mouseClick(button, Qt::LeftButton);
  };
}

const QString kYes = QString::fromUtf8("はい");

const QuestionCase kQuestionCases[] = {
    {"ClickYes", ClickOn("はい(&Y)"), false, platform::IDYES},
    {"ClickNo", ClickOn("いいえ(&N)"), false, platform::IDNO},
    {"Enter", Keys({{Qt::Key_Return, Qt::NoModifier}}), false, platform::IDYES},
    {"KeypadEnter", Keys({{Qt::Key_Enter, Qt::KeypadModifier}}), false, platform::IDYES},
    {"Space", Keys({{Qt::Key_Space, Qt::NoModifier}}), false, platform::IDYES},
    {"TabThenEnter", Keys({{Qt::Key_Tab, Qt::NoModifier}, {Qt::Key_Return, Qt::NoModifier}}), false,
     platform::IDNO},
    {"TabThenSpace", Keys({{Qt::Key_Tab, Qt::NoModifier}, {Qt::Key_Space, Qt::NoModifier}}), false,
     platform::IDNO},
    {"LetterN", Keys({{Qt::Key_N, Qt::NoModifier}}), false, platform::IDNO},
    {"LetterY", Keys({{Qt::Key_Y, Qt::NoModifier}}), false, platform::IDYES},
    {"AltN", Keys({{Qt::Key_N, Qt::AltModifier}}), false, platform::IDNO},
    {"Escape", Keys({{Qt::Key_Escape, Qt::NoModifier}}), true, platform::IDYES},
    {"TabThenEscape", Keys({{Qt::Key_Tab, Qt::NoModifier}, {Qt::Key_Escape, Qt::NoModifier}}), true,
     platform::IDYES},
    {"CloseRequest", [](QMessageBox& box) { box.windowHandle()->close(); }, true, platform::IDYES},
};

class Question : public WindowTest, public ::testing::WithParamInterface<QuestionCase> {};

TEST_P(Question, ReturnsTheClassicAnswerCode) {
  MessageBoxSeen seen;
  InputToNextMessageBox(GetParam().input, kYes, &seen);
  const int result =
      Application->MessageBox("続けますか？", "Vantrelo", platform::MB_YESNO | platform::MB_ICONQUESTION);
  EXPECT_EQ(seen.stayedOpen, GetParam().staysOpen);
  EXPECT_EQ(result, GetParam().result);
  ASSERT_TRUE(seen.shown);
  EXPECT_EQ(seen.title, QStringLiteral("Vantrelo"));
  EXPECT_EQ(seen.text, QStringLiteral("続けますか？"));
  EXPECT_EQ(seen.icon, QMessageBox::Question);
  EXPECT_EQ(seen.buttonsLeftToRight, (std::vector<QString>{"はい(&Y)", "いいえ(&N)"}));
  EXPECT_FALSE(seen.buttonIcons);
}

INSTANTIATE_TEST_SUITE_P(Application, Question, ::testing::ValuesIn(kQuestionCases), RowName());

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
  ASSERT_TRUE(QTest::qWaitForWindowExposed(platform::qt::Widget(form)));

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
