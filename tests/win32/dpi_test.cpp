// The window at the screen's density: run at 96, 120, 144 and 192 dots per
// inch (the wine prefix's LogPixels, set by run-under-wine.sh, which also
// names it in VANTRELO_TEST_DPI), every place and size of the window's
// definition is scaled by DPI/96 and rounded as the system rounds (MulDiv),
// the count boxes' height follows their font at 18 and at 15 points, and a
// change of density while the program runs (WM_DPICHANGED, as the system
// sends it when the window moves to another screen) lays the window out as
// a start at that density does.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>

#include "icon_pixels.hpp"
#include "table_rows.hpp"
#include "win32/win32_window_driver.hpp"

namespace {

using behaviour::Win32WindowDriver;

int SystemDotsPerInch() {
  const HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi;
}

int At(int dpi, int designPixels) { return MulDiv(designPixels, dpi, 96); }

// The window's definition at 96 dots per inch. The edit boxes' height is
// their font's text height plus 8: 32 at 18 points, 28 at 15. Label1 grows
// to its text (from its designed size, or the size it had when it showed).
struct Place {
  const char* name;
  int left, top, width, height;
  bool growsToText = false;
};

const Place kPlaces[] = {
    {"Label1", 0, 0, 97, 19, true}, {"Edit2", 114, 22, 114, 32},  {"Button1", 10, 57, 104, 37},
    {"Button2", 114, 57, 104, 37},  {"Edit1", 0, 22, 114, 32},    {"Edit3", 10, 100, 74, 32},
    {"Button3", 10, 137, 57, 22},   {"Button4", 10, 165, 57, 23}, {"Button7", 178, 165, 45, 23},
    {"Button8", 97, 165, 75, 23},   {"Button5", 10, 57, 104, 37}, {"Button6", 114, 57, 104, 37},
    {"CheckBox1", 115, 3, 113, 17},
};

// Font heights in pixels at 96 dots per inch (character heights).
struct FontHeight {
  const char* name;
  int pixels;
};

const FontHeight kFonts[] = {
    {"Label1", 19},  {"Edit2", 24},   {"Button1", 24},   {"Button2", 24}, {"Edit1", 24},
    {"Edit3", 24},   {"Button3", 12}, {"Button4", 12},   {"Button7", 12}, {"Button8", 12},
    {"Button5", 24}, {"Button6", 21}, {"CheckBox1", 12},
};

RECT PlaceInWindow(const Win32WindowDriver& w, const char* name) {
  RECT r;
  GetWindowRect(w.Control(name), &r);
  MapWindowPoints(nullptr, w.Window(), reinterpret_cast<POINT*>(&r), 2);
  return r;
}

// (The driver's own Height is in the definition's pixels.)
int HeightInPixels(const Win32WindowDriver& w, const char* name) {
  const RECT r = PlaceInWindow(w, name);
  return r.bottom - r.top;
}

int CharacterHeight(const Win32WindowDriver& w, const char* name) {
  const auto font = reinterpret_cast<HFONT>(SendMessageW(w.Control(name), WM_GETFONT, 0, 0));
  LOGFONTW logical{};
  if (!font || !GetObjectW(font, sizeof logical, &logical)) return 0;
  return logical.lfHeight < 0 ? -logical.lfHeight : logical.lfHeight;
}

class WindowAtDensity : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(w.Ready()) << "the window did not become active";
    systemDpi = SystemDotsPerInch();
    if (const char* named = std::getenv("VANTRELO_TEST_DPI")) {
      ASSERT_EQ(systemDpi, std::atoi(named)) << "the prefix's LogPixels did not take";
    }
  }

  // Every control, the client area and every font where a start at `dpi` puts them.
  void ExpectLaidOutAt(int dpi) {
    SCOPED_TRACE("at " + std::to_string(dpi) + " dots per inch");
    // Under wine the window manager's news of each move and resize comes in
    // as it answers them, and news of a size the window has since left sets
    // it again until the window has asked for its own once more and the
    // answer has come: the window is measured once the news has come in, up
    // to the driver's patience.
    RECT client;
    Win32WindowDriver::PumpUntil([&] {
      GetClientRect(w.Window(), &client);
      return client.right == At(dpi, 229) && client.bottom == At(dpi, 195);
    });
    EXPECT_EQ(client.right, At(dpi, 229));
    EXPECT_EQ(client.bottom, At(dpi, 195));
    for (const Place& p : kPlaces) {
      const RECT r = PlaceInWindow(w, p.name);
      EXPECT_EQ(r.left, At(dpi, p.left)) << p.name;
      EXPECT_EQ(r.top, At(dpi, p.top)) << p.name;
      if (p.growsToText) {
        EXPECT_GE(r.right - r.left, At(dpi, p.width)) << p.name;
        EXPECT_GE(r.bottom - r.top, At(dpi, p.height)) << p.name;
      } else {
        EXPECT_EQ(r.right - r.left, At(dpi, p.width)) << p.name;
        EXPECT_EQ(r.bottom - r.top, At(dpi, p.height)) << p.name;
      }
    }
    for (const FontHeight& f : kFonts) EXPECT_EQ(CharacterHeight(w, f.name), At(dpi, f.pixels)) << f.name;
  }

  // Ten digits turn both count boxes to 15 points and back at 18.
  void ExpectCountBoxesFollowTheirFontAt(int dpi) {
    SCOPED_TRACE("at " + std::to_string(dpi) + " dots per inch");
    w.Click("Button8");
    w.PasteOver("Edit1", "999999999");
    w.Click("Button5");
    w.Key('S', {platform::ssAlt});
    ASSERT_EQ(w.Text("Edit1"), "1000000000");
    for (const char* box : {"Edit1", "Edit2"}) {
      EXPECT_EQ(CharacterHeight(w, box), At(dpi, 20)) << box;
      EXPECT_EQ(HeightInPixels(w, box), At(dpi, 28)) << box;
      EXPECT_EQ(PlaceInWindow(w, box).top, At(dpi, 22)) << box << ": the top stays";
    }
    w.Key('Z', {platform::ssCtrl});
    for (const char* box : {"Edit1", "Edit2"}) {
      EXPECT_EQ(CharacterHeight(w, box), At(dpi, 24)) << box;
      EXPECT_EQ(HeightInPixels(w, box), At(dpi, 32)) << box;
    }
  }

  // What the system sends when the window reaches a screen of another
  // density: the new density and the rectangle the window is to take. The
  // window takes it whole where its size is the window's own at the new
  // density (the definition's client area, and the frame, which wine keeps
  // at the system's density); a size that misses it (the window's size at
  // the old density, as no system suggests) leaves the window at the
  // suggested place with its own size.
  enum class Suggested { kOwnSize, kOldSize };
  void MoveToDensity(int dpi, Suggested size) {
    RECT suggested;
    GetWindowRect(w.Window(), &suggested);
    if (size == Suggested::kOwnSize) {
      RECT client;
      GetClientRect(w.Window(), &client);
      suggested.right += At(dpi, 229) - client.right;
      suggested.bottom += At(dpi, 195) - client.bottom;
    }
    OffsetRect(&suggested, 7, 5);
    SendMessageW(w.Window(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
    // Read before the window manager's own news of earlier moves comes in.
    RECT now;
    GetWindowRect(w.Window(), &now);
    EXPECT_EQ(now.left, suggested.left) << "the suggested place";
    EXPECT_EQ(now.top, suggested.top) << "the suggested place";
    if (size == Suggested::kOwnSize) {
      EXPECT_EQ(now.right, suggested.right) << "the suggested size";
      EXPECT_EQ(now.bottom, suggested.bottom) << "the suggested size";
    }
    Win32WindowDriver::Pump();
  }

  Win32WindowDriver w;
  int systemDpi = 96;
};

TEST_F(WindowAtDensity, StartsScaledByTheScreensDensity) {
  std::printf("  system density %d dots per inch\n", systemDpi);
  ExpectLaidOutAt(systemDpi);
}

TEST_F(WindowAtDensity, CountBoxesFollowTheirFont) { ExpectCountBoxesFollowTheirFontAt(systemDpi); }

class DensityChange : public WindowAtDensity, public ::testing::WithParamInterface<int> {};

TEST_P(DensityChange, LaysTheWindowOutAsAStartThereWould) {
  const int dpi = GetParam();
  MoveToDensity(dpi, Suggested::kOldSize);
  ExpectLaidOutAt(dpi);
  win32_test::ExpectWindowIconsAt(w.Window(), dpi);
  ExpectCountBoxesFollowTheirFontAt(dpi);
  MoveToDensity(systemDpi, Suggested::kOwnSize);
  ExpectLaidOutAt(systemDpi);
  win32_test::ExpectWindowIconsAt(w.Window(), systemDpi);
}

INSTANTIATE_TEST_SUITE_P(To, DensityChange, ::testing::Values(96, 120, 144, 192),
                         [](const ::testing::TestParamInfo<int>& row) { return std::to_string(row.param); });

// Under wine the window manager answers each move and resize, and wine gives
// the window the size the answer names. On a loaded machine Openbox has
// answered the requests of a density change with the former density's size
// alone, and the window kept it. Here the system sets the former size after
// the change: the window takes its own size at its density again.
struct Change {
  int from, to;
};

void PrintTo(const Change& change, std::ostream* out) { *out << change.from << " to " << change.to; }

class NewsOfTheFormerSize : public WindowAtDensity, public ::testing::WithParamInterface<Change> {};

TEST_P(NewsOfTheFormerSize, LeavesTheWindowLaidOutForTheNewDensity) {
  const Change change = GetParam();
  MoveToDensity(change.from, Suggested::kOwnSize);
  ExpectLaidOutAt(change.from);
  RECT former;
  GetWindowRect(w.Window(), &former);
  MoveToDensity(change.to, Suggested::kOwnSize);
  SetWindowPos(w.Window(), nullptr, 0, 0, former.right - former.left, former.bottom - former.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  ExpectLaidOutAt(change.to);
}

INSTANTIATE_TEST_SUITE_P(Between, NewsOfTheFormerSize,
                         ::testing::Values(Change{96, 192}, Change{192, 96}, Change{120, 144},
                                           Change{144, 120}),
                         [](const ::testing::TestParamInfo<Change>& row) {
                           return std::to_string(row.param.from) + "To" + std::to_string(row.param.to);
                         });

}  // namespace
