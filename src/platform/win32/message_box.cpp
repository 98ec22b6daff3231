#include "platform/win32/message_box.hpp"

namespace platform::win32 {
namespace {

constexpr UINT kButtonMask = 0x0F;

thread_local HHOOK gHook = nullptr;
thread_local bool gYesNo = false;
thread_local WNDPROC gBoxProcedure = nullptr;

// A Yes/No box answers only by its two buttons.
LRESULT CALLBACK YesNoBoxProc(::HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
  const bool cancel = (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) ||
                      (message == WM_SYSCOMMAND && (wParam & 0xFFF0) == SC_CLOSE) || message == WM_CLOSE;
  if (cancel) return 0;
  return CallWindowProcW(gBoxProcedure, box, message, wParam, lParam);
}

// Renames the buttons of the box as it is activated, before it is painted.
LRESULT CALLBACK OnActivate(int code, WPARAM wParam, LPARAM lParam) {
  const HHOOK hook = gHook;
  if (code == HCBT_ACTIVATE) {
    const auto box = reinterpret_cast<::HWND>(wParam);
    wchar_t className[16] = {};
    GetClassNameW(box, className, 16);
    if (std::wstring(className) == L"#32770") {
      if (gYesNo) {
        SetDlgItemTextW(box, IDYES, L"はい(&Y)");
        SetDlgItemTextW(box, IDNO, L"いいえ(&N)");
        EnableMenuItem(GetSystemMenu(box, FALSE), SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
        gBoxProcedure = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(box, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(YesNoBoxProc)));
      }
      UnhookWindowsHookEx(gHook);
      gHook = nullptr;
    }
  }
  return CallNextHookEx(hook, code, wParam, lParam);
}

}  // namespace

int ShowMessageBox(::HWND owner, const std::wstring& text, const std::wstring& caption, UINT flags) {
  gYesNo = (flags & kButtonMask) == MB_YESNO;
  gHook = SetWindowsHookExW(WH_CBT, OnActivate, nullptr, GetCurrentThreadId());
  const int answer = MessageBoxW(owner, text.c_str(), caption.c_str(), flags);
  if (gHook) {
    UnhookWindowsHookEx(gHook);
    gHook = nullptr;
  }
  return answer;
}

}  // namespace platform::win32
