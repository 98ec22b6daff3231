#include "tally/core/read_count.hpp"

#include <limits>

namespace tally {

namespace {

// Plain char comparisons: a byte of 0x80 or above is negative where char is
// signed and above '9' where it is not, so it never passes either test. The
// <cctype> functions are avoided because they depend on the locale.
constexpr bool IsWhiteSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<std::uint32_t> ReadCount(std::string_view text) {
  auto it = text.begin();
  while (it != text.end() && IsWhiteSpace(*it)) {
    ++it;
  }

  bool negative = false;
  if (it != text.end() && (*it == '+' || *it == '-')) {
    negative = *it == '-';
    ++it;
  }
  if (it == text.end() || !IsDigit(*it)) {
    return std::nullopt;
  }

  constexpr auto accumulatorMax = std::numeric_limits<std::uint64_t>::max();
  std::uint64_t value = 0;
  for (; it != text.end() && IsDigit(*it); ++it) {
    if (value > accumulatorMax / 10) {
      // A number whose next power of ten no longer fits in 64 bits
      // reads as the largest count instead.
      return negative ? std::uint32_t{0} : std::numeric_limits<std::uint32_t>::max();
    }
    // Adding the digit may still pass 2^64; that wraps, as the 32-bit
    // result does.
    value = value * 10 + static_cast<std::uint64_t>(*it - '0');
  }

  // Unsigned negation wraps, so "-5" keeps the bit pattern of -5.
  return static_cast<std::uint32_t>(negative ? 0 - value : value);
}

}  // namespace tally
