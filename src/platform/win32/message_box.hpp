#pragma once

#include "platform/win32/native.hpp"

namespace platform::win32 {

// The system's message box, owned by the given window (disabled while the
// box is open), with the flags passed on unchanged. A Yes/No box shows
// "はい(&Y)" and "いいえ(&N)" whatever the system's language, and as the
// system's own it has no Cancel: Escape and its close box do nothing.
int ShowMessageBox(::HWND owner, const std::wstring& text, const std::wstring& caption, UINT flags);

}  // namespace platform::win32
