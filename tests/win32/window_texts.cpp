// Prints the client size of the running program's window, whether its
// executable carries its icon group MAINICON, whether the window is the
// foreground one and which of its controls has the focus (what a key pressed
// now would reach), and the class and text of each of its controls, one a line, in
// UTF-8, with " (hidden)" after a control that is not shown: what the smoke test reads back from the real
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

// A control as "class text".
std::string Describe(HWND control) {
  wchar_t className[32] = {};
  GetClassNameW(control, className, 32);
  return Utf8(className) + " " + Utf8(TextOf(control));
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
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  const HANDLE handle = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process);
  wchar_t path[MAX_PATH] = {};
  DWORD length = MAX_PATH;
  const bool named = handle && QueryFullProcessImageNameW(handle, 0, path, &length);
  if (handle) CloseHandle(handle);
  const HMODULE image = named ? LoadLibraryExW(path, nullptr, LOAD_LIBRARY_AS_DATAFILE) : nullptr;
  std::printf("icon %s\n",
              image && FindResourceW(image, L"MAINICON", MAKEINTRESOURCEW(14)) ? "MAINICON" : "none");
  if (image) FreeLibrary(image);
  std::printf("foreground %s\n", GetForegroundWindow() == window ? "yes" : "no");
  GUITHREADINFO thread{};
  thread.cbSize = sizeof thread;
  const bool focused = GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &thread) &&
                       thread.hwndFocus && GetParent(thread.hwndFocus) == window;
  std::printf("focus %s\n", focused ? Describe(thread.hwndFocus).c_str() : "none");
  for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    std::printf("%s%s\n", Describe(child).c_str(), IsWindowVisible(child) ? "" : " (hidden)");
  return 0;
}
