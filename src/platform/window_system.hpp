#pragma once

#include <string>

namespace platform {

// The environment variables that say which window system the program is
// started in; an unset variable reads as empty.
struct SessionEnvironment {
  std::string qtPlatform;      // QT_QPA_PLATFORM: the user's own choice
  std::string waylandDisplay;  // WAYLAND_DISPLAY
  std::string sessionType;     // XDG_SESSION_TYPE
  std::string display;         // DISPLAY: XWayland is there
};

// Whether to run through XWayland rather than on Wayland itself: always-on-top
// needs a window system that lets a program ask for it, and Wayland does not.
// Qt takes a session for Wayland by either variable, so both count here too;
// a platform the user chose is left alone.
bool PreferXWayland(const SessionEnvironment& environment);

}  // namespace platform
