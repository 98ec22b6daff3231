#pragma once

#include <cstdint>
#include <string>

namespace tally {

// The success rate as shown in the rate box: one decimal and a percent sign,
// for example "66.7%". The value is the one an x87 computes in extended
// precision (sum, quotient, product by 100, each rounded to a 64-bit
// significand), rounded once to a double and then to one decimal by its exact
// binary value, ties to even. Computed with integers only, so the text is the
// same on every compiler, processor and locale.
//
// With no records at all (0, 0) there is no rate, and the text is empty.
std::string FormatRate(std::uint32_t successes, std::uint32_t failures);

}  // namespace tally
