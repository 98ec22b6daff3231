// Which display the program looks for before Qt starts, and what it says when
// there is none: a pure function of the environment and two probes.

#include "platform/qt/display_check.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "table_rows.hpp"

namespace {

using platform::qt::DisplayEnvironment;
using platform::qt::DisplayProbes;
using platform::qt::MissingDisplay;

// One row sets up an environment and the displays that answer, then gives both the message and the
// probing expected. A variable left out of the initialiser counts as unset.
struct Case {
  const char* name;
  DisplayEnvironment environment;
  // Kept apart from the environment, so a row can offer a display that must not be asked for:
  // XcbChosenOnWayland has a Wayland socket that answers, yet expects no probe and a message about
  // DISPLAY.
  std::set<std::string> reachable;  // displays and sockets that answer
  // No value means that nothing is missing. A text is compared whole, so any rewording of a
  // message has to be repeated here.
  std::optional<std::string> missing;
  std::vector<std::string> probed;  // in order
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case. A
// failure then shows the row's name instead of the raw bytes of the struct.
void PrintTo(const Case& row, std::ostream* out) { *out << row.name; }

// Defined above kCases because the rows are built from it, and objects in one file are initialised
// in the order of their definitions.
const std::string kRuntime = "/run/user/1000";

// In FallbackListReachesX11 both displays are set, but ":0" answers first and the socket is not
// probed. In XWaylandDownWaylandUp ":1" fails, so the socket is tried next.
const Case kCases[] = {
    {"NothingSet", {}, {}, "no X display and no Wayland display: DISPLAY and WAYLAND_DISPLAY are unset", {}},
    {"X11Reachable", {.x11Display = ":0"}, {":0"}, std::nullopt, {":0"}},
    {"X11Unreachable", {.x11Display = ":7"}, {}, "the X display \":7\" cannot be reached", {":7"}},
    {"WaylandInRuntimeDir",
     {.waylandDisplay = "wayland-1", .runtimeDir = kRuntime},
     {kRuntime + "/wayland-1"},
     std::nullopt,
     {kRuntime + "/wayland-1"}},
    {"WaylandAbsoluteSocket",
     {.waylandDisplay = "/tmp/w", .runtimeDir = kRuntime},
     {"/tmp/w"},
     std::nullopt,
     {"/tmp/w"}},
    {"WaylandSessionWithoutName",
     {.sessionType = "wayland", .runtimeDir = kRuntime},
     {kRuntime + "/wayland-0"},
     std::nullopt,
     {kRuntime + "/wayland-0"}},
    {"X11SessionIsNoWaylandHint",
     {.sessionType = "x11"},
     {},
     "no X display and no Wayland display: DISPLAY and WAYLAND_DISPLAY are unset",
     {}},
    {"XWaylandDownWaylandUp",
     {.x11Display = ":1", .waylandDisplay = "wayland-0", .runtimeDir = kRuntime},
     {kRuntime + "/wayland-0"},
     std::nullopt,
     {":1", kRuntime + "/wayland-0"}},
    {"BothUnreachable",
     {.x11Display = ":1", .waylandDisplay = "wayland-0", .runtimeDir = kRuntime},
     {},
     "the X display \":1\" cannot be reached and the Wayland display \"wayland-0\" cannot be reached",
     {":1", kRuntime + "/wayland-0"}},
    {"OffscreenNeedsNoDisplay", {.qtPlatform = "offscreen"}, {}, std::nullopt, {}},
    {"VncWithOptionsNeedsNoDisplay", {.qtPlatform = "vnc:size=800x600"}, {}, std::nullopt, {}},
    {"XcbChosenOnWayland",
     {.qtPlatform = "xcb", .waylandDisplay = "wayland-0", .runtimeDir = kRuntime},
     {kRuntime + "/wayland-0"},
     "no X display: DISPLAY is unset",
     {}},
    {"WaylandChosenOnX11",
     {.qtPlatform = "wayland", .x11Display = ":0"},
     {":0"},
     "no Wayland display: WAYLAND_DISPLAY is unset",
     {}},
    {"XcbWithOptions", {.qtPlatform = "xcb:nomitshm", .x11Display = ":0"}, {":0"}, std::nullopt, {":0"}},
    {"FallbackListReachesX11",
     {.qtPlatform = "wayland;xcb", .x11Display = ":0", .waylandDisplay = "wayland-0", .runtimeDir = kRuntime},
     {":0"},
     std::nullopt,
     {":0"}},
};

class MissingDisplayTest : public ::testing::TestWithParam<Case> {};

TEST_P(MissingDisplayTest, SaysWhatIsMissing) {
  const Case& row = GetParam();
  std::vector<std::string> probed;
  // Notes the display before answering, so failed probes are listed too. Both probes are this one
  // lambda and capture the same vector by reference, which keeps X and Wayland requests in a
  // single sequence.
  const auto probe = [&](const std::string& display) {
    probed.push_back(display);
    return row.reachable.contains(display);
  };
  EXPECT_EQ(MissingDisplay(row.environment, DisplayProbes{probe, probe}), row.missing);
  // Must follow the call above, which fills the list. An extra, absent or reordered probe fails
  // the row even when the message is right.
  EXPECT_EQ(probed, row.probed);
}

INSTANTIATE_TEST_SUITE_P(DisplayCheck, MissingDisplayTest, ::testing::ValuesIn(kCases), RowName());

}  // namespace
