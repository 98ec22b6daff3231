// The window against its reference model: random steps sent as real input,
// every control compared with the model after each step. The suite runs a
// few fixed seeds; `model_check_test --model-check ...` (scripts/model-check)
// runs as many steps as asked.
#include <gtest/gtest.h>

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "model/checker.hpp"
#include "platform/application.hpp"

namespace {

struct SeedCase {
  std::uint64_t seed;
  std::size_t steps;
};

void PrintTo(const SeedCase& c, std::ostream* out) {
  *out << "seed " << c.seed << ", " << c.steps << " steps";
}

std::string CaseName(const ::testing::TestParamInfo<SeedCase>& c) {
  static constexpr const char* kStarts[] = {"FromTheStart", "NearABillion", "NearTheLargest", "NearBoth"};
  return std::string(kStarts[model::Generator::StartKind(c.param.seed)]) + "Seed" +
         std::to_string(c.param.seed);
}

class ModelCheck : public ::testing::TestWithParam<SeedCase> {};

TEST_P(ModelCheck, WindowFollowsTheModel) {
  const model::SeedResult result = model::CheckSeed(GetParam().seed, GetParam().steps);
  EXPECT_TRUE(result.clean) << result.report;
  EXPECT_EQ(result.stepsRun, GetParam().steps);
}

// The seed picks the start: seed % 4 is 0 for the opening state, 1 for counts
// near 999,999,999, 2 near 4,294,967,295, 3 one count near each.
INSTANTIATE_TEST_SUITE_P(FixedSeeds, ModelCheck,
                         ::testing::Values(SeedCase{20240, 400}, SeedCase{31336, 400}, SeedCase{8, 300},
                                           SeedCase{20241, 300}, SeedCase{3109, 300}, SeedCase{20242, 300},
                                           SeedCase{16970, 300}, SeedCase{6, 300}, SeedCase{20243, 300},
                                           SeedCase{399, 300}),
                         CaseName);

// --- the long run ------------------------------------------------------------

int LongRun(int argc, char** argv) {
  std::size_t total = 10'000;
  std::size_t runLength = 1'000;
  bool keepGoing = false;
  std::vector<std::uint64_t> seeds;
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--steps" && hasValue) {
      total = std::strtoull(argv[++i], nullptr, 10);
    } else if (arg == "--run-length" && hasValue) {
      runLength = std::strtoull(argv[++i], nullptr, 10);
    } else if (arg == "--seed" && hasValue) {
      seeds.push_back(std::strtoull(argv[++i], nullptr, 10));
    } else if (arg == "--keep-going") {
      keepGoing = true;
    } else {
      std::fprintf(stderr, "unknown argument: %s\n", arg.c_str());
      return 2;
    }
  }
  if (runLength == 0) runLength = 1;

  std::random_device device;
  std::mt19937_64 seedSource((static_cast<std::uint64_t>(device()) << 32) ^ device());
  const bool randomSeeds = seeds.empty();
  const auto began = std::chrono::steady_clock::now();
  std::size_t done = 0;
  std::size_t runs = 0;
  std::size_t failed = 0;
  std::array<long, model::WindowModel::kEventCount> events{};
  for (std::size_t next = 0; done < total; ++next) {
    if (!randomSeeds && next >= seeds.size()) break;
    const std::uint64_t seed = randomSeeds ? seedSource() : seeds[next];
    const std::size_t steps = std::min(runLength, total - done);
    const model::SeedResult result = model::CheckSeed(seed, steps);
    done += result.stepsRun;
    ++runs;
    for (std::size_t e = 0; e < events.size(); ++e) events[e] += result.events[e];
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::printf("seed %llu: %zu steps %s; %zu steps in %zu runs, %.0f steps/s\n",
                static_cast<unsigned long long>(seed), result.stepsRun, result.clean ? "clean" : "DIVERGED",
                done, runs, seconds > 0 ? static_cast<double>(done) / seconds : 0.0);
    std::fflush(stdout);
    if (!result.clean) {
      ++failed;
      std::printf("%s", result.report.c_str());
      std::fflush(stdout);
      if (!keepGoing) break;
    }
  }
  std::printf("what the steps did:");
  for (std::size_t e = 0; e < events.size(); ++e)
    std::printf("%s %ld %s", e == 0 ? "" : ",", events[e], model::EventName(static_cast<int>(e)));
  std::printf("\nmodel check: %zu steps in %zu runs, %zu with a divergence\n", done, runs, failed);
  return failed == 0 ? 0 : 1;
}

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
  platform::Application->Initialize();
  platform::Application->Title = "Vantrelo";
  return longRun ? LongRun(argc, argv) : RUN_ALL_TESTS();
}
