#include "platform/win32/session.hpp"

#include "platform/win32/failure.hpp"
#include "platform/win32/native.hpp"

// After windows.h, which it needs first.
#include <commctrl.h>

namespace platform::win32 {

void SetUpControls() {
  INITCOMMONCONTROLSEX classes{};
  classes.dwSize = sizeof classes;
  classes.dwICC = ICC_STANDARD_CLASSES;
  Checked(InitCommonControlsEx(&classes), "set up the system's controls", "InitCommonControlsEx");
}

void RunMessageLoop() {
  MSG message;
  // GetMessageW returns 0 for the quit message and -1 when it fails; both end the loop.
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

}  // namespace platform::win32
