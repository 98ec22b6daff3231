// The start of the Windows window test programs: the program's own set-up of
// the application object, then the tests.
#include <gtest/gtest.h>

#include "app/set_up.hpp"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  SetUpApplication();
  return RUN_ALL_TESTS();
}
