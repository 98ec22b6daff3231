// Reset: the Yes/No question, and on Yes the start display again, also out
// of the error state; focus, box colours and the check box stay as they are.
#include <QApplication>

#include "handler_steps.hpp"

namespace {

using handler_steps::Clicks;
using handler_steps::CtrlY;
using handler_steps::CtrlZ;
using handler_steps::Display;
using handler_steps::Read;

const QString kYes = QString::fromUtf8("はい");
const QString kNo = QString::fromUtf8("いいえ");

// The control that has the focus within the window, and gets the keys sent to
// it, whether or not the window is the active one.
std::string WindowFocus(const WindowTest& w) {
  const QWidget* focus = w.Window()->focusWidget();
  return focus ? focus->objectName().toStdString() : "Form1";
}

TEST_F(WindowTest, ResetAsksItsQuestion) {
  Click("Button1");
  MessageBoxSeen seen;
  AnswerNextMessageBox(kNo, &seen);
  Click("Button7");
  ASSERT_TRUE(seen.shown);
  EXPECT_EQ(seen.title, QStringLiteral("Vantrelo"));
  EXPECT_EQ(seen.text, QString::fromUtf8("値をリセットしますか？"));
  EXPECT_EQ(seen.icon, QMessageBox::Question);
  EXPECT_EQ(seen.buttonsLeftToRight,
            (std::vector<QString>{QString::fromUtf8("はい(&Y)"), QString::fromUtf8("いいえ(&N)")}));
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// A state to reset from: counts applied first (nullptr for none), then clicks.
struct Before {
  const char* name;
  const char* appliedSuccesses;
  const char* appliedFailures;
  const char* steps;
  bool inErrorState;
  // What Ctrl+Y shows after a No: the redo history is still there.
  const char* successesAfterRedo;
  const char* failuresAfterRedo;
};

const Before kBefore[] = {
    {"Start", nullptr, nullptr, "", false, "0", "0"},
    {"RecordsAndAnUndo", nullptr, nullptr, "SSFU", false, "2", "1"},
    {"TenDigits", "1000000000", "2", "SU", false, "1000000001", "2"},
    {"SuccessesWrapped", "4294967295", "3", "S", true, "Error", "3"},
    {"FailuresWrapped", "8", "4294967295", "F", true, "8", "Error"},
};

class ResetFrom : public WindowTest, public ::testing::WithParamInterface<Before> {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    const Before& before = GetParam();
    if (before.appliedSuccesses) ApplyCounts(before.appliedSuccesses, before.appliedFailures);
    Clicks(*this, before.steps);
    ASSERT_EQ(Text("Edit1") == "Error" || Text("Edit2") == "Error", before.inErrorState);
  }
};

TEST_P(ResetFrom, AnsweredNoChangesNothing) {
  const Display before = Read(*this);
  MessageBoxSeen seen;
  AnswerNextMessageBox(kNo, &seen);
  Click("Button7");
  ASSERT_TRUE(seen.shown);
  EXPECT_EQ(Read(*this), before);
  EXPECT_EQ(WindowFocus(*this), "Button7");

  CtrlY(*this);
  EXPECT_EQ(Text("Edit1"), GetParam().successesAfterRedo);
  EXPECT_EQ(Text("Edit2"), GetParam().failuresAfterRedo);
}

TEST_P(ResetFrom, AnsweredYesShowsTheStartAgain) {
  const bool edited = GetParam().appliedSuccesses != nullptr;
  const QColor boxColour = Edit("Edit1")->palette().color(QPalette::Base);
  ASSERT_EQ(boxColour, edited ? handler_steps::kWhite : QApplication::palette().color(QPalette::Base));
  Click("CheckBox1");
  ASSERT_TRUE(CheckBox()->isChecked());

  AnswerNextMessageBox(kYes);
  Click("Button7");
  const Display start{"0",  "0",  "",    true, true, true, true,      false,    false,
                      true, true, false, 18,   32,   32,   boxColour, boxColour};
  EXPECT_EQ(Read(*this), start);
  EXPECT_EQ(WindowFocus(*this), "Button7");
  EXPECT_TRUE(CheckBox()->isChecked());

  // Nothing is left to undo or redo; the next record starts a new history.
  CtrlZ(*this);
  CtrlY(*this);
  EXPECT_EQ(Read(*this), start);
  Click("Button2");
  EXPECT_EQ(Text("Edit2"), "1");
  EXPECT_EQ(Text("Edit3"), "0.0%");
  Click("Button3");
  EXPECT_EQ(Text("Edit2"), "0");
  EXPECT_EQ(Text("Edit3"), "");
  EXPECT_FALSE(Enabled("Button3"));
  EXPECT_TRUE(Enabled("Button4"));
}

TEST_F(WindowTest, AfterTheQuestionTheWindowIsActiveWithTheFocusOnReset) {
  for (const QString& answer : {kNo, kYes}) {
    SCOPED_TRACE(answer.toStdString());
    AnswerNextMessageBox(answer);
    Click("Button7");
    EXPECT_TRUE(QTest::qWaitForWindowActive(Window()));
    EXPECT_EQ(FocusName(), "Button7");
  }
}

INSTANTIATE_TEST_SUITE_P(Handlers, ResetFrom, ::testing::ValuesIn(kBefore), RowName());

}  // namespace
