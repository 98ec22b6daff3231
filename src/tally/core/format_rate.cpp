#include "tally/core/format_rate.hpp"

#include "tally/core/format_count.hpp"

#include <bit>

// The rate is the text an x87 would print, reproduced step by step with
// integers so that no compiler, FPU mode or locale can change a digit. Each
// intermediate value is kept as an integer significand and a binary exponent,
// and every rounding works from the bits it drops: the first of them (guard)
// and whether any later one is set (sticky).

namespace tally {

namespace {

constexpr int kExtendedBits = 64;  // x87 extended significand
constexpr int kDoubleBits = 53;

// A positive binary number: significand / 2^exponent.
struct Binary {
  std::uint64_t significand;
  int exponent;
};

std::uint64_t LowBits(std::uint64_t value, int count) { return value & ((std::uint64_t{1} << count) - 1); }

// Rounds to nearest, ties to even. `kept` holds the leading `width` bits; a
// carry out of them leaves a power of two, which is renormalised to `width`
// bits.
Binary RoundHalfEven(std::uint64_t kept, bool guard, bool sticky, int exponent, int width) {
  if (guard && (sticky || (kept & 1) != 0)) {
    ++kept;
    const bool carried = width == kExtendedBits ? kept == 0 : (kept >> width) != 0;
    if (carried) {
      kept = std::uint64_t{1} << (width - 1);
      --exponent;
    }
  }
  return {kept, exponent};
}

// dividend / divisor to a 64-bit significand, for 0 < dividend <= divisor < 2^34.
// Long division one bit at a time: the remainder stays below 2 * divisor < 2^35,
// so nothing wider than 64 bits is needed.
Binary DivideExtended(std::uint64_t dividend, std::uint64_t divisor) {
  // Scale the dividend up until the first quotient bit is 1, so all 64 bits
  // produced are significant.
  int exponent = kExtendedBits - 1;
  std::uint64_t remainder = dividend;
  while (remainder < divisor) {
    remainder <<= 1;
    ++exponent;
  }

  std::uint64_t quotient = 0;
  for (int bit = 0; bit < kExtendedBits; ++bit) {
    quotient <<= 1;
    if (remainder >= divisor) {
      remainder -= divisor;
      quotient |= 1;
    }
    remainder <<= 1;
  }

  const bool guard = remainder >= divisor;
  if (guard) {
    remainder -= divisor;
  }
  return RoundHalfEven(quotient, guard, remainder != 0, exponent, kExtendedBits);
}

// value * 100 to a 64-bit significand. The exact product has 70 or 71 bits; it
// is formed from the two 32-bit halves of the significand as a high and a low
// 64-bit word, so no 128-bit type is needed.
Binary MultiplyBy100Extended(Binary value) {
  constexpr std::uint64_t factor = 100;
  const std::uint64_t upper = (value.significand >> 32) * factor;       // < 2^39
  const std::uint64_t lower = LowBits(value.significand, 32) * factor;  // < 2^39
  const std::uint64_t low = lower + (upper << 32);
  const std::uint64_t high = (upper >> 32) + (low < lower ? 1 : 0);

  // The significand had its top bit set, so high is at least 100 / 2 and the
  // shift below is between 1 and 63.
  const int shift = static_cast<int>(std::bit_width(high));
  const std::uint64_t kept = (high << (kExtendedBits - shift)) | (low >> shift);
  const bool guard = ((low >> (shift - 1)) & 1) != 0;
  const bool sticky = LowBits(low, shift - 1) != 0;
  return RoundHalfEven(kept, guard, sticky, value.exponent - shift, kExtendedBits);
}

// The one rounding from extended to double. It starts from the already
// rounded extended value, as the hardware does: rounding the exact product
// straight to 53 bits would differ where the first rounding made a tie.
Binary RoundToDouble(Binary value) {
  constexpr int dropped = kExtendedBits - kDoubleBits;
  const std::uint64_t kept = value.significand >> dropped;
  const bool guard = ((value.significand >> (dropped - 1)) & 1) != 0;
  const bool sticky = LowBits(value.significand, dropped - 1) != 0;
  return RoundHalfEven(kept, guard, sticky, value.exponent - dropped, kDoubleBits);
}

// The value in tenths, rounded by its exact binary value with ties to even,
// as "%.1f" does. The value is at most 100, so with a 53-bit significand the
// exponent is at least 45.
std::uint64_t RoundToTenths(Binary value) {
  const std::uint64_t scaled = value.significand * 10;  // < 2^57
  if (value.exponent >= 64) {
    // Below 2^-7 of a tenth: far under the half that would round up.
    return 0;
  }
  const std::uint64_t tenths = scaled >> value.exponent;
  const std::uint64_t rest = LowBits(scaled, value.exponent);
  const std::uint64_t half = std::uint64_t{1} << (value.exponent - 1);
  const bool roundUp = rest > half || (rest == half && (tenths & 1) != 0);
  return tenths + (roundUp ? 1 : 0);
}

std::string FormatTenths(std::uint64_t tenths) {
  // The whole part is at most 100, written like any count.
  std::string text = FormatCount(static_cast<std::uint32_t>(tenths / 10));
  text += '.';
  text += static_cast<char>('0' + tenths % 10);
  text += '%';
  return text;
}

}  // namespace

std::string FormatRate(std::uint32_t successes, std::uint32_t failures) {
  if (successes == 0) {
    // The long division needs a non-zero dividend; a zero rate is exact.
    return failures == 0 ? std::string() : FormatTenths(0);
  }
  // The sum of two counts fits in 33 bits, exactly as in the extended format.
  const std::uint64_t total = std::uint64_t{successes} + failures;
  const Binary quotient = DivideExtended(successes, total);
  const Binary percent = RoundToDouble(MultiplyBy100Extended(quotient));
  return FormatTenths(RoundToTenths(percent));
}

}  // namespace tally
