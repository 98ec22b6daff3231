// The program takes no command line: its arguments are never looked at.
#include "app/start_up.hpp"
#include "window/form1.hpp"

int main() { return StartUp(Form1); }
