// A failure while the window is being created is shown once, and start-up
// still ends with 0.
#include <stdexcept>

#include <QApplication>
#include <QTimer>

#include "app/start_up.hpp"
#include "window_fixture.hpp"

namespace {

struct FailingForm : platform::TForm {
  FailingForm() { throw platform::Exception("ウィンドウを作れません"); }
};
struct ForeignFailureForm : platform::TForm {
  ForeignFailureForm() { throw std::logic_error("not shown"); }
};

// Counts the message boxes that start-up shows, answering each with OK.
class StartUpFailure : public ::testing::Test {
 protected:
  void WatchBoxes() {
    watcher_.setInterval(5);
    QObject::connect(&watcher_, &QTimer::timeout, [this] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        texts_.push_back(box->text());
        titles_.push_back(box->windowTitle());
        box->accept();
      }
    });
    watcher_.start();
  }
  QTimer watcher_;
  std::vector<QString> texts_;
  std::vector<QString> titles_;
};

TEST_F(StartUpFailure, LibraryExceptionIsShownOnceWithItsMessage) {
  WatchBoxes();
  FailingForm* form = nullptr;
  EXPECT_EQ(StartUp(form), 0);
  EXPECT_EQ(form, nullptr);
  EXPECT_EQ(texts_, (std::vector<QString>{"ウィンドウを作れません."}));
  EXPECT_EQ(titles_, (std::vector<QString>{"Vantrelo"}));
}

TEST_F(StartUpFailure, AnyOtherExceptionIsShownEmpty) {
  WatchBoxes();
  ForeignFailureForm* form = nullptr;
  EXPECT_EQ(StartUp(form), 0);
  EXPECT_EQ(texts_, (std::vector<QString>{""}));
}

}  // namespace
