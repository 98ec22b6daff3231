#pragma once

// Start-up and shutdown: set up the application, create the main window, run
// until it is closed. An exception that escapes start-up is shown once; the
// program ends with 0 either way.
#include "app/set_up.hpp"
#include "platform/application.hpp"

template <class TMainForm>
int StartUp(TMainForm*& mainForm) {
  using namespace platform;
  try {
    SetUpApplication();
    Application->CreateForm(mainForm);
    Application->Run();
  } catch (const Exception& exception) {
    Application->ShowException(exception);
  } catch (...) {
    // Whatever else escapes is replaced by an empty Exception, its own text
    // dropped (a standard exception's too): this catch-all is the program's
    // and knows no message of a foreign exception. An exception inside a
    // handler takes the layer's path instead (CallHandler), which keeps a
    // standard exception's what().
    Application->ShowException(Exception(""));
  }
  return 0;
}
