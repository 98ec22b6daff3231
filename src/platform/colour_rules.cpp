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

bool Reads(TColor text, TColor background) { return ContrastRatio(text, background) >= kReadableContrast; }

// Black or white, whichever contrasts more with the background: at least
// the square root of 21, about 4.58, so always readable.
TColor ReadableExtreme(TColor background) {
  return ContrastRatio(background, kBlack) >= ContrastRatio(background, clWhite) ? kBlack : clWhite;
}

// The colour share/255 of the way from one colour to another, channel by
// channel, rounded.
constexpr int kShares = 255;
TColor Mix(TColor from, TColor to, int share) {
  TColor mixed = 0;
  for (const int shift : {0, 8, 16}) {
    const int a = (from >> shift) & 0xFF;
    const int b = (to >> shift) & 0xFF;
    mixed |= (a + ((b - a) * share + (b > a ? kShares / 2 : -kShares / 2)) / kShares) << shift;
  }
  return mixed;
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
  return {facts.background, ReadableExtreme(facts.background)};
}

// Every channel moves one way as the share grows, and so does the text's
// luminance. A colour that does not read lies between the two luminances
// that read on the background, and moving toward the extreme that reads
// crosses only the one on that side: once a share reads, every larger one
// does, and the least is found by halving.
TColor ReadableDisabledText(TColor disabledText, TColor background) {
  if (Reads(disabledText, background)) return disabledText;
  const TColor extreme = ReadableExtreme(background);
  int low = 0;         // does not read
  int high = kShares;  // reads
  while (high - low > 1) {
    const int middle = (low + high) / 2;
    (Reads(Mix(disabledText, extreme, middle), background) ? high : low) = middle;
  }
  return Mix(disabledText, extreme, high);
}

}  // namespace platform
