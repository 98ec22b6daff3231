#include "platform/colour_rules.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace platform {
namespace {

// One channel of a blue-green-red word, 0 to 255, as linear light.
double Linear(TColor colour, int shift) {
  const double value = static_cast<double>((static_cast<std::uint32_t>(colour) >> shift) & 0xFFu) / 255.0;
  return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(TColor colour) {
  return 0.2126 * Linear(colour, 0) + 0.7152 * Linear(colour, 8) + 0.0722 * Linear(colour, 16);
}

}  // namespace

double ContrastRatio(TColor a, TColor b) {
  const double la = RelativeLuminance(a);
  const double lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

PaintColours ColoursToPaint(const ColourFacts& facts) {
  if (facts.systemColoursOnly)
    return {IsDesktopColour(facts.background) ? facts.background : facts.desktopBackground,
            IsDesktopColour(facts.text) ? facts.text : clWindowText};
  if (IsDesktopColour(facts.background) || !IsDesktopColour(facts.text))
    return {facts.background, facts.text};
  const TColor readable =
      ContrastRatio(facts.background, kBlack) >= ContrastRatio(facts.background, clWhite) ? kBlack : clWhite;
  return {facts.background, readable};
}

}  // namespace platform
