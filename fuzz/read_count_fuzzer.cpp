// Every input is read twice, by tally::ReadCount and by the plain reading
// below, and the two must agree. The reading here follows the rules step by
// step in 128-bit arithmetic, where neither the multiplication nor the
// addition can overflow, and applies the 64-bit limits explicitly: it shares
// no code and no overflow test with the library.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "tally/core/read_count.hpp"

namespace {

__extension__ typedef unsigned __int128 Wide;

// The rules, one by one: white space is exactly 0x09-0x0D and 0x20; one sign;
// the digits '0'-'9' up to the first other byte, accumulated as value x 10 +
// digit in 64 bits; nothing without a digit. When the multiplication by ten
// would pass 64 bits, reading stops with the largest count, or 0 after '-';
// an addition of the digit that passes 64 bits wraps. The result is the low
// 32 bits, negated after '-'.
std::optional<std::uint32_t> ReferenceReading(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size()) {
    const unsigned char byte = static_cast<unsigned char>(text[at]);
    if (byte == 0x20 || (byte >= 0x09 && byte <= 0x0D)) {
      ++at;
    } else {
      break;
    }
  }
  bool minus = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
    minus = text[at] == '-';
    ++at;
  }
  const Wide kTwoTo64 = Wide{1} << 64;
  Wide value = 0;
  bool anyDigit = false;
  while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
    anyDigit = true;
    if (value * 10 >= kTwoTo64) return minus ? 0u : 4294967295u;
    value = (value * 10 + static_cast<unsigned>(text[at] - '0')) % kTwoTo64;
    ++at;
  }
  if (!anyDigit) return std::nullopt;
  const Wide kTwoTo32 = Wide{1} << 32;
  Wide low = value % kTwoTo32;
  if (minus) low = (kTwoTo32 - low) % kTwoTo32;
  return static_cast<std::uint32_t>(low);
}

std::string Printable(std::string_view text) {
  std::string shown;
  for (const char c : text) {
    const unsigned char byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F && byte != '\\') {
      shown += c;
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      shown += escaped;
    }
  }
  return shown;
}

std::string Shown(const std::optional<std::uint32_t>& value) {
  return value ? std::to_string(*value) : std::string("(nothing)");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<std::uint32_t> read = tally::ReadCount(text);
  const std::optional<std::uint32_t> expected = ReferenceReading(text);
  if (read != expected) {
    std::fprintf(stderr, "ReadCount(\"%s\") gave %s, the rules give %s\n", Printable(text).c_str(),
                 Shown(read).c_str(), Shown(expected).c_str());
    std::abort();
  }
  return 0;
}
