// How a typed count is read when edited values are applied: the way a "%u"
// scan reads it, leading white space, one sign, digits, stopping at the
// first byte that is none of these. The tables cover the sign (a minus
// wraps), the white space the scan skips and the bytes just outside it,
// non-ASCII text (full-width digits are not digits), the wrap past 32 bits,
// and past 64 bits the wrap by adding and the stop by multiplying.

#include "tally/core/read_count.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace {

struct Reading {
  const char* name;  // also the test name, so it says what the case is about
  std::string_view text;
  std::optional<std::uint32_t> count;
};

void PrintTo(const Reading& reading, std::ostream* out) {
  *out << reading.name << ": \"";
  for (const char c : reading.text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F) {
      *out << c;
    } else {
      *out << "\\x" << std::hex << static_cast<unsigned>(byte) << std::dec;
    }
  }
  *out << "\"";
}

class ReadCountTest : public testing::TestWithParam<Reading> {};

TEST_P(ReadCountTest, ReadsLikeUnsignedScan) {
  EXPECT_EQ(tally::ReadCount(GetParam().text), GetParam().count);
}

std::string CaseName(const testing::TestParamInfo<Reading>& info) { return info.param.name; }

constexpr std::optional<std::uint32_t> Nothing = std::nullopt;

INSTANTIATE_TEST_SUITE_P(
    Examples, ReadCountTest,
    testing::Values(Reading{"LeadingZeros", "007", 7}, Reading{"LeadingSpaces", "  12", 12},
                    Reading{"PlusSign", "+12", 12}, Reading{"StopsAtLetter", "12ab", 12},
                    Reading{"StopsAtSpace", "12 34", 12}, Reading{"StopsAtSign", "5-3", 5},
                    Reading{"MinusWraps", "-5", 4294967291}, Reading{"WrapsToZero", "4294967296", 0},
                    Reading{"Letters", "abc", Nothing}, Reading{"LoneMinus", "-", Nothing},
                    Reading{"Empty", "", Nothing}, Reading{"OnlySpaces", "   ", Nothing},
                    // "１２" in UTF-8: full-width digits are not digits.
                    Reading{"FullWidthDigits", "\xEF\xBC\x91\xEF\xBC\x92", Nothing}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(Signs, ReadCountTest,
                         testing::Values(Reading{"MinusZero", "-0", 0}, Reading{"MinusOne", "-1", 4294967295},
                                         Reading{"TwoSigns", "+-5", Nothing},
                                         Reading{"DoubleMinus", "--5", Nothing},
                                         Reading{"SpaceAfterSign", "- 5", Nothing},
                                         Reading{"SpaceBeforeSign", "  -5", 4294967291}),
                         CaseName);

INSTANTIATE_TEST_SUITE_P(WhiteSpace, ReadCountTest,
                         testing::Values(Reading{"TabAndNewLine", " \t\n12", 12},
                                         Reading{"VerticalTabFormFeedReturn", "\v\f\r7", 7},
                                         // Just outside 0x09-0x0D and around 0x20.
                                         Reading{"Backspace",
                                                 "\x08"
                                                 "7",
                                                 Nothing},
                                         Reading{"ShiftOut",
                                                 "\x0E"
                                                 "7",
                                                 Nothing},
                                         Reading{"UnitSeparator",
                                                 "\x1F"
                                                 "7",
                                                 Nothing},
                                         Reading{"NextLineByte",
                                                 "\x85"
                                                 "7",
                                                 Nothing},
                                         Reading{"NoBreakSpaceByte",
                                                 "\xA0"
                                                 "7",
                                                 Nothing},
                                         // U+3000 ideographic space in UTF-8.
                                         Reading{"FullWidthSpace",
                                                 "\xE3\x80\x80"
                                                 "7",
                                                 Nothing}),
                         CaseName);

INSTANTIATE_TEST_SUITE_P(
    Boundaries, ReadCountTest,
    testing::Values(Reading{"LargestCount", "4294967295", 4294967295},
                    Reading{"LargestCountPlusOne", "4294967296", 0},
                    Reading{"NegatedLargestCount", "-4294967295", 1},
                    Reading{"NegatedLargestCountPlusOne", "-4294967296", 0},
                    Reading{"ManyLeadingZeros", "000000000000000000000000000012", 12},
                    Reading{"LargestAccumulator", "18446744073709551615", 4294967295},
                    Reading{"LargestAccumulatorLessFive", "18446744073709551610", 4294967290},
                    Reading{"NegatedLargestAccumulator", "-18446744073709551615", 1},
                    // Past 64 bits by adding the last digit wraps; the digits after the
                    // wrap still count. Only a multiplication past 64 bits saturates.
                    Reading{"AccumulatorWrapsByAdding", "18446744073709551616", 0},
                    Reading{"AccumulatorWrapsByAddingThenGoesOn", "1844674407370955161642", 42},
                    Reading{"NegatedAccumulatorWrap", "-18446744073709551617", 4294967295},
                    Reading{"AccumulatorOverflowsByMultiplying", "184467440737095516150", 4294967295},
                    Reading{"NegatedAccumulatorOverflow", "-184467440737095516150", 0},
                    Reading{"HugeNumber", "99999999999999999999999", 4294967295},
                    Reading{"NegatedHugeNumber", "-99999999999999999999999", 0},
                    // Low 32 bits all zero, yet the number is far from zero.
                    Reading{"MultipleOfTwoToThe32", "1717986918400", 0}),
    CaseName);

}  // namespace
