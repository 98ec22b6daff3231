// Which colours a control is painted in, over every toolkit: the WCAG ratio
// it decides by, and the colours it gives a control for each background and
// text colour the window may set, with and without the system's high
// contrast.
#include "platform/colour_rules.hpp"

#include <gtest/gtest.h>

#include "table_rows.hpp"

namespace {

using platform::clBtnFace;
using platform::clWhite;
using platform::clWindow;
using platform::clWindowText;
using platform::ColourFacts;
using platform::ColoursToPaint;
using platform::ContrastRatio;
using platform::kBlack;
using platform::PaintColours;
using platform::TColor;

// The window's two fixed colours: the editing mode's light yellow and the
// white the count boxes get when it ends.
constexpr TColor kEditingYellow = 0x80FFFF;
constexpr TColor kRed = 0x0000FF;  // blue-green-red

struct RatioRow {
  const char* name;
  TColor a, b;
  double ratio;
};

// Figures as WCAG's own formula gives them, to two decimals.
const RatioRow kRatios[] = {
    {"BlackOnWhite", kBlack, clWhite, 21.0},
    {"SameColour", 0x3D3D3D, 0x3D3D3D, 1.0},
    {"GreyJustReadableOnWhite", 0x767676, clWhite, 4.54},
    {"WhiteOnEditingYellow", clWhite, kEditingYellow, 1.06},
    {"BlackOnEditingYellow", kBlack, kEditingYellow, 19.87},
    {"RedOnWhite", kRed, clWhite, 4.00},
    {"GreenOnBlack", 0x00FF00, kBlack, 15.30},
    {"BlueOnBlack", 0xFF0000, kBlack, 2.44},
};

class Ratio : public ::testing::TestWithParam<RatioRow> {};

TEST_P(Ratio, IsWcags) {
  const RatioRow& row = GetParam();
  EXPECT_NEAR(ContrastRatio(row.a, row.b), row.ratio, 0.005);
  EXPECT_DOUBLE_EQ(ContrastRatio(row.a, row.b), ContrastRatio(row.b, row.a));
}

INSTANTIATE_TEST_SUITE_P(ColourRules, Ratio, ::testing::ValuesIn(kRatios), RowName());

struct PaintRow {
  const char* name;
  ColourFacts facts;
  PaintColours painted;
};

const PaintRow kPaints[] = {
    // Desktop colours are the theme's, which pairs them readably.
    {"DesktopBoxKeepsTheTheme", {clWindow, clWindowText, clWindow, false}, {clWindow, clWindowText}},
    {"DesktopWindowKeepsTheTheme", {clBtnFace, clWindowText, clBtnFace, false}, {clBtnFace, clWindowText}},
    // A fixed background under the theme's text, whatever the theme makes it.
    {"EditingYellowTakesBlackText",
     {kEditingYellow, clWindowText, clWindow, false},
     {kEditingYellow, kBlack}},
    {"WhiteTakesBlackText", {clWhite, clWindowText, clWindow, false}, {clWhite, kBlack}},
    {"DarkFixedBackgroundTakesWhiteText", {0x302020, clWindowText, clWindow, false}, {0x302020, clWhite}},
    {"MidGreyTakesTheBetterOfTheTwo", {0x777777, clWindowText, clWindow, false}, {0x777777, kBlack}},
    // Colours the window fixed both of are its own choice.
    {"FixedTextStays", {clWhite, kRed, clWindow, false}, {clWhite, kRed}},
    {"FixedTextOnDesktopBackgroundStays", {clWindow, kRed, clWindow, false}, {clWindow, kRed}},
    // High contrast: the system's colours, each in its place.
    {"HighContrastEditingBox", {kEditingYellow, clWindowText, clWindow, true}, {clWindow, clWindowText}},
    {"HighContrastWhiteBox", {clWhite, clWindowText, clWindow, true}, {clWindow, clWindowText}},
    {"HighContrastFixedText", {clWhite, kRed, clWindow, true}, {clWindow, clWindowText}},
    {"HighContrastDesktopBox", {clWindow, clWindowText, clWindow, true}, {clWindow, clWindowText}},
    {"HighContrastOtherControl", {kEditingYellow, clWindowText, clBtnFace, true}, {clBtnFace, clWindowText}},
    {"HighContrastWindow", {clBtnFace, clWindowText, clBtnFace, true}, {clBtnFace, clWindowText}},
};

class Paint : public ::testing::TestWithParam<PaintRow> {};

TEST_P(Paint, Colours) {
  const PaintColours painted = ColoursToPaint(GetParam().facts);
  EXPECT_EQ(painted.background, GetParam().painted.background);
  EXPECT_EQ(painted.text, GetParam().painted.text);
}

INSTANTIATE_TEST_SUITE_P(ColourRules, Paint, ::testing::ValuesIn(kPaints), RowName());

// Black or white reads on any colour: the better of the two is never below
// the square root of 21, about 4.58.
TEST(ColourRules, TextOnAnyFixedBackgroundReads) {
  for (int blue = 0; blue < 256; blue += 5)
    for (int green = 0; green < 256; green += 5)
      for (int red = 0; red < 256; red += 5) {
        const TColor background = red | green << 8 | blue << 16;
        const PaintColours painted = ColoursToPaint({background, clWindowText, clWindow, false});
        ASSERT_GE(ContrastRatio(painted.text, background), platform::kReadableContrast)
            << std::hex << background;
      }
}

}  // namespace
