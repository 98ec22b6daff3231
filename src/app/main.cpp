// Start-up: set up the application, create the window, run until it is
// closed. The program takes no command line and always ends with 0.
#include "platform/application.hpp"
#include "window/form1.hpp"

using namespace platform;

int main() {
  try {
    Application->Initialize();
    Application->Title = "Vantrelo";
    Application->CreateForm(Form1);
    Application->Run();
  } catch (const Exception& exception) {
    Application->ShowException(exception);
  } catch (...) {
    Application->ShowException(Exception(""));
  }
  return 0;
}
