// The program takes no command line: its arguments are never looked at.
#include "app/program_identity.hpp"
#include "app/start_up.hpp"
#include "window/form1.hpp"

int main() {
  platform::Application->Identity = VantreloIdentity();
  return StartUp(Form1);
}
