#pragma once

// The arithmetic the integer rate code reproduces: an x87 computing in
// extended precision, the product rounded to a double and printed with
// "%.1f" in the C locale. Only where long double is the x87 80-bit type;
// VANTRELO_HAVE_X87_RATE says whether it is.

#include <cfloat>

#if (defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64

#define VANTRELO_HAVE_X87_RATE 1

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

namespace rate_test {

// volatile makes every step a real x87 operation on a stored value, so the
// compiler can neither fold it nor keep the double in a wider register.
inline std::string X87Rate(std::uint32_t successes, std::uint32_t failures) {
  volatile long double s = static_cast<long double>(successes);
  volatile long double sum = s + static_cast<long double>(failures);
  volatile long double quotient = s / sum;
  volatile long double percent = quotient * 100;
  volatile double rounded = static_cast<double>(percent);
  std::array<char, 16> text{};
  std::snprintf(text.data(), text.size(), "%.1f%%", rounded);
  return text.data();
}

}  // namespace rate_test

#endif
