// The rate box's text for chosen pairs of counts: plain cases, the empty text
// before the first record, the near ties where only the extended-precision
// steps give the right last digit (plain double arithmetic gets two of them
// wrong), and sums that do not fit in 32 bits. The digest and x87 tests hold
// every other pair to the same rule.

#include "tally/core/format_rate.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

namespace {

struct RateText {
  std::uint32_t successes;
  std::uint32_t failures;
  std::string text;
};

void PrintTo(const RateText& rate, std::ostream* out) {
  *out << "(" << rate.successes << ", " << rate.failures << ") -> \"" << rate.text << "\"";
}

class FormatRateTest : public testing::TestWithParam<RateText> {};

TEST_P(FormatRateTest, MatchesExtendedPrecisionText) {
  const RateText& rate = GetParam();
  EXPECT_EQ(tally::FormatRate(rate.successes, rate.failures), rate.text);
}

INSTANTIATE_TEST_SUITE_P(Plain, FormatRateTest,
                         testing::Values(RateText{1, 2, "33.3%"}, RateText{2, 1, "66.7%"},
                                         RateText{5, 0, "100.0%"}, RateText{0, 7, "0.0%"},
                                         RateText{0, 0, ""}));

// Exact and near ties, where only the extended-precision steps give the
// expected digit; plain double arithmetic gets 28.7% and 66.6%.
INSTANTIATE_TEST_SUITE_P(NearTies, FormatRateTest,
                         testing::Values(RateText{1, 15, "6.2%"}, RateText{23, 57, "28.8%"},
                                         RateText{49, 31, "61.2%"}, RateText{1333, 667, "66.7%"},
                                         RateText{7, 1993, "0.3%"}, RateText{9, 1991, "0.5%"}));

// Sums beyond 32 bits and quotients far from 1.
INSTANTIATE_TEST_SUITE_P(Extremes, FormatRateTest,
                         testing::Values(RateText{4294967295, 4294967295, "50.0%"},
                                         RateText{4294967295, 1, "100.0%"}, RateText{1, 4294967295, "0.0%"},
                                         RateText{4294967295, 0, "100.0%"}, RateText{0, 4294967295, "0.0%"}));

}  // namespace
