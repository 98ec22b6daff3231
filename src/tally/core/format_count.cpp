/*
 * Turns a count into decimal text without any locale.
 */
#include "tally/core/format_count.hpp"

#include <array>
#include <charconv>
#include <limits>

namespace tally {

std::string FormatCount(std::uint32_t count) {
  // digits10 is 9 here, but 4294967295 has ten digits, hence the extra one.
  std::array<char, std::numeric_limits<std::uint32_t>::digits10 + 1> digits{};
  const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), count);
  return std::string(digits.data(), result.ptr);
}

}  // namespace tally
