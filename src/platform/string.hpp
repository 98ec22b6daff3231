#pragma once

#include <string>
#include <string_view>

namespace platform {

// Text as the controls hold it. Stored as UTF-8; Length() counts it the way
// the Japanese code page stores it, because that is what length limits on
// typed text are measured in: one byte for ASCII and half-width katakana, two
// for every other character.
class String {
 public:
  String() = default;
  String(const char* text) : text_(text) {}             // NOLINT(google-explicit-constructor)
  String(std::string text) : text_(std::move(text)) {}  // NOLINT(google-explicit-constructor)

  int Length() const;
  bool IsEmpty() const { return text_.empty(); }
  const std::string& Utf8() const { return text_; }
  std::string_view Bytes() const { return text_; }

  friend bool operator==(const String&, const String&) = default;

 private:
  std::string text_;
};

}  // namespace platform
