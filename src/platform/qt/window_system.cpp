/*
 * Decides from the environment whether a display can be used, and words the reason when none can.
 * The user's platform list is parsed first, the platforms it allows are turned into an X display
 * name and a Wayland socket path, and only those reach the probes. Apart from FromProcess, the
 * functions depend on their arguments alone and keep nothing between calls.
 */
#include "platform/qt/window_system.hpp"

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace platform::qt {
namespace {

// getenv gives null for an unset variable, and a std::string cannot be built from null. Unset and
// set-but-empty therefore look the same from here on.
std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

struct Candidates {
  bool x11 = false;
  bool wayland = false;
  bool other = false;  // a platform that needs no display server
};

// QT_QPA_PLATFORM is a ';'-separated list of "name:options" entries.
Candidates ChosenPlatforms(std::string_view list) {
  Candidates chosen;
  // A plain loop: clang 14 cannot compile libstdc++ 12's split view.
  for (std::size_t start = 0; start <= list.size();) {
    // After the last ';' find returns npos, and min cuts that to the list's end. For "xcb;wayland"
    // start goes 0, 4, 12, and 12 is past the size of 11, which ends the loop.
    const std::size_t end = std::min(list.find(';', start), list.size());
    const std::string_view name = list.substr(start, end - start);
    start = end + 1;
    const std::string_view bare = name.substr(0, name.find(':'));
    if (bare == "xcb") {
      chosen.x11 = true;
    } else if (bare.starts_with("wayland")) {
      // Matching by prefix also takes in variants such as wayland-egl.
      chosen.wayland = true;
    } else if (!bare.empty()) {
      chosen.other = true;
    }
  }
  return chosen;
}

bool WaylandSession(const WindowSystemEnvironment& environment) {
  return !environment.waylandDisplay.empty() || environment.sessionType == "wayland";
}

// The Wayland client library's own rule: a relative name lives in
// XDG_RUNTIME_DIR, and a Wayland session without a name uses wayland-0.
std::optional<std::string> WaylandSocket(const WindowSystemEnvironment& environment) {
  if (!WaylandSession(environment)) return std::nullopt;
  const std::string name = environment.waylandDisplay.empty() ? "wayland-0" : environment.waylandDisplay;
  if (name.starts_with('/')) return name;
  return environment.runtimeDir + "/" + name;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

WindowSystemEnvironment WindowSystemEnvironment::FromProcess() {
  return {Variable("QT_QPA_PLATFORM"), Variable("DISPLAY"), Variable("WAYLAND_DISPLAY"),
          Variable("XDG_SESSION_TYPE"), Variable("XDG_RUNTIME_DIR")};
}

bool PreferXWayland(const WindowSystemEnvironment& environment) {
  // XWayland is reached through DISPLAY, so without it there is nothing to prefer.
  return environment.qtPlatform.empty() && WaylandSession(environment) && !environment.x11Display.empty();
}

std::optional<std::string> MissingDisplay(const WindowSystemEnvironment& environment,
                                          const DisplayProbes& probes) {
  Candidates candidates{true, true, false};
  if (!environment.qtPlatform.empty()) candidates = ChosenPlatforms(environment.qtPlatform);
  // One such entry anywhere in the list is enough: "xcb;offscreen" returns here without a probe.
  if (candidates.other) return std::nullopt;

  std::optional<std::string> x11;
  if (candidates.x11 && !environment.x11Display.empty()) x11 = environment.x11Display;
  const std::optional<std::string> wayland = candidates.wayland ? WaylandSocket(environment) : std::nullopt;
  if (!x11 && !wayland) {
    if (candidates.x11 && candidates.wayland)
      return "no X display and no Wayland display: DISPLAY and WAYLAND_DISPLAY are unset";
    if (candidates.x11) return "no X display: DISPLAY is unset";
    return "no Wayland display: WAYLAND_DISPLAY is unset";
  }
  // X is probed first, and Wayland only when X is not a candidate or does not answer; one success
  // is enough.
  if ((x11 && probes.x11Reachable(*x11)) || (wayland && probes.waylandReachable(*wayland)))
    return std::nullopt;

  std::string reason;
  if (x11) reason = "the X display " + Quoted(*x11) + " cannot be reached";
  if (wayland) {
    reason += reason.empty() ? "the " : " and the ";
    // With WAYLAND_DISPLAY unset there is no name to quote, so the message shows the full path
    // that was tried.
    const std::string& named = environment.waylandDisplay.empty() ? *wayland : environment.waylandDisplay;
    reason += "Wayland display " + Quoted(named) + " cannot be reached";
  }
  return reason;
}

}  // namespace platform::qt
