#pragma once

// One number standing for the rate texts of all the fixed pairs (every pair
// up to 2,000, then the drawn million, in that order). The x87 reference runs
// only on x86, but any build of the rate code anywhere can be held against
// the digest of the reference's texts recorded here.

#include "rate_pairs.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace rate_test {

// FNV-1a with 64 bits: byte by byte, so the value is the same whatever the
// processor's word size or byte order.
class TextDigest {
 public:
  void AddBytes(std::string_view bytes) {
    for (const char c : bytes) {
      value_ ^= static_cast<unsigned char>(c);
      value_ *= Prime;
    }
  }

  // A line break ends each text, so the digest stands for the list of texts
  // and not only for their concatenation.
  void AddText(std::string_view text) {
    AddBytes(text);
    AddBytes("\n");
  }

  std::uint64_t Value() const { return value_; }

 private:
  static constexpr std::uint64_t Prime = 0x100000001b3;
  std::uint64_t value_ = 0xcbf29ce484222325;
};

// Made on x86-64 from the x87 reference's texts (format_rate_x87_test.cpp
// checks that it still is).
inline constexpr std::uint64_t RecordedRateDigest = 0x7949d95ae4ee5140;

template <typename Rate>
std::uint64_t DigestOfRateTexts(Rate rate) {
  TextDigest digest;
  const auto add = [&](std::uint32_t successes, std::uint32_t failures) {
    digest.AddText(rate(successes, failures));
  };
  ForEachPairUpTo2000(add);
  ForEachDrawnPair(add);
  return digest.Value();
}

// "0123456789abcdef": the digest as cross-check scripts read it.
inline std::string DigestText(std::uint64_t value) {
  std::string text(16, '0');
  for (auto it = text.rbegin(); it != text.rend(); ++it, value >>= 4) {
    *it = "0123456789abcdef"[value & 0xF];
  }
  return text;
}

}  // namespace rate_test
