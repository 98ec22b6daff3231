// How a count is written in its box: plain unsigned decimal whatever the
// locale, from zero up to the largest count, 4294967295. The rows sit at the
// edges that a careless conversion gets wrong: the ten-digit counts that
// change the box's font, and the counts from 2147483648 up, which print
// negative if anything on the way reads them as signed.

#include "tally/core/format_count.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

struct CountText {
  std::uint32_t count;
  std::string text;
};

class FormatCountTest : public testing::TestWithParam<CountText> {};

TEST_P(FormatCountTest, PrintsPlainUnsignedDecimal) {
  EXPECT_EQ(tally::FormatCount(GetParam().count), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, FormatCountTest,
    testing::Values(CountText{0, "0"}, CountText{42, "42"}, CountText{999999999, "999999999"},
                    CountText{1000000000, "1000000000"},
                    CountText{2147483648, "2147483648"},  // would be negative if read as signed
                    CountText{4294967295, "4294967295"}));

}  // namespace
