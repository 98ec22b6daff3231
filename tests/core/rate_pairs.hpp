#pragma once

// The pairs of counts the rate is checked on: every pair up to 2,000 and a
// million drawn over the whole range from a fixed seed. They must be the same
// pairs on every compiler, library and processor, so the draws come straight
// from std::mt19937_64, whose output the C++ standard fixes to the bit, and
// never through the standard distributions, whose results differ between
// library implementations.

#include <algorithm>
#include <cstdint>
#include <random>
#include <utility>

namespace rate_test {

inline constexpr std::uint32_t LargestCount = 4294967295;

// A fixed seed keeps every run, and any reported mismatch, reproducible.
class Draws {
 public:
  std::uint32_t Any() { return static_cast<std::uint32_t>(engine_() >> 32); }
  std::uint64_t Below(std::uint64_t bound) { return engine_() % bound; }
  bool Coin() { return (engine_() & 1) != 0; }

  // Spread over every order of magnitude, not crowded near the top.
  std::uint64_t AnyMagnitudeUpTo(std::uint64_t limit) {
    const std::uint64_t shifted = (engine_() % limit) >> Below(32);
    return shifted + 1;
  }

  std::uint32_t Near(std::uint32_t centre, std::uint32_t spread) {
    const auto offset = static_cast<std::int64_t>(Below(2 * std::uint64_t{spread} + 1)) - spread;
    const std::int64_t value = static_cast<std::int64_t>(centre) + offset;
    return static_cast<std::uint32_t>(std::clamp<std::int64_t>(value, 0, LargestCount));
  }

 private:
  std::mt19937_64 engine_{0x76616e7472656c6fULL};
};

// Every pair with both counts up to 2,000, except (0, 0), which has no rate.
template <typename Visit>
void ForEachPairUpTo2000(Visit visit) {
  for (std::uint32_t successes = 0; successes <= 2000; ++successes) {
    for (std::uint32_t failures = 0; failures <= 2000; ++failures) {
      if (successes != 0 || failures != 0) {
        visit(successes, failures);
      }
    }
  }
}

// A million pairs from the fixed seed, weighted towards the places where the
// arithmetic is hardest: sums past 32 bits and rates near 0% and 100%.
template <typename Visit>
void ForEachDrawnPair(Visit visit) {
  constexpr std::uint32_t billion = 1000000000;
  Draws draw;
  for (int i = 0; i < 1000000; ++i) {
    std::uint32_t a = 0;
    std::uint32_t b = 0;
    switch (i % 5) {
      case 0:  // anywhere
        a = draw.Any();
        b = draw.Any();
        break;
      case 1:  // both near the largest count, where the sum needs 33 bits
        a = draw.Near(LargestCount, 100000);
        b = draw.Near(LargestCount, 100000);
        break;
      case 2:  // both near a billion, where the count boxes switch font size
        a = draw.Near(billion, 100000);
        b = draw.Near(billion, 100000);
        break;
      case 3:  // a few against very many: rates near 0% and 100%
        a = static_cast<std::uint32_t>(draw.Below(2001));
        b = draw.Coin() ? draw.Any() : draw.Near(LargestCount, 1000);
        break;
      default:  // one near a billion, the other near the largest count
        a = draw.Near(billion, 1000);
        b = draw.Near(LargestCount, 1000);
        break;
    }
    if (draw.Coin()) {
      std::swap(a, b);
    }
    if (a != 0 || b != 0) {
      visit(a, b);
    }
  }
}

}  // namespace rate_test
