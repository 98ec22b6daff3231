// The count boxes read in every state the window can be in, on the desktop's
// default colours, on a dark theme and on high-contrast colours: between a
// box's text and its background, as the screen shows them, the contrast is
// at least 4.5:1 (WCAG 2's least for text). A theme changed while the window
// is open is followed at once, and changing back gives the window's pixels
// as they were. In the error state the boxes are disabled, and "Error" is
// all they tell the user: their text is the desktop's colour for disabled
// text where that reads on the box, else that colour darkened or lightened
// until it does (colour_rules.hpp).
//
// With VANTRELO_MEASURE_DIR set, each box's figures are printed, and the
// window's pictures on the default desktop saved there (one PPM file a
// state), to compare two builds pixel for pixel.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/colour_rules.hpp"
#include "window_steps.hpp"

namespace {

using namespace window_steps;  // NOLINT(google-build-using-namespace)
using behaviour::Picture;
using behaviour::Theme;
using platform::ContrastRatio;

// A pixel this far from the background is ink; a box with fewer such pixels
// shows no text at all.
constexpr double kInkContrast = 1.5;
constexpr int kLeastInk = 12;

struct Reading {
  TColor background = 0;  // the colour most of the box shows
  TColor ink = 0;         // the text's pixel that stands out most from it
  int inkPixels = 0;
  double ratio = 1.0;
};

Reading Measure(const Picture& box) {
  const std::vector<behaviour::ColourCount> colours = behaviour::ColoursInside(box);
  Reading reading;
  if (colours.empty()) return reading;
  reading.background = colours.front().colour;
  reading.ink = reading.background;
  for (const auto& [colour, pixels] : colours) {
    const double ratio = ContrastRatio(colour, reading.background);
    if (ratio >= kInkContrast) reading.inkPixels += pixels;
    if (ratio > reading.ratio) {
      reading.ratio = ratio;
      reading.ink = colour;
    }
  }
  return reading;
}

const char* ThemeName(Theme theme) {
  switch (theme) {
    case Theme::kDefault: return "Default";
    case Theme::kDark: return "Dark";
    case Theme::kHighContrast: return "HighContrast";
  }
  return "?";
}

const char* MeasureDir() { return std::getenv("VANTRELO_MEASURE_DIR"); }

// As #RRGGBB.
std::string Rgb(TColor colour) {
  char text[16];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", static_cast<unsigned>(colour & 0xFF),
                static_cast<unsigned>((colour >> 8) & 0xFF), static_cast<unsigned>((colour >> 16) & 0xFF));
  return text;
}

// Both count boxes read, with the focus away from them (a caret is no text).
void ExpectCountsRead(WindowDriver& w, const std::string& where) {
  w.Focus("Form1");
  for (const char* box : {"Edit1", "Edit2"}) {
    const Reading r = Measure(w.Grab(box));
    const std::string figures = where + " " + box + " '" + w.Text(box) + "': " + Rgb(r.ink) + " on " +
                                Rgb(r.background) + ", " + std::to_string(r.ratio).substr(0, 5) + ":1, " +
                                std::to_string(r.inkPixels) + " ink pixels";
    if (MeasureDir()) std::printf("contrast %s\n", figures.c_str());
    // As the desktop has it now, not as it was when the box was disabled.
    if (!w.Enabled(box)) {
      EXPECT_EQ(Rgb(r.ink), Rgb(platform::ReadableDisabledText(w.DisabledTextColour(), r.background)))
          << figures << ": not the desktop's disabled text, made to read";
    }
    EXPECT_GE(r.inkPixels, kLeastInk) << figures;
    EXPECT_GE(r.ratio, platform::kReadableContrast) << figures;
  }
}

void SavePicture(const Picture& picture, const std::string& name) {
  const std::string path = std::string(MeasureDir()) + "/" + name + ".ppm";
  std::FILE* file = std::fopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr) << path;
  std::fprintf(file, "P6\n%d %d\n255\n", picture.width, picture.height);
  for (const TColor pixel : picture.pixels) {
    const unsigned char rgb[3] = {static_cast<unsigned char>(pixel & 0xFF),
                                  static_cast<unsigned char>((pixel >> 8) & 0xFF),
                                  static_cast<unsigned char>((pixel >> 16) & 0xFF)};
    std::fwrite(rgb, 1, sizeof rgb, file);
  }
  std::fclose(file);
}

