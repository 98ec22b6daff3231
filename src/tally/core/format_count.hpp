#pragma once

#include <cstdint>
#include <string>

namespace tally {

// A count as plain unsigned decimal: no sign, no separators, no padding.
std::string FormatCount(std::uint32_t count);

}  // namespace tally
