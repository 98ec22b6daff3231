// Which window system the program starts on, and what it says when there is
// none: plain functions of the environment and two probes.

#include "platform/qt/window_system.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "table_rows.hpp"

namespace {

using platform::qt::DisplayProbes;
using platform::qt::MissingDisplay;
using platform::qt::PreferXWayland;
using platform::qt::WindowSystemEnvironment;

// Which sessions run the program through XWayland: a Wayland session is known
// by either of its variables.
struct Session {
  // Becomes part of the test's name, so it must be unique in its table and hold only letters,
  // digits or underscores, as GoogleTest demands.
  const char* name;
  // Variables not named in a row count as unset. Those named must follow the order of the members'
  // declaration, a rule of designated initialisers.
  WindowSystemEnvironment environment;
  bool xwayland;
};

// Three things must hold together: a sign of Wayland, a DISPLAY to connect to, and no platform
// chosen by the user. WaylandWithoutXWayland fails on the second alone, and PlatformChosenWayland
// on the third alone.
const Session kSessions[] = {
    {"WaylandDisplay", {.x11Display = ":0", .waylandDisplay = "wayland-0"}, true},
    {"SessionTypeOnly", {.x11Display = ":0", .sessionType = "wayland"}, true},
    {"Both", {.x11Display = ":0", .waylandDisplay = "wayland-0", .sessionType = "wayland"}, true},
    {"WaylandWithoutXWayland", {.waylandDisplay = "wayland-0", .sessionType = "wayland"}, false},
    {"PlatformChosenWayland",
     {.qtPlatform = "wayland", .x11Display = ":0", .waylandDisplay = "wayland-0", .sessionType = "wayland"},
     false},
    {"PlatformChosenOffscreen",
     {.qtPlatform = "offscreen", .x11Display = ":0", .sessionType = "wayland"},
     false},
    {"X11Session", {.x11Display = ":0", .sessionType = "x11"}, false},
    {"TextConsole", {.sessionType = "tty"}, false},
    {"NothingSet", {}, false},
};

class XWaylandChoice : public ::testing::TestWithParam<Session> {};

// The choice takes no probes, so a DISPLAY that is set is enough here; whether it answers is a
// matter for MissingDisplay, tested below.
TEST_P(XWaylandChoice, OnlyForAWaylandSessionWithoutAChosenPlatform) {
  EXPECT_EQ(PreferXWayland(GetParam().environment), GetParam().xwayland);
}

INSTANTIATE_TEST_SUITE_P(WindowSystem, XWaylandChoice, ::testing::ValuesIn(kSessions), RowName());

// What the program looks for before Qt starts, and the words it prints when
// nothing answers.
struct Display {
  const char* name;
  WindowSystemEnvironment environment;
  // What would answer if asked, whether or not the environment names it. WaylandChosenOnX11 lists
  // ":0" here but expects it to be left alone, since the chosen platform could not use it.
  std::set<std::string> reachable;  // displays and sockets that answer
  // Empty when the program can start; otherwise the exact words expected.
  std::optional<std::string> missing;
  // An empty list is a demand too: with offscreen or vnc chosen, no display may be touched.
  std::vector<std::string> probed;  // in order
};

// The rows below join socket names to this while they are being initialised, so it has to be
// defined before them.
const std::string kRuntime = "/run/user/1000";

// A Wayland name is joined to the runtime directory, so "wayland-1" is probed as
// "/run/user/1000/wayland-1", while "/tmp/w" is absolute and used as it is. With only the session
// type to go by, the name tried is "wayland-0". Options after a colon do not hide the platform:
// "xcb:nomitshm" still looks for X.
const Display kDisplays[] = {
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

class DisplayCheck : public ::testing::TestWithParam<Display> {};

TEST_P(DisplayCheck, SaysWhatIsMissing) {
  const Display& row = GetParam();
  std::vector<std::string> probed;
  // Stands in for real connections, so the result does not depend on the machine that runs the
  // tests.
  const auto probe = [&](const std::string& display) {
    // Comes before the answer so that displays that fail are recorded as well, as BothUnreachable
    // requires.
    probed.push_back(display);
    return row.reachable.contains(display);
  };
  // One probe serves for both window systems; an X display such as ":1" and a socket path remain
  // distinct in the shared list.
  EXPECT_EQ(MissingDisplay(row.environment, DisplayProbes{probe, probe}), row.missing);
  // Checked even if the message was wrong, since EXPECT_EQ does not end the test; a failure then
  // shows which displays were tried.
  EXPECT_EQ(probed, row.probed);
}

INSTANTIATE_TEST_SUITE_P(WindowSystem, DisplayCheck, ::testing::ValuesIn(kDisplays), RowName());

}  // namespace
