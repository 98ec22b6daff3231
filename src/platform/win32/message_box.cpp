#include "platform/win32/message_box.hpp"

#include <algorithm>

#include "platform/win32/dpi.hpp"
#include "platform/win32/failure.hpp"
#include "platform/win32/fonts.hpp"
#include "platform/win32/native.hpp"

namespace platform::win32 {
namespace {

constexpr UINT kButtonMask = 0x0F;

thread_local HHOOK gHook = nullptr;
thread_local WNDPROC gBoxProcedure = nullptr;

int CaptionWidth(HWND button) {
  const std::wstring caption = WindowText(button);
  const HDC dc = GetDC(button);
  const HGDIOBJ previous =
      SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(button, WM_GETFONT, 0, 0)));
  RECT bounds{0, 0, 0, 0};
  DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &bounds, DT_CALCRECT | DT_SINGLELINE);
  SelectObject(dc, previous);
  ReleaseDC(button, dc);
  return bounds.right - bounds.left;
}

RECT BoundsInBox(HWND box, HWND control) {
  RECT bounds;
  GetWindowRect(control, &bounds);
  MapWindowPoints(nullptr, box, reinterpret_cast<POINT*>(&bounds), 2);
  return bounds;
}

// The system sized the two buttons for its own captions; where the new ones
// are wider, both buttons grow alike, the box with them where it must, and
// they stay centred with the gap between them. This runs inside the box's
// own procedure, through which nothing may be thrown: a measure or a move
// that fails leaves the system's own layout, whose buttons still answer.
void FitButtonsToCaptions(HWND box) {
  const HWND yes = GetDlgItem(box, IDYES);
  const HWND no = GetDlgItem(box, IDNO);
  if (!yes || !no) return;
  const RECT left = BoundsInBox(box, yes);
  const RECT right = BoundsInBox(box, no);
  const int margin = 2 * Scaled(box, 8);  // bevel, focus frame and a little air on each side
  const int needed = std::max(CaptionWidth(yes), CaptionWidth(no)) + margin;
  const int width = left.right - left.left;
  if (needed <= width) return;
  const int gap = right.left - left.right;
  const int row = 2 * needed + gap;
  RECT client;
  GetClientRect(box, &client);
  const int edge = left.left;  // the least room the system leaves beside the buttons
  if (row + 2 * edge > client.right) {
    RECT frame;
    GetWindowRect(box, &frame);
    const int grow = row + 2 * edge - client.right;
    SetWindowPos(box, nullptr, frame.left - grow / 2, frame.top, frame.right - frame.left + grow,
                 frame.bottom - frame.top, SWP_NOZORDER | SWP_NOACTIVATE);
    GetClientRect(box, &client);
  }
  const int start = (client.right - row) / 2;
  const int height = left.bottom - left.top;
  MoveWindow(yes, start, left.top, needed, height, TRUE);
  MoveWindow(no, start + needed + gap, right.top, needed, height, TRUE);
}

// A Yes/No box: once the system has laid it out, its buttons are renamed
// and refitted and its close box is greyed; it answers only by its two
// buttons. As in FitButtonsToCaptions, nothing may be thrown from here: a
// rename that fails leaves the system's captions.
LRESULT CALLBACK YesNoBoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    const LRESULT result = CallWindowProcW(gBoxProcedure, box, message, wParam, lParam);
    SetDlgItemTextW(box, IDYES, L"はい(&Y)");
    SetDlgItemTextW(box, IDNO, L"いいえ(&N)");
    FitButtonsToCaptions(box);
    EnableMenuItem(GetSystemMenu(box, FALSE), SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
    return result;
  }
  const bool cancel = (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) ||
                      (message == WM_SYSCOMMAND && (wParam & 0xFFF0) == SC_CLOSE) || message == WM_CLOSE;
  if (cancel) return 0;
  return CallWindowProcW(gBoxProcedure, box, message, wParam, lParam);
}

// Takes over the window procedure of the box as it is created, before the
// system lays it out (which may activate it halfway).
LRESULT CALLBACK OnCreate(int code, WPARAM wParam, LPARAM lParam) {
  const HHOOK hook = gHook;
  if (code == HCBT_CREATEWND) {
    const auto box = reinterpret_cast<HWND>(wParam);
    wchar_t className[16] = {};
    GetClassNameW(box, className, 16);
    if (std::wstring(className) == L"#32770") {
      // Should this fail, the box stays the system's own, with the system's
      // captions: nothing can be thrown through the system's call back.
      gBoxProcedure = reinterpret_cast<WNDPROC>(
          SetWindowLongPtrW(box, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(YesNoBoxProc)));
      UnhookWindowsHookEx(gHook);
      gHook = nullptr;
    }
  }
  return CallNextHookEx(hook, code, wParam, lParam);
}

}  // namespace

int ShowMessageBox(const TForm* owner, const String& text, const String& caption, UINT flags) {
  // Only the Yes/No box is taken over as it is created; any other is the system's own.
  if ((flags & kButtonMask) == MB_YESNO)
    gHook = Checked(SetWindowsHookExW(WH_CBT, OnCreate, nullptr, GetCurrentThreadId()), "ask the question",
                    "SetWindowsHookExW");
  const int answer =
      MessageBoxW(owner ? WindowOf(owner) : nullptr, Wide(text).c_str(), Wide(caption).c_str(), flags);
  if (gHook) {
    UnhookWindowsHookEx(gHook);
    gHook = nullptr;
  }
  return Checked(answer, "show a message box", "MessageBoxW");
}

}  // namespace platform::win32
