// The length of a text as the Japanese code page stores it, which is what the
// count boxes' nine-byte limit on typed text is measured in.
#include "platform/string.hpp"

#include <gtest/gtest.h>

#include "table_rows.hpp"

namespace {

struct LengthCase {
  const char* name;
  const char* utf8;
  int bytes;
};

const LengthCase kLengths[] = {
    {"Empty", "", 0},
    {"NineDigits", "123456789", 9},
    {"Kanji", "値", 2},
    {"FullWidthDigits", "１２", 4},
    {"HalfWidthKatakana", "ｱｲ", 2},
    {"EmojiOutsideTheBasicPlane", "😀", 2},
    {"Mixed", "a値ｱ1", 5},
    {"InvalidByte", "\xff", 1},
    {"TruncatedSequence", "\xe5\x80", 2},
};

class CodePageLength : public ::testing::TestWithParam<LengthCase> {};

TEST_P(CodePageLength, CountsAsTheJapaneseCodePage) {
  EXPECT_EQ(platform::String(GetParam().utf8).Length(), GetParam().bytes) << GetParam().utf8;
}

INSTANTIATE_TEST_SUITE_P(Text, CodePageLength, ::testing::ValuesIn(kLengths), RowName());

}  // namespace
