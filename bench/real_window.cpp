// The benchmark's real window: the program's own start-up (application
// object, title, the window created as main does, then Run), measured by
// the harness.
#include <QAbstractButton>

#include "harness.hpp"
#include "platform/application.hpp"
#include "window/form1.hpp"

using namespace platform;

int main(int argc, char** argv) {
  return bench::Main(argc, argv, [] {
    Application->Initialize();
    Application->Title = "Vantrelo";
    Application->CreateForm(Form1);
    bench::Subject subject;
    subject.window = Form1->Widget();
    subject.success = static_cast<QAbstractButton*>(Form1->Button1->Widget());
    subject.countBox = Form1->Edit1->Widget();
    subject.show = [] {};  // Run shows the main window
    subject.run = [] {
      Application->Run();
      return 0;
    };
    subject.quit = [] { Form1->Close(); };
    return subject;
  });
}
