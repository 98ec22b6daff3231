// Fuzz target: reading a typed count.
//
// Every input is read twice, by tally::ReadCount and by the plain reading
// below, and the two must agree. The reading here works on the digit run as
// a decimal string: it compares that string with the largest 64-bit number to
// see whether the accumulator would overflow, and otherwise takes the value
// modulo 2^32 digit by digit. It shares no code and no arithmetic trick with
// the library.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "tally/core/read_count.hpp"

namespace {

// The rules, one by one: white space is exactly 0x09-0x0D and 0x20; one sign;
// the digits '0'-'9' up to the first other byte; nothing without a digit; a
// number that does not fit 64 bits gives the largest count, or 0 after '-';
// otherwise the low 32 bits, negated after '-'.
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
  std::string digits;
  while (at < text.size() && text[at] >= '0' && text[at] <= '9') digits += text[at++];
  if (digits.empty()) return std::nullopt;

  // Leading zeros do not count towards the size of the number.
  const std::size_t first = digits.find_first_not_of('0');
  const std::string significant = first == std::string::npos ? std::string() : digits.substr(first);
  static const std::string kLargest64 = "18446744073709551615";
  const bool tooLarge = significant.size() > kLargest64.size() ||
                        (significant.size() == kLargest64.size() && significant > kLargest64);
  if (tooLarge) return minus ? 0u : 4294967295u;

  std::uint32_t low = 0;  // the value modulo 2^32, one digit at a time
  for (const char digit : significant) {
    low = static_cast<std::uint32_t>((static_cast<std::uint64_t>(low) * 10u + static_cast<unsigned>(digit - '0')) &
                                     0xFFFFFFFFu);
  }
  if (minus) low = static_cast<std::uint32_t>((0x100000000u - low) & 0xFFFFFFFFu);
  return low;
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
