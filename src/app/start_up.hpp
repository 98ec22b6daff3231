#pragma once

// Start-up and shutdown: set up the application, create the main window, run
// until it is closed. An exception that escapes start-up is shown once; the
// program ends with 0 either way.
#include "platform/application.hpp"

template <class TMainForm>
int StartUp(TMainForm*& mainForm) {
  using namespace platform;
  try {
    Application->Initialize();
    Application->Title = "Vantrelo";
    Application->CreateForm(mainForm);
    Application->Run();
  } catch (const Exception& exception) {
    Application->ShowException(exception);
  } catch (...) {
    Application->ShowException(Exception(""));
  }
  return 0;
}
