/*
 * Carries text and colours between the layer and the system: UTF-8 strings to and from UTF-16, a
 * window's text, and a TColor as a COLORREF or brush. The conversions throw through Checked when
 * the system refuses, while BrushOf hands back nullptr.
 */
#include "platform/win32/native.hpp"

#include <map>

#include "platform/win32/failure.hpp"

namespace platform::win32 {

std::wstring Wide(const String& text) {
  const std::string& utf8 = text.Utf8();
  // The system's conversion reports a length of 0 as a failure, so empty text must not reach it.
  if (utf8.empty()) return {};
  // The first call only measures. With the length given no terminator is counted: "はい" is 6 bytes
  // and gives a size of 2.
  const int size =
      Checked(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0),
              "convert a text for the system", "MultiByteToWideChar");
  std::wstring wide(static_cast<std::size_t>(size), L'\0');
  Checked(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), size),
          "convert a text for the system", "MultiByteToWideChar");
  return wide;
}

String FromWide(const std::wstring& text) {
  if (text.empty()) return {};
  const int size = Checked(WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                               nullptr, 0, nullptr, nullptr),
                           "convert a text from the system", "WideCharToMultiByte");
  std::string utf8(static_cast<std::size_t>(size), '\0');
  Checked(WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(), size,
                              nullptr, nullptr),
          "convert a text from the system", "WideCharToMultiByte");
  return String(std::move(utf8));
}

std::wstring WindowText(HWND window) {
  // One more unit for the terminator that GetWindowTextW writes; the resize then cuts the text to
  // the units really copied.
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

COLORREF ColorRefOf(TColor color) {
  switch (color) {
    case clWindow: return GetSysColor(COLOR_WINDOW);
    case clWindowText: return GetSysColor(COLOR_WINDOWTEXT);
    case clBtnFace: return GetSysColor(COLOR_BTNFACE);
    // Keeps the three colour bytes, so 0x02123456 becomes 0x123456.
    default: return static_cast<COLORREF>(color) & 0xFFFFFFu;
  }
}

HBRUSH BrushOf(TColor color) {
  // The system owns these two brushes, so they stay out of the map.
  switch (color) {
    case clWindow: return GetSysColorBrush(COLOR_WINDOW);
    case clBtnFace: return GetSysColorBrush(COLOR_BTNFACE);
    default: break;
  }
  static std::map<COLORREF, HBRUSH> brushes;
  const COLORREF rgb = ColorRefOf(color);
  // A new colour starts as a null entry; if creating its brush fails it stays null, and the next
  // call tries again.
  HBRUSH& brush = brushes[rgb];
  if (!brush) brush = CreateSolidBrush(rgb);
  return brush;
}

}  // namespace platform::win32
