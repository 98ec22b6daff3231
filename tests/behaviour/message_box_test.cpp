// The message boxes the window shows through the application object: the
// Yes/No question, answered only by Yes or No (by a click, by Enter or Space
// on the focused button, Yes when the box opens, or by the letters), with
// the window behind it taking no input while it waits; and the stop box an
// exception shows.
#include <functional>
#include <string>
#include <vector>

#include "platform/application.hpp"
#include "platform/exception.hpp"
#include "window_steps.hpp"

namespace {

using namespace window_steps;  // NOLINT(google-build-using-namespace)
using behaviour::BoxIcon;
using behaviour::MessageBoxSeen;
using platform::Application;

const char* const kYes = "はい";
const char* const kNo = "いいえ";

// Input given to the open question, and the answer a click gives when the
// input leaves it open.
struct QuestionCase {
  const char* name;
  std::function<void(WindowDriver&)> input;
  const char* clickedIfOpen;
  bool inputAnswers;  // the input closes the box with its answer
  int result;
};

std::function<void(WindowDriver&)> Keys(std::vector<std::pair<platform::WORD, TShiftState>> keys) {
  return [keys](WindowDriver& w) {
    for (const auto& [key, modifiers] : keys) w.Key(key, modifiers);
  };
}

const QuestionCase kQuestionCases[] = {
    {"ClickYes", nullptr, kYes, false, platform::IDYES},
    {"ClickNo", nullptr, kNo, false, platform::IDNO},
    {"Enter", Keys({{platform::VK_RETURN, {}}}), kYes, true, platform::IDYES},
    {"KeypadEnter", Keys({{behaviour::kKeypadEnterKey, {}}}), kYes, true, platform::IDYES},
    {"Space", Keys({{platform::VK_SPACE, {}}}), kYes, true, platform::IDYES},
    {"TabThenEnter", Keys({{platform::VK_TAB, {}}, {platform::VK_RETURN, {}}}), kYes, true, platform::IDNO},
    {"TabThenSpace", Keys({{platform::VK_TAB, {}}, {platform::VK_SPACE, {}}}), kYes, true, platform::IDNO},
    {"LetterN", Keys({{'N', {}}}), kYes, true, platform::IDNO},
    {"LetterY", Keys({{'Y', {}}}), kNo, true, platform::IDYES},
    {"AltN", Keys({{'N', {ssAlt}}}), kYes, true, platform::IDNO},
    {"Escape", Keys({{platform::VK_ESCAPE, {}}}), kYes, false, platform::IDYES},
    {"TabThenEscape", Keys({{platform::VK_TAB, {}}, {platform::VK_ESCAPE, {}}}), kNo, false, platform::IDNO},
    {"AltF4", Keys({{behaviour::kF4Key, {ssAlt}}}), kYes, false, platform::IDYES},
    {"CloseRequest", [](WindowDriver& w) { w.CloseOpenMessageBox(); }, kNo, false, platform::IDNO},
};

class Question : public Window, public ::testing::WithParamInterface<QuestionCase> {};

TEST_P(Question, ReturnsTheClassicAnswerCode) {
  const QuestionCase& row = GetParam();
  MessageBoxSeen seen;
  std::function<void()> input;
  if (row.input) input = [this, &row] { row.input(w); };
  w.AnswerNextMessageBox(row.clickedIfOpen, &seen, input);
  const int result =
      Application->MessageBox("続けますか？", "Vantrelo", platform::MB_YESNO | platform::MB_ICONQUESTION);
  ASSERT_TRUE(seen.shown);
  EXPECT_EQ(seen.closedByInput, row.inputAnswers);
  EXPECT_EQ(result, row.result);
  EXPECT_EQ(seen.caption, "Vantrelo");
  EXPECT_EQ(seen.text, "続けますか？");
  EXPECT_EQ(seen.icon, BoxIcon::kQuestion);
  EXPECT_EQ(seen.buttonsLeftToRight, (std::vector<std::string>{"はい(&Y)", "いいえ(&N)"}));
  EXPECT_EQ(seen.defaultButton, "はい(&Y)");
}

INSTANTIATE_TEST_SUITE_P(Application, Question, ::testing::ValuesIn(kQuestionCases), RowName());

// A No given by keys leaves the window exactly as it was, drawn as it was
// too: Reset reached by Tab shows its focus frame before the question (opened
// by Space, answered by N) and again once the window is active after it.
// Keys alone, so that no button is drawn as under the pointer.
TEST_F(Window, NoByKeysLeavesTheWindowAsItWas) {
  w.Key('S', {ssAlt});
  w.Focus("Button7");
  ASSERT_EQ(w.FocusName(), "Button7");
  const behaviour::Picture before = w.Grab("Form1");
  MessageBoxSeen seen;
  w.AnswerNextMessageBox(kNo, &seen, [this] { w.Key('N'); });
  w.Key(platform::VK_SPACE);
  ASSERT_TRUE(seen.closedByInput);
  ASSERT_TRUE(w.Active());
  EXPECT_EQ(w.FocusName(), "Button7");
  EXPECT_TRUE(w.Grab("Form1") == before) << "the window looks other than before the question";
}

// While the reset question waits, the window behind it is out of reach:
// clicks on its controls do nothing, and keys go to the question (where
// these answer nothing).
TEST_F(Window, TakesNoInputWhileTheQuestionIsOpen) {
  w.Click("Button1");
  MessageBoxSeen seen;
  w.AnswerNextMessageBox(kNo, &seen, [this] {
    w.Click("Button2");
    w.Click("CheckBox1");
    w.DoubleClick("Edit1");
    w.Key('S', {ssAlt});
    w.Key('Z', {ssCtrl});
  });
  w.Click("Button7");
  ASSERT_TRUE(seen.shown);
  EXPECT_FALSE(seen.closedByInput);
  EXPECT_EQ(w.Text("Edit1"), "1");
  EXPECT_EQ(w.Text("Edit2"), "0");
  EXPECT_EQ(w.Text("Edit3"), "100.0%");
  EXPECT_FALSE(w.Checked());
  EXPECT_FALSE(w.Shown("Button5"));
}

TEST_F(Window, ExceptionsShowAStopBoxWithOk) {
  // A title other than the window's caption: the box must take the title.
  Application->Title = "Tally";
  MessageBoxSeen seen;
  w.AnswerNextMessageBox("OK", &seen);
  Application->ShowException(platform::Exception("Bad count"));
  Application->Title = "Vantrelo";
  ASSERT_TRUE(seen.shown);
  EXPECT_EQ(seen.caption, "Tally");
  EXPECT_EQ(seen.text, "Bad count.");
  EXPECT_EQ(seen.icon, BoxIcon::kStop);
  EXPECT_EQ(seen.buttonsLeftToRight, std::vector<std::string>{"OK"});
}

}  // namespace
