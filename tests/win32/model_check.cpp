// The Windows program's window against the reference model: random steps
// sent as real input, every control compared with the model after each
// step. The suite runs a few fixed seeds; `vantrelo_win32_model_check
// --model-check --steps N ...` runs as many steps as asked (long_run.hpp).
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "app/set_up.hpp"
#include "model/checker.hpp"
#include "model/long_run.hpp"
#include "model/seed_cases.hpp"
#include "platform/application.hpp"
#include "win32/win32_window_under_check.hpp"

namespace {

using model::SeedCase;

class Win32ModelCheck : public ::testing::TestWithParam<SeedCase> {};

TEST_P(Win32ModelCheck, WindowFollowsTheModel) {
  const model::SeedResult result =
      model::CheckSeed<behaviour::Win32WindowUnderCheck>(GetParam().seed, GetParam().steps);
  EXPECT_TRUE(result.clean) << result.report;
  EXPECT_EQ(result.stepsRun, GetParam().steps);
}

INSTANTIATE_TEST_SUITE_P(FixedSeeds, Win32ModelCheck,
                         ::testing::Values(SeedCase{20240, 600}, SeedCase{31337, 600}, SeedCase{8, 500},
                                           SeedCase{20241, 500}, SeedCase{3106, 500}, SeedCase{20243, 500}),
                         model::SeedCaseName);

}  // namespace

// The suite, or the long run when asked for one.
int main(int argc, char** argv) {
  const bool longRun = argc > 1 && std::string(argv[1]) == "--model-check";
  if (!longRun) ::testing::InitGoogleTest(&argc, argv);
  SetUpApplication();
  return longRun ? model::LongRun<behaviour::Win32WindowUnderCheck>(argc, argv) : RUN_ALL_TESTS();
}
