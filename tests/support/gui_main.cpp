#include <QApplication>

#include <gtest/gtest.h>

#include "app/program_identity.hpp"
#include "platform/application.hpp"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  platform::Application->Identity = VantreloIdentity();
  platform::Application->Initialize();
  platform::Application->Title = "Vantrelo";
  return RUN_ALL_TESTS();
}
