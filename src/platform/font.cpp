/*
 * Stores a font's settings and reports changes to its owner through changed_. Size has no field of
 * its own: it converts to and from height_, so the two cannot disagree. Property writes pass
 * through Set, while Assign copies the fields directly.
 */
#include "platform/font.hpp"

#include <cmath>
#include <utility>

namespace platform {
namespace {

constexpr int kPixelsPerInch = 96;
constexpr int kPointsPerInch = 72;

// The sign is dropped: -24 and 24 both give 18 points.
int PointsFromHeight(int height) {
  const int pixels = height < 0 ? -height : height;
  return static_cast<int>(std::lround(pixels * static_cast<double>(kPointsPerInch) / kPixelsPerInch));
}

// Rounds to whole pixels: 10 points become -13, which reads back as 10.
int HeightFromPoints(int points) {
  return -static_cast<int>(std::lround(points * static_cast<double>(kPixelsPerInch) / kPointsPerInch));
}

}  // namespace

TFont::TFont(std::function<void()> changed)
    : Size([this] { return PointsFromHeight(height_); },
           [this](const int& points) { Set(height_, HeightFromPoints(points)); }),
      Height([this] { return height_; }, [this](const int& value) { Set(height_, value); }),
      Name([this] { return name_; }, [this](const String& value) { Set(name_, value); }),
      Charset([this] { return charset_; }, [this](const TFontCharset& value) { Set(charset_, value); }),
      Style([this] { return style_; }, [this](const TFontStyles& value) { Set(style_, value); }),
      Color([this] { return color_; }, [this](const TColor& value) { Set(color_, value); }),
      changed_(std::move(changed)) {}

void TFont::Set(auto& field, const auto& value) {
  // Writing the value already held doesn't call changed_.
  if (field == value) return;
  field = value;
  changed_();
}

void TFont::Assign(const TFont& other) {
  height_ = other.height_;
  name_ = other.name_;
  charset_ = other.charset_;
  style_ = other.style_;
  color_ = other.color_;
  // Called once after all the fields are copied, so the owner never sees a half-copied font.
  changed_();
}

}  // namespace platform
