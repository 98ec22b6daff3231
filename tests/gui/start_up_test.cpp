// A failure while the window is being created is shown once, and start-up
// still ends with 0.
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "app/start_up.hpp"
#include "message_box_answerer.hpp"
#include "platform/application.hpp"
#include "platform/exception.hpp"
#include "platform/form.hpp"

namespace {

struct FailingForm : platform::TForm {
  FailingForm() { throw platform::Exception("ウィンドウを作れません"); }
};
struct ForeignFailureForm : platform::TForm {
  ForeignFailureForm() { throw std::logic_error("not shown"); }
};

// Answers the message boxes that start-up shows with OK, noting each.
class StartUpFailure : public ::testing::Test {
 protected:
  void SetUp() override {
    // Start-up must set the title the boxes show; the suite set it already.
    platform::Application->Title = "";
    boxes_.AnswerEvery(QStringLiteral("OK"));
  }
  void TearDown() override { platform::Application->Title = "Vantrelo"; }
  std::vector<QString> Texts() const {
    std::vector<QString> texts;
    for (const MessageBoxAnswerer::Seen& seen : boxes_.Shown()) texts.push_back(seen.text);
    return texts;
  }
  std::vector<QString> Titles() const {
    std::vector<QString> titles;
    for (const MessageBoxAnswerer::Seen& seen : boxes_.Shown()) titles.push_back(seen.title);
    return titles;
  }
  MessageBoxAnswerer boxes_;
};

TEST_F(StartUpFailure, LibraryExceptionIsShownOnceWithItsMessage) {
  FailingForm* form = nullptr;
  EXPECT_EQ(StartUp(form), 0);
  EXPECT_EQ(form, nullptr);
  EXPECT_EQ(Texts(), (std::vector<QString>{"ウィンドウを作れません."}));
  EXPECT_EQ(Titles(), (std::vector<QString>{"Vantrelo"}));
}

TEST_F(StartUpFailure, AnyOtherExceptionIsShownEmpty) {
  ForeignFailureForm* form = nullptr;
  EXPECT_EQ(StartUp(form), 0);
  EXPECT_EQ(Texts(), (std::vector<QString>{""}));
}

}  // namespace
