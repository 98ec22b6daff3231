// The window against its reference model: random steps sent as real input,
// every control compared with the model after each step. The suite runs a
// few fixed seeds; `model_check_test --model-check ...` (scripts/model-check)
// runs as many steps as asked.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdio>
#include <ostream>
#include <string>

#include "app/set_up.hpp"
#include "model/checker.hpp"
#include "model/long_run.hpp"
#include "model/seed_cases.hpp"
#include "platform/application.hpp"
#include "qt/qt_window_under_check.hpp"

namespace {

using model::SeedCase;

class ModelCheck : public ::testing::TestWithParam<SeedCase> {};

TEST_P(ModelCheck, WindowFollowsTheModel) {
  const model::SeedResult result =
      model::CheckSeed<behaviour::QtWindowUnderCheck>(GetParam().seed, GetParam().steps);
  EXPECT_TRUE(result.clean) << result.report;
  EXPECT_EQ(result.stepsRun, GetParam().steps);
}

INSTANTIATE_TEST_SUITE_P(FixedSeeds, ModelCheck,
                         ::testing::Values(SeedCase{20240, 400}, SeedCase{31336, 400}, SeedCase{8, 300},
                                           SeedCase{20241, 300}, SeedCase{3109, 300}, SeedCase{20242, 300},
                                           SeedCase{16970, 300}, SeedCase{6, 300}, SeedCase{20243, 300},
                                           SeedCase{399, 300}),
                         model::SeedCaseName);

// The offscreen platform says so, at length, whenever a menu or a message
// box asks for something it cannot do; that is no news here.
void QuietOffscreenNotices(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QLatin1String("This plugin does not support"))) return;
  std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

}  // namespace

// The suite's usual start-up, or the long run when asked for one.
int main(int argc, char** argv) {
  qInstallMessageHandler(QuietOffscreenNotices);
  const bool longRun = argc > 1 && std::string(argv[1]) == "--model-check";
  if (!longRun) ::testing::InitGoogleTest(&argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  SetUpApplication();
  return longRun ? model::LongRun<behaviour::QtWindowUnderCheck>(argc, argv) : RUN_ALL_TESTS();
}
