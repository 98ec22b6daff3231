// Checks the integer rate code against the arithmetic it reproduces: an x87
// computing in extended precision, the product rounded to a double and
// printed with "%.1f" in the C locale.

#include "rate_digest.hpp"
#include "rate_pairs.hpp"
#include "tally/core/format_rate.hpp"
#include "x87_rate.hpp"

#include <gtest/gtest.h>

#ifdef VANTRELO_HAVE_X87_RATE

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <numeric>
#include <sstream>
#include <string>
#include <utility>

#if defined(__unix__) || defined(__APPLE__)
#include <langinfo.h>
#include <locale.h>
#define VANTRELO_HAVE_THREAD_LOCALE 1
#endif

namespace {

using rate_test::Draws;
using rate_test::LargestCount;
using rate_test::X87Rate;

#ifdef VANTRELO_HAVE_THREAD_LOCALE
// A locale whose decimal point is a comma, if the system has one. The rate
// code is run under it to show that the locale cannot reach its output; the
// reference is always printed in the C locale.
class CommaLocale {
 public:
  CommaLocale() {
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "fr_FR.utf8", "fr_FR",
                             "ru_RU.UTF-8", "nl_NL.UTF-8", "es_ES.UTF-8", "it_IT.UTF-8"}) {
      locale_t candidate = newlocale(LC_ALL_MASK, name, locale_t{});
      if (candidate == locale_t{}) {
        continue;
      }
      if (std::string(nl_langinfo_l(RADIXCHAR, candidate)) == ",") {
        locale_ = candidate;
        name_ = name;
        return;
      }
      freelocale(candidate);
    }
  }
  ~CommaLocale() {
    if (locale_ != locale_t{}) {
      freelocale(locale_);
    }
  }
  CommaLocale(const CommaLocale&) = delete;
  CommaLocale& operator=(const CommaLocale&) = delete;

  std::string FormatRate(std::uint32_t successes, std::uint32_t failures) const {
    if (locale_ == locale_t{}) {
      return tally::FormatRate(successes, failures);
    }
    const locale_t previous = uselocale(locale_);
    std::string text = tally::FormatRate(successes, failures);
    uselocale(previous);
    return text;
  }

  const std::string& Name() const { return name_; }

 private:
  locale_t locale_{};
  std::string name_;
};
#else
class CommaLocale {
 public:
  std::string FormatRate(std::uint32_t successes, std::uint32_t failures) const {
    return tally::FormatRate(successes, failures);
  }
  const std::string& Name() const { return name_; }

 private:
  std::string name_;
};
#endif

class FormatRateX87Test : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    commaLocale_ = new CommaLocale;
    if (commaLocale_->Name().empty()) {
      std::cout << "No locale with a decimal comma is installed; rates are compared in the C locale only\n";
    } else {
      std::cout << "Rates are computed under the locale " << commaLocale_->Name() << '\n';
    }
  }
  static void TearDownTestSuite() {
    delete commaLocale_;
    commaLocale_ = nullptr;
  }

  void Compare(std::uint32_t successes, std::uint32_t failures) {
    const std::string expected = X87Rate(successes, failures);
    const std::string actual = commaLocale_->FormatRate(successes, failures);
    if (actual != expected) {
      if (++mismatches_ <= 5) {
        firstMismatches_ << "\n  (" << successes << ", " << failures << "): x87 \"" << expected
                         << "\", FormatRate \"" << actual << "\"";
      }
    }
  }

  void ExpectNoMismatch() const {
    EXPECT_EQ(mismatches_, 0U) << "first mismatches:" << firstMismatches_.str();
  }

 private:
  static CommaLocale* commaLocale_;
  std::uint64_t mismatches_ = 0;
  std::ostringstream firstMismatches_;
};

CommaLocale* FormatRateX87Test::commaLocale_ = nullptr;

TEST_F(FormatRateX87Test, AgreesOnEveryPairUpTo2000) {
  rate_test::ForEachPairUpTo2000([this](std::uint32_t s, std::uint32_t f) { Compare(s, f); });
  ExpectNoMismatch();
}

TEST_F(FormatRateX87Test, AgreesOnHandPickedPairs) {
  const std::pair<std::uint32_t, std::uint32_t> pairs[] = {
      {1, 2},
      {2, 1},
      {5, 0},
      {0, 7},
      {1, 15},
      {23, 57},
      {49, 31},
      {1333, 667},
      {7, 1993},
      {9, 1991},
      {LargestCount, LargestCount},
      {LargestCount, 1},
      {1, LargestCount},
      {LargestCount, 0},
      {0, LargestCount},
  };
  for (const auto& [successes, failures] : pairs) {
    Compare(successes, failures);
  }
  ExpectNoMismatch();
}

TEST_F(FormatRateX87Test, AgreesOnAMillionPairsOverTheWholeRange) {
  rate_test::ForEachDrawnPair([this](std::uint32_t s, std::uint32_t f) { Compare(s, f); });
  ExpectNoMismatch();
}

// The digest every other processor's build is checked against must be the
// reference's own.
TEST(FormatRateX87DigestTest, ReferenceTextsGiveTheRecordedDigest) {
  const std::uint64_t digest = rate_test::DigestOfRateTexts(X87Rate);
  std::cout << "x87 reference digest " << rate_test::DigestText(digest) << '\n';
  EXPECT_EQ(digest, rate_test::RecordedRateDigest) << "digest " << rate_test::DigestText(digest);
}

// Rates within 1e-9 of a rounding boundary such as 28.75%, where the digit
// shown depends on the last bits of every rounding step. The boundary b / 20 %
// (b odd) is hit exactly by totals that are multiples of 2000 / gcd(b, 2000),
// and nearly by large totals whose closest success count lands almost on it.
TEST_F(FormatRateX87Test, AgreesNearEveryHalfTenth) {
  Draws draw;
  std::uint64_t nearTies = 0;
  std::uint64_t exactTies = 0;
  for (std::uint64_t boundary = 1; boundary < 2000; boundary += 2) {
    auto tryTotal = [&](std::uint64_t total) {
      const std::uint64_t successes = (boundary * total + 1000) / 2000;
      const auto distance =
          static_cast<std::int64_t>(2000 * successes) - static_cast<std::int64_t>(boundary * total);
      // |100 s / total - boundary / 20| < 1e-9, in integers.
      const auto magnitude = static_cast<std::uint64_t>(distance < 0 ? -distance : distance);
      if (magnitude * 50000000 < total) {
        ++nearTies;
        exactTies += distance == 0 ? 1 : 0;
        Compare(static_cast<std::uint32_t>(successes), static_cast<std::uint32_t>(total - successes));
      }
    };

    const std::uint64_t gcd = std::gcd(boundary, std::uint64_t{2000});
    const std::uint64_t tieStep = 2000 / gcd;
    for (int i = 0; i < 40; ++i) {
      tryTotal(tieStep * draw.AnyMagnitudeUpTo(LargestCount / tieStep));
    }
    // Large totals make near misses likely: the tolerance grows with the total.
    for (int i = 0; i < 400; ++i) {
      tryTotal(draw.AnyMagnitudeUpTo(LargestCount));
      tryTotal(std::max<std::uint64_t>(draw.Any(), 1));
    }
  }
  std::cout << "Compared " << nearTies << " rates within 1e-9 of a half tenth, " << exactTies
            << " of them exactly on it\n";
  EXPECT_GT(nearTies, 0U);
  ExpectNoMismatch();
}

}  // namespace

#else

TEST(FormatRateX87Test, NeedsX87LongDouble) {
  GTEST_SKIP() << "long double is not the x87 80-bit type on this compiler";
}

#endif
