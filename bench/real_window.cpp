// The benchmark's real window: the program's own start-up (application
// object, title, the window created as main does, then Run), measured by
// the harness.
#include <QAbstractButton>

#include "app/set_up.hpp"
#include "harness.hpp"
#include "platform/application.hpp"
#include "platform/qt/widget_of.hpp"
#include "window/form1.hpp"

using namespace platform;

int main(int argc, char** argv) {
  return bench::Main(argc, argv, [] {
    SetUpApplication();
    Application->CreateForm(Form1);
    bench::Subject subject;
    subject.window = platform::qt::Widget(Form1);
    subject.success = static_cast<QAbstractButton*>(platform::qt::Widget(Form1->Button1));
    subject.countBox = platform::qt::Widget(Form1->Edit1);
    subject.show = [] {};  // Run shows the main window
    subject.run = [] {
      Application->Run();
      return 0;
    };
    subject.quit = [] { Form1->Close(); };
    return subject;
  });
}
