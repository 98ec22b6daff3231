#pragma once

#include "platform/string.hpp"
#include "platform/types.hpp"

namespace platform {
class TForm;
}

namespace platform::win32 {

// The system's message box, owned by the given window (disabled while the
// box is open; nullptr: no window), with the flags passed on unchanged. A
// Yes/No box shows "はい(&Y)" and "いいえ(&N)" whatever the system's
// language, and as the system's own it has no Cancel: Escape and its close
// box do nothing.
int ShowMessageBox(const TForm* owner, const String& text, const String& caption, UINT flags);

}  // namespace platform::win32
