/*
 * Works out, before Qt is started, whether a display it could use answers, and otherwise ends the
 * process with a one-line reason. The environment is read into a plain struct; from it
 * MissingDisplay derives which window systems are candidates and where each would be, then asks
 * the probes passed to it. That decision itself touches neither the environment nor a socket, so
 * it can run on made-up values and probes.
 */
#include "platform/qt/display_check.hpp"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ranges>
#include <string_view>

namespace platform::qt {
namespace {

// An empty variable counts as unset, so DISPLAY="" is reported as missing and is not probed.
std::optional<std::string> Variable(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

struct Candidates {
  bool x11 = false;
  bool wayland = false;
  bool other = false;  // a platform that needs no display server
};

// QT_QPA_PLATFORM is a ';'-separated list of "name:options" entries.
Candidates ChosenPlatforms(std::string_view list) {
  Candidates chosen;
  for (const auto entry : std::views::split(list, ';')) {
    const std::string_view name(entry.begin(), entry.end());
    // With no colon, find gives npos and substr keeps the whole entry; "offscreen:x;xcb" sets both
    // other and x11.
    const std::string_view bare = name.substr(0, name.find(':'));
    if (bare == "xcb") {
      chosen.x11 = true;
    } else if (bare.starts_with("wayland")) {
      chosen.wayland = true;
    } else if (!bare.empty()) {
      chosen.other = true;
    }
  }
  return chosen;
}

// The Wayland client library's own rule: a relative name lives in
// XDG_RUNTIME_DIR, and a Wayland session without a name uses wayland-0.
std::optional<std::string> WaylandSocket(const DisplayEnvironment& environment) {
  const bool waylandSession = environment.sessionType == "wayland";
  if (!environment.waylandDisplay && !waylandSession) return std::nullopt;
  const std::string name = environment.waylandDisplay.value_or("wayland-0");
  if (name.starts_with('/')) return name;
  return environment.runtimeDir.value_or("") + "/" + name;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

DisplayEnvironment DisplayEnvironment::FromProcess() {
  return {Variable("QT_QPA_PLATFORM"), Variable("DISPLAY"), Variable("WAYLAND_DISPLAY"),
          Variable("XDG_SESSION_TYPE"), Variable("XDG_RUNTIME_DIR")};
}

std::optional<std::string> MissingDisplay(const DisplayEnvironment& environment, const DisplayProbes& probes) {
  // Without a chosen platform both window systems are candidates, and either one will do.
  Candidates candidates{true, true, false};
  if (environment.qtPlatform) candidates = ChosenPlatforms(*environment.qtPlatform);
  // One entry that needs no server settles it, even beside xcb in the list, and nothing is probed.
  if (candidates.other) return std::nullopt;

  const std::optional<std::string> x11 = candidates.x11 ? environment.x11Display : std::nullopt;
  const std::optional<std::string> wayland = candidates.wayland ? WaylandSocket(environment) : std::nullopt;
  if (!x11 && !wayland) {
    if (candidates.x11 && candidates.wayland) return "no X display and no Wayland display: DISPLAY and WAYLAND_DISPLAY are unset";
    if (candidates.x11) return "no X display: DISPLAY is unset";
    return "no Wayland display: WAYLAND_DISPLAY is unset";
  }
  // One answer is enough, and X is asked first: the Wayland socket is tried only when there is no
  // X display to ask or it fails.
  if ((x11 && probes.x11Reachable(*x11)) || (wayland && probes.waylandReachable(*wayland))) return std::nullopt;

  std::string reason;
  if (x11) reason = "the X display " + Quoted(*x11) + " cannot be reached";
  if (wayland) {
    reason += reason.empty() ? "the " : " and the ";
    // Quotes the name as the environment gives it, such as wayland-1, and the full socket path
    // only when the session type alone led to it.
    reason += "Wayland display " + Quoted(environment.waylandDisplay.value_or(*wayland)) + " cannot be reached";
  }
  return reason;
}

DisplayProbes SystemDisplayProbes() {
  return {
      [](const std::string& display) {
        // xcb_connect returns a connection object even on failure, never null, so the error is
        // read from it and it is disconnected either way.
        xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
        const bool reached = xcb_connection_has_error(connection) == 0;
        xcb_disconnect(connection);
        return reached;
      },
      [](const std::string& socketPath) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (socketPath.size() >= sizeof address.sun_path) return false;
        std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0) return false;
        const bool reached = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        ::close(fd);
        return reached;
      },
  };
}

void ExitUnlessDisplayReachable(const char* programName) {
  const std::optional<std::string> missing = MissingDisplay(DisplayEnvironment::FromProcess(), SystemDisplayProbes());
  if (!missing) return;
  std::fprintf(stderr, "%s: cannot show its window: %s\n", programName, missing->c_str());
  std::exit(kNoDisplayExitCode);
}

}  // namespace platform::qt
