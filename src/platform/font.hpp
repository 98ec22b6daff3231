#pragma once

#include <cstdint>
#include <functional>

#include "platform/property.hpp"
#include "platform/string.hpp"
#include "platform/types.hpp"

namespace platform {

enum TFontCharset : std::uint8_t { ANSI_CHARSET = 0, DEFAULT_CHARSET = 1, SHIFTJIS_CHARSET = 128 };
enum TFontStyle : std::uint8_t { fsNone = 0, fsBold = 1 };
using TFontStyles = std::uint8_t;

// A control's font. Height is the character height in pixels at 96 dots per
// inch, negative as the design tools write it (-24 is 18 points); Size is the
// same in points. Every change reaches the control at once.
class TFont {
 public:
  explicit TFont(std::function<void()> changed);
  TFont(const TFont&) = delete;
  TFont& operator=(const TFont&) = delete;

  Property<int> Size;
  Property<int> Height;
  Property<String> Name;
  Property<TFontCharset> Charset;
  Property<TFontStyles> Style;
  Property<TColor> Color;

  // Takes every setting of another font, as a control does from its window.
  void Assign(const TFont& other);

  int PixelHeight() const { return height_ < 0 ? -height_ : height_; }
  bool Bold() const { return (style_ & fsBold) != 0; }

 private:
  void Set(auto& field, const auto& value);

  std::function<void()> changed_;
  int height_ = -12;
  String name_ = "MS UI Gothic";
  TFontCharset charset_ = DEFAULT_CHARSET;
  TFontStyles style_ = fsNone;
  TColor color_ = clWindowText;
};

}  // namespace platform
