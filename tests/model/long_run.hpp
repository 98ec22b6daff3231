#pragma once

// The long run of the model check, for any backend's window: as many random
// steps as asked, in runs of a given length from fresh seeds (or the seeds
// given), with a line per run and the totals at the end.
//
//   --steps N         steps in all (10,000)
//   --run-length N    steps per seed (1,000)
//   --seed S          a seed to run; may be repeated; without it seeds are random
//   --keep-going      go on after a divergence

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "checker.hpp"

namespace model {

// The arguments after the first (the flag that asked for the long run).
template <class Window>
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
  std::array<long, WindowModel::kEventCount> events{};
  for (std::size_t next = 0; done < total; ++next) {
    if (!randomSeeds && next >= seeds.size()) break;
    const std::uint64_t seed = randomSeeds ? seedSource() : seeds[next];
    const std::size_t steps = std::min(runLength, total - done);
    const SeedResult result = CheckSeed<Window>(seed, steps);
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
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  std::printf("what the steps did:");
  for (std::size_t e = 0; e < events.size(); ++e)
    std::printf("%s %ld %s", e == 0 ? "" : ",", events[e], EventName(static_cast<int>(e)));
  std::printf("\nmodel check: %zu steps in %zu runs, %zu with a divergence, %.0f s\n", done, runs, failed,
              seconds);
  return failed == 0 ? 0 : 1;
}

}  // namespace model
