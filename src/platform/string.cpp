/*
 * Measures UTF-8 text in code page bytes by decoding one character at a time and adding its width.
 * "A漢" is 1 + 2 = 3, though it takes four bytes in UTF-8.
 */
#include "platform/string.hpp"

#include <cstdint>

namespace platform {
namespace {

struct DecodedChar {
  char32_t code;
  std::size_t size;
};

// A byte that starts no valid sequence stands for itself, one byte long.
constexpr char32_t kStrayByte = U'?';

DecodedChar DecodeUtf8(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) return {lead, 1};
  const std::size_t size = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  // A stray or cut-off lead consumes just one byte, so decoding resumes at the next one and Length
  // always moves forward.
  if (size == 1 || at + size > text.size()) return {kStrayByte, 1};
  // The shift leaves the lead's payload bits: for 0xC3 0xA9 the mask is 0x1F, giving 3, then 3 *
  // 64 + 0x29 = 0xE9.
  char32_t code = lead & (0x7Fu >> size);
  for (std::size_t i = 1; i < size; ++i) {
    const auto next = static_cast<unsigned char>(text[at + i]);
    if ((next & 0xC0) != 0x80) return {kStrayByte, 1};
    code = (code << 6) | (next & 0x3Fu);
  }
  return {code, size};
}

int CodePageBytes(char32_t code) {
  const bool halfWidthKatakana = code >= 0xFF61 && code <= 0xFF9F;
  return code < 0x80 || halfWidthKatakana ? 1 : 2;
}

}  // namespace

int String::Length() const {
  int length = 0;
  for (std::size_t at = 0; at < text_.size();) {
    const DecodedChar c = DecodeUtf8(text_, at);
    length += CodePageBytes(c.code);
    at += c.size;
  }
  return length;
}

}  // namespace platform
