#pragma once

// The fixed seeds a model check runs in the suite, named by where each seed
// starts: seed % 4 is 0 for the opening state, 1 for counts near 999,999,999,
// 2 near 4,294,967,295, 3 one count near each.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>

#include "generator.hpp"

namespace model {

struct SeedCase {
  std::uint64_t seed;
  std::size_t steps;
};

inline void PrintTo(const SeedCase& c, std::ostream* out) {
  *out << "seed " << c.seed << ", " << c.steps << " steps";
}

inline std::string SeedCaseName(const ::testing::TestParamInfo<SeedCase>& c) {
  static constexpr const char* kStarts[] = {"FromTheStart", "NearABillion", "NearTheLargest", "NearBoth"};
  return std::string(kStarts[Generator::StartKind(c.param.seed)]) + "Seed" + std::to_string(c.param.seed);
}

}  // namespace model
