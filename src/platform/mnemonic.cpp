/*
 * Finds the letter or digit that a button's caption marks with an ampersand, upper-cased, scanning
 * the text from the left.
 */
#include "platform/controls.hpp"

namespace platform {

char TButton::Mnemonic() const {
  const std::string text = Caption.get().Utf8();
  for (std::size_t at = 0; at + 1 < text.size(); ++at) {
    if (text[at] != '&') continue;
    const char next = text[at + 1];
    if (next == '&') {
      ++at;  // "&&" is a literal ampersand
      continue;
    }
    if (next >= 'a' && next <= 'z') return static_cast<char>(next - 'a' + 'A');
    if ((next >= 'A' && next <= 'Z') || (next >= '0' && next <= '9')) return next;
    // The first single ampersand decides: "&-&A" marks nothing.
    return '\0';
  }
  return '\0';
}

}  // namespace platform
