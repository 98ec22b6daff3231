/*
 * Runs the GoogleTest tests under one QApplication set up by SetUpApplication.
 */
#include <QApplication>

#include <gtest/gtest.h>

#include "app/set_up.hpp"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // QApplication picks its platform when constructed, so the default must be set before it.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  SetUpApplication();
  return RUN_ALL_TESTS();
}
