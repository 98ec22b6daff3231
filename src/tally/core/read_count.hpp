#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tally {

// Reads a count from the start of a typed text, the way a "%u" scan does:
// leading white space (bytes 0x09-0x0D and 0x20), one optional sign, then
// decimal digits accumulated in 64 bits (value * 10 + digit, the addition
// wrapping). The result is the low 32 bits, negated after "-"; when the next
// multiplication by ten would pass 64 bits, reading stops with 4294967295, or 0
// after "-".
// Returns nothing when no digit follows. Bytes of 0x80 and above (every
// non-ASCII character) are neither digits nor white space.
std::optional<std::uint32_t> ReadCount(std::string_view text);

}  // namespace tally
