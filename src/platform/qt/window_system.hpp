#pragma once

// Which window system the program starts on, decided from the environment
// before Qt starts. Plain functions of the variables (and of two probes), so
// every case can be tested without a screen.

#include <functional>
#include <optional>
#include <string>

namespace platform::qt {

// The environment variables that name a window system; empty where unset.
struct WindowSystemEnvironment {
  std::string qtPlatform = {};      // QT_QPA_PLATFORM: the user's own choice
  std::string x11Display = {};      // DISPLAY (also XWayland's)
  std::string waylandDisplay = {};  // WAYLAND_DISPLAY
  std::string sessionType = {};     // XDG_SESSION_TYPE
  std::string runtimeDir = {};      // XDG_RUNTIME_DIR, where Wayland sockets live

  static WindowSystemEnvironment FromProcess();
};

// Whether to run through XWayland rather than on Wayland itself: always-on-top
// needs a window system that lets a program ask for it, and Wayland does not.
// Qt takes a session for Wayland by either variable, so both count here too;
// a platform the user chose is left alone.
bool PreferXWayland(const WindowSystemEnvironment& environment);

struct DisplayProbes {
  std::function<bool(const std::string& display)> x11Reachable;
  std::function<bool(const std::string& socketPath)> waylandReachable;
};

// What is missing, in words, or nullopt when a display can be reached or the
// chosen Qt platform needs none (offscreen, VNC, a frame buffer). Without a
// display Qt aborts with advice about reinstalling; the program says this
// instead.
std::optional<std::string> MissingDisplay(const WindowSystemEnvironment& environment,
                                          const DisplayProbes& probes);

// The probes against the real window systems.
DisplayProbes SystemDisplayProbes();

// Exits with this code, after one line on standard error, when there is no display.
inline constexpr int kNoDisplayExitCode = 69;  // EX_UNAVAILABLE
void ExitUnlessDisplayReachable(const char* programName);

// Held while Qt's application object is made: a window-system plugin that
// cannot start (one named in QT_QPA_PLATFORM that is not installed, or one
// whose library fails to load) ends the program the same way, one line and
// kNoDisplayExitCode, instead of Qt's abort. Any other failure ends it as Qt
// would, and every message but Qt's about the platform plugin goes on at once.
class WindowSystemStartGuard {
 public:
  explicit WindowSystemStartGuard(const char* programName);
  ~WindowSystemStartGuard();
  WindowSystemStartGuard(const WindowSystemStartGuard&) = delete;
  WindowSystemStartGuard& operator=(const WindowSystemStartGuard&) = delete;
};

}  // namespace platform::qt
