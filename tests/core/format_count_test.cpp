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
