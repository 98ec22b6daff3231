// The rate texts of the fixed pairs against the digest of the x87
// reference's texts, so that processors without an x87 are held to the same
// digits.

#include "rate_digest.hpp"
#include "tally/core/format_rate.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <iostream>
#include <ostream>
#include <string_view>

namespace {

using rate_test::DigestText;

TEST(FormatRateDigestTest, TextsOfTheFixedPairsGiveTheReferenceDigest) {
  const std::uint64_t digest = rate_test::DigestOfRateTexts(tally::FormatRate);
  // scripts/cross-check reads this line.
  std::cout << "rate text digest " << DigestText(digest) << '\n';
  EXPECT_EQ(digest, rate_test::RecordedRateDigest)
      << "digest " << DigestText(digest) << ", recorded " << DigestText(rate_test::RecordedRateDigest);
}

struct KnownDigest {
  std::string_view bytes;
  std::uint64_t value;
};

void PrintTo(const KnownDigest& known, std::ostream* out) {
  *out << '"' << known.bytes << "\" -> " << DigestText(known.value);
}

class TextDigestTest : public testing::TestWithParam<KnownDigest> {};

// The published FNV-1a 64 test values: the digest is the standard one, not
// merely some value that happens to agree with itself.
TEST_P(TextDigestTest, IsFnv1a64) {
  rate_test::TextDigest digest;
  digest.AddBytes(GetParam().bytes);
  EXPECT_EQ(digest.Value(), GetParam().value) << DigestText(digest.Value());
}

INSTANTIATE_TEST_SUITE_P(PublishedValues, TextDigestTest,
                         testing::Values(KnownDigest{"", 0xcbf29ce484222325},
                                         KnownDigest{"a", 0xaf63dc4c8601ec8c},
                                         KnownDigest{"foobar", 0x85944171f73967e8}));

}  // namespace
