// Reset: the Yes/No question, and on Yes the start display again, also out
// of the error state; focus, box colours and the check box stay as they are.
#include "window_steps.hpp"

namespace {

using namespace window_steps;  // NOLINT(google-build-using-namespace)

const char* const kYes = "はい";
const char* const kNo = "いいえ";

// The window active again, with the focus where it was when Reset was clicked.
void ExpectBackOnReset(const WindowDriver& w) {
  EXPECT_TRUE(w.Active());
  EXPECT_EQ(w.FocusName(), "Button7");
}

TEST_F(Window, ResetAsksItsQuestion) {
  w.Click("Button1");
  behaviour::MessageBoxSeen seen;
  w.AnswerNextMessageBox(kNo, &seen);
  w.Click("Button7");
  ASSERT_TRUE(seen.shown);
  EXPECT_EQ(seen.caption, "Vantrelo");
  EXPECT_EQ(seen.text, "値をリセットしますか？");
  EXPECT_EQ(seen.icon, behaviour::BoxIcon::kQuestion);
  EXPECT_EQ(seen.buttonsLeftToRight, (std::vector<std::string>{"はい(&Y)", "いいえ(&N)"}));
  EXPECT_EQ(seen.defaultButton, "はい(&Y)") << "Enter would answer No";
  EXPECT_EQ(w.Text("Edit1"), "1");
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

class ResetFrom : public Window, public ::testing::WithParamInterface<Before> {
 protected:
  void SetUp() override {
    Window::SetUp();
    const Before& before = GetParam();
    if (before.appliedSuccesses) ApplyCounts(w, before.appliedSuccesses, before.appliedFailures);
    Clicks(w, before.steps);
    ASSERT_EQ(w.Text("Edit1") == "Error" || w.Text("Edit2") == "Error", before.inErrorState);
  }
};

TEST_P(ResetFrom, AnsweredNoChangesNothing) {
  const Display before = Read(w);
  behaviour::MessageBoxSeen seen;
  w.AnswerNextMessageBox(kNo, &seen);
  w.Click("Button7");
  ASSERT_TRUE(seen.shown);
  EXPECT_EQ(Read(w), before);
  ExpectBackOnReset(w);

  CtrlY(w);
  EXPECT_EQ(w.Text("Edit1"), GetParam().successesAfterRedo);
  EXPECT_EQ(w.Text("Edit2"), GetParam().failuresAfterRedo);
}

TEST_P(ResetFrom, AnsweredYesShowsTheStartAgain) {
  const bool edited = GetParam().appliedSuccesses != nullptr;
  const TColor boxColour = w.Colour("Edit1");
  ASSERT_EQ(boxColour, edited ? kWhite : w.DesktopEditColour());
  w.Click("CheckBox1");
  ASSERT_TRUE(w.Checked());

  w.AnswerNextMessageBox(kYes);
  w.Click("Button7");
  const Display start{"0",  "0",  "",    true, true, true, true,      false,    false,
                      true, true, false, 18,   32,   32,   boxColour, boxColour};
  EXPECT_EQ(Read(w), start);
  ExpectBackOnReset(w);
  EXPECT_TRUE(w.Checked());

  // Nothing is left to undo or redo; the next record starts a new history.
  CtrlZ(w);
  CtrlY(w);
  EXPECT_EQ(Read(w), start);
  w.Click("Button2");
  EXPECT_EQ(w.Text("Edit2"), "1");
  EXPECT_EQ(w.Text("Edit3"), "0.0%");
  w.Click("Button3");
  EXPECT_EQ(w.Text("Edit2"), "0");
  EXPECT_EQ(w.Text("Edit3"), "");
  EXPECT_FALSE(w.Enabled("Button3"));
  EXPECT_TRUE(w.Enabled("Button4"));
}

TEST_F(Window, AfterTheQuestionTheWindowIsActiveWithTheFocusOnReset) {
  for (const char* answer : {kNo, kYes}) {
    SCOPED_TRACE(answer);
    w.AnswerNextMessageBox(answer);
    w.Click("Button7");
    ExpectBackOnReset(w);
  }
}

INSTANTIATE_TEST_SUITE_P(Handlers, ResetFrom, ::testing::ValuesIn(kBefore), RowName());

}  // namespace
