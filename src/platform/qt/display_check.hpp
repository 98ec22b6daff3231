#pragma once

// Whether the program has a screen to open its window on. Without one Qt
// aborts with advice about reinstalling; the program says instead, in one
// line, which display it looked for, and ends with an exit code of its own.

#include <functional>
#include <optional>
#include <string>

namespace platform::qt {

// The environment variables that name a display; nullopt where unset.
struct DisplayEnvironment {
  std::optional<std::string> qtPlatform = std::nullopt;      // QT_QPA_PLATFORM
  std::optional<std::string> x11Display = std::nullopt;      // DISPLAY
  std::optional<std::string> waylandDisplay = std::nullopt;  // WAYLAND_DISPLAY
  std::optional<std::string> sessionType = std::nullopt;     // XDG_SESSION_TYPE
  std::optional<std::string> runtimeDir = std::nullopt;      // XDG_RUNTIME_DIR

  static DisplayEnvironment FromProcess();
};

struct DisplayProbes {
  std::function<bool(const std::string& display)> x11Reachable;
  std::function<bool(const std::string& socketPath)> waylandReachable;
};

// What is missing, in words, or nullopt when a display can be reached or the
// chosen Qt platform needs none (offscreen, VNC, a frame buffer).
std::optional<std::string> MissingDisplay(const DisplayEnvironment& environment, const DisplayProbes& probes);

// The probes against the real window systems.
DisplayProbes SystemDisplayProbes();

// Exits with this code, after one line on standard error, when there is no display.
inline constexpr int kNoDisplayExitCode = 69;  // EX_UNAVAILABLE
void ExitUnlessDisplayReachable(const char* programName);

}  // namespace platform::qt
