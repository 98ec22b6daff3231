#pragma once

#include <cstdint>

namespace tally {

// Count boxes show up to nine digits at 18 points; ten need 15.
inline constexpr std::uint32_t kLargestNineDigitCount = 999'999'999;
inline constexpr int kNineDigitPoints = 18;
inline constexpr int kTenDigitPoints = 15;

}  // namespace tally
