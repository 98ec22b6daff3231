/*
 * Decides from strings already read, without touching the environment itself, whether a Wayland
 * session goes through XWayland.
 */
#include "platform/window_system.hpp"

namespace platform {

bool PreferXWayland(const SessionEnvironment& environment) {
  const bool waylandSession = !environment.waylandDisplay.empty() || environment.sessionType == "wayland";
  return environment.qtPlatform.empty() && waylandSession && !environment.display.empty();
}

}  // namespace platform
