#include "platform/win32/window_icon.hpp"

#include "platform/win32/dpi.hpp"
#include "platform/win32/failure.hpp"

namespace platform::win32 {
namespace {

constexpr wchar_t kIconResource[] = L"MAINICON";

// A system metric at a density. Before Windows 10 1607, which lacks the
// function, the metrics are the system density's, and the program must
// start there too.
int MetricAt(int metric, int dotsPerInch) {
  using GetSystemMetricsForDpiFunction = int(WINAPI*)(int, UINT);
  static const auto getSystemMetricsForDpi = [] {
    const HMODULE user32 = GetModuleHandleW(L"user32.dll");
    return user32 ? reinterpret_cast<GetSystemMetricsForDpiFunction>(
                        reinterpret_cast<void*>(GetProcAddress(user32, "GetSystemMetricsForDpi")))
                  : nullptr;
  }();
  if (getSystemMetricsForDpi) return getSystemMetricsForDpi(metric, static_cast<UINT>(dotsPerInch));
  return MulDiv(GetSystemMetrics(metric), dotsPerInch, ScreenDotsPerInch(nullptr));
}

void SetIcon(HWND window, WPARAM which, int size) {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  if (!FindResourceW(instance, kIconResource, RT_GROUP_ICON)) return;
  // An icon of its own rather than a shared one (LR_SHARED), which is
  // meant for the system's standard sizes and is never destroyed.
  const auto icon =
      static_cast<HICON>(Checked(LoadImageW(instance, kIconResource, IMAGE_ICON, size, size, LR_DEFAULTCOLOR),
                                 "load the window's icon", "LoadImageW"));
  const auto replaced =
      reinterpret_cast<HICON>(SendMessageW(window, WM_SETICON, which, reinterpret_cast<LPARAM>(icon)));
  if (replaced) DestroyIcon(replaced);
}

}  // namespace

void SetWindowIcons(HWND window, int dotsPerInch) {
  SetIcon(window, ICON_SMALL, MetricAt(SM_CXSMICON, dotsPerInch));
  SetIcon(window, ICON_BIG, MetricAt(SM_CXICON, dotsPerInch));
}

void DestroyWindowIcons(HWND window) {
  for (const int which : {ICON_SMALL, ICON_BIG})
    if (const auto icon =
            reinterpret_cast<HICON>(SendMessageW(window, WM_SETICON, static_cast<WPARAM>(which), 0)))
      DestroyIcon(icon);
}

}  // namespace platform::win32