// The states a count box can be seen in, and what Edit1 then shows.
struct State {
  const char* name;
  void (*reach)(WindowDriver&);
  const char* successes;
};

void Counting(WindowDriver& w) { Clicks(w, "SSF"); }

void EditingWithDigitsTyped(WindowDriver& w) {
  Counting(w);
  w.DoubleClick("Edit1");
  for (const char* box : {"Edit1", "Edit2"}) {
    w.Focus(box);
    w.Key(behaviour::kEndKey);
    w.Type("70");
  }
}

// Apply and Cancel take the place of Success and Failure.
void AfterApply(WindowDriver& w) {
  EditingWithDigitsTyped(w);
  w.Click("Button5");
}

void AfterCancel(WindowDriver& w) {
  EditingWithDigitsTyped(w);
  w.Click("Button6");
}

void Error(WindowDriver& w) {
  ApplyCounts(w, "4294967295", "1");
  w.Click("Button1");
}

// Success stays usable under Apply, by its mnemonic.
void ErrorWhileEditing(WindowDriver& w) {
  ApplyCounts(w, "4294967295", "1");
  w.DoubleClick("Edit1");
  w.Key('S', {ssAlt});
}

const State kStates[] = {
    {"Start", [](WindowDriver&) {}, "0"},
    {"Counting", Counting, "2"},
    {"EditingWithDigitsTyped", EditingWithDigitsTyped, "270"},
    {"AfterApply", AfterApply, "270"},
    {"AfterCancel", AfterCancel, "2"},
    {"Error", Error, "Error"},
    {"ErrorWhileEditing", ErrorWhileEditing, "Error"},
};

void Reach(WindowDriver& w, const State& state) {
  state.reach(w);
  ASSERT_EQ(w.Text("Edit1"), state.successes) << state.name;
}

// The window opened on a desktop in each theme.
class CountsRead : public ::testing::TestWithParam<std::tuple<Theme, State>> {};

TEST_P(CountsRead, InTheTheme) {
  const auto& [theme, state] = GetParam();
  const auto driver = behaviour::OpenWindow(theme);
  WindowDriver& w = *driver;
  ASSERT_TRUE(w.Ready()) << "the window did not become active";
  Reach(w, state);
  ExpectCountsRead(w, std::string(ThemeName(theme)) + " " + state.name);
  if (MeasureDir() && theme == Theme::kDefault) SavePicture(w.Grab("Form1"), state.name);
}

INSTANTIATE_TEST_SUITE_P(Contrast, CountsRead,
                         ::testing::Combine(::testing::Values(Theme::kDefault, Theme::kDark,
                                                              Theme::kHighContrast),
                                            ::testing::ValuesIn(kStates)),
                         [](const auto& row) {
                           return std::string(ThemeName(std::get<0>(row.param))) + "_" +
                                  std::get<1>(row.param).name;
                         });

// A theme changed in each state, and changed back.
class ThemeChangedWhileOpen : public Window, public ::testing::WithParamInterface<State> {};

TEST_P(ThemeChangedWhileOpen, IsFollowedAtOnce) {
  Reach(w, GetParam());
  w.Focus("Form1");
  const Picture before = w.Grab("Form1");
  for (const Theme theme : {Theme::kDark, Theme::kHighContrast, Theme::kDefault}) {
    w.UseTheme(theme);
    if (theme != Theme::kDefault) {
      EXPECT_FALSE(w.Grab("Form1") == before) << "the window kept its colours on " << ThemeName(theme);
    }
    ExpectCountsRead(w, std::string("to ") + ThemeName(theme) + " in " + GetParam().name);
  }
  EXPECT_TRUE(w.Grab("Form1") == before) << "back on the default colours, the window is not as it was";
}

INSTANTIATE_TEST_SUITE_P(Contrast, ThemeChangedWhileOpen, ::testing::ValuesIn(kStates), RowName());

}  // namespace
