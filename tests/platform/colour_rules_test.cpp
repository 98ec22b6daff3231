// Which colours a control is painted in, over every toolkit: the WCAG ratio
// it decides by, the colours it gives a control for each background and
// text colour the window may set, with and without the system's high
// contrast, and the text of a disabled edit box on the themes' own colours.
#include "platform/colour_rules.hpp"

#include <algorithm>
#include <vector>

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
using platform::ReadableDisabledText;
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

struct DisabledRow {
  const char* name;
  TColor disabledText, background;
  TColor painted;
};

// The colours as the themes give them (blue-green-red): Fusion's disabled
// text #bebebe, qt6ct's "darker" #808080 over its base #3d3d3d, High
// Contrast Black's green #3ff23f over black; the boxes' own white and
// editing yellow; Windows 10's #6d6d6d. A changed colour is the least mix
// with black or white that reaches 4.5:1 (the figure in each name).
const DisabledRow kDisabled[] = {
    // The theme's colour already reads: it stays.
    {"HighContrastGreenOnBlack13_98", 0x3FF23F, kBlack, 0x3FF23F},
    {"Windows10GreyOnWhite5_17", 0x6D6D6D, clWhite, 0x6D6D6D},
    {"BlackOnEditingYellow", kBlack, kEditingYellow, kBlack},
    // Too light on a light box: darkened.
    {"FusionGreyOnWhite1_86To4_54", 0xBEBEBE, clWhite, 0x767676},
    {"FusionGreyOnEditingYellow1_76To4_55", 0xBEBEBE, kEditingYellow, 0x727272},
    {"FusionGreyOnPaleBlueBase1_70To4_53", 0xBEBEBE, 0xFAF5F2, 0x707070},
    {"DarkerGreyOnWhite3_95To4_54", 0x808080, clWhite, 0x767676},
    {"DarkerGreyOnEditingYellow3_74To4_55", 0x808080, kEditingYellow, 0x727272},
    {"HighContrastGreenOnWhite1_50To4_55", 0x3FF23F, clWhite, 0x238823},
    {"HighContrastGreenOnEditingYellow1_42To4_52", 0x3FF23F, kEditingYellow, 0x228422},
    // Too dark on a dark box: lightened.
    {"DarkerGreyOnDarkerBase2_75To4_52", 0x808080, 0x3D3D3D, 0xA7A7A7},
    // The background's own colour: all but the extreme.
    {"MidGreyOnItself1_00To4_53", 0x777777, 0x777777, 0x060606},
};

class DisabledText : public ::testing::TestWithParam<DisabledRow> {};

TEST_P(DisabledText, ReadsAndStaysNearTheTheme) {
  const DisabledRow& row = GetParam();
  EXPECT_EQ(ReadableDisabledText(row.disabledText, row.background), row.painted)
      << std::hex << ReadableDisabledText(row.disabledText, row.background);
}

INSTANTIATE_TEST_SUITE_P(ColourRules, DisabledText, ::testing::ValuesIn(kDisabled), RowName());

// Each channel of the colour painted lies between the theme's and that of
// black or white, so the text keeps the theme's hue as far as it can.
bool OnTheWayToAnExtreme(TColor from, TColor to) {
  for (const TColor extreme : {kBlack, clWhite}) {
    bool between = true;
    for (const int shift : {0, 8, 16}) {
      const int a = (from >> shift) & 0xFF, b = (to >> shift) & 0xFF, e = (extreme >> shift) & 0xFF;
      between = between && std::min(a, e) <= b && b <= std::max(a, e);
    }
    if (between) return true;
  }
  return false;
}

// Colours a sixth of the way apart in each channel, black and white among them.
std::vector<TColor> ColourGrid() {
  std::vector<TColor> grid;
  for (int blue = 0; blue < 256; blue += 51)
    for (int green = 0; green < 256; green += 51)
      for (int red = 0; red < 256; red += 51) grid.push_back(red | green << 8 | blue << 16);
  return grid;
}

// Over any theme and any box: the text reads; a theme's colour that reads
// stays; one that does not moves no further than reading needs, which
// leaves it within a step of 4.5:1.
TEST(ColourRules, DisabledTextOnAnyBackgroundReads) {
  constexpr double kJustReadable = 4.6;
  const std::vector<TColor> grid = ColourGrid();
  for (const TColor text : grid)
    for (const TColor background : grid) {
      const TColor painted = ReadableDisabledText(text, background);
      const double after = ContrastRatio(painted, background);
      ASSERT_GE(after, platform::kReadableContrast) << std::hex << text << " on " << background;
      if (ContrastRatio(text, background) >= platform::kReadableContrast)
        ASSERT_EQ(painted, text) << std::hex << text << " on " << background;
      else
        ASSERT_TRUE(after < kJustReadable && OnTheWayToAnExtreme(text, painted))
            << std::hex << text << " on " << background << " became " << painted;
    }
}

}  // namespace
