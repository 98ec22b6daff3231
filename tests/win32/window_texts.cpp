// Prints the client size of the running program's window and the class and
// text of each of its controls, one a line, in UTF-8, with " (hidden)" after
// a control that is not shown: what the smoke test reads back from the real
// vantrelo.exe.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

std::string Utf8(const std::wstring& text) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, out.data(), size, nullptr, nullptr);
  out.resize(static_cast<std::size_t>(size > 0 ? size - 1 : 0));
  return out;
}

// WM_GETTEXT, since GetWindowText does not ask a control of another process.
std::wstring TextOf(HWND window) {
  wchar_t buffer[256] = {};
  SendMessageW(window, WM_GETTEXT, 256, reinterpret_cast<LPARAM>(buffer));
  return buffer;
}

}  // namespace

int main() {
  const HWND window = FindWindowW(L"VantreloForm", nullptr);
  if (!window) {
    std::puts("no window");
    return 1;
  }
  RECT client;
  GetClientRect(window, &client);
  std::printf("client %ldx%ld\n", client.right, client.bottom);
  for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    wchar_t className[32] = {};
    GetClassNameW(child, className, 32);
    std::printf("%s %s%s\n", Utf8(className).c_str(), Utf8(TextOf(child)).c_str(),
                IsWindowVisible(child) ? "" : " (hidden)");
  }
  return 0;
}
