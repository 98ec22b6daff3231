// Asking the window systems themselves whether a display answers, before Qt
// starts and would abort on a display it cannot open.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/qt/window_system.hpp"

namespace platform::qt {

DisplayProbes SystemDisplayProbes() {
  return {
      [](const std::string& display) {
        xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
        const bool reached = xcb_connection_has_error(connection) == 0;
        xcb_disconnect(connection);
        return reached;
      },
      [](const std::string& socketPath) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The path must fit with its terminating zero: on Linux, where sun_path holds 108 bytes,
        // 107 characters pass and 108 count as unreachable.
        if (socketPath.size() >= sizeof address.sun_path) return false;
        std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0) return false;
        // A socket file can outlive the compositor that made it; connecting then fails, where a
        // look for the file would still find it.
        const bool reached = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        ::close(fd);
        return reached;
      },
  };
}

void ExitUnlessDisplayReachable(const char* programName) {
  const std::optional<std::string> missing =
      MissingDisplay(WindowSystemEnvironment::FromProcess(), SystemDisplayProbes());
  if (!missing) return;
  std::fprintf(stderr, "%s: cannot show its window: %s\n", programName, missing->c_str());
  // std::exit does not unwind the stack, so destructors of locals in the callers do not run; on
  // return, a display has answered or none is needed.
  std::exit(kNoDisplayExitCode);
}

}  // namespace platform::qt
