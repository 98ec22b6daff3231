#pragma once

// How every start of the program's window begins, the program's own and
// that of its tests, its benchmark and its fuzzer: the application object
// knows the program's identity on the desktop, is set up, and takes the
// title its message boxes show.
#include "app/program_identity.hpp"
#include "platform/application.hpp"

inline void SetUpApplication() {
  platform::Application->Identity = VantreloIdentity();
  platform::Application->Initialize();
  platform::Application->Title = "Vantrelo";
}
