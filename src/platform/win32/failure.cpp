#include "platform/win32/failure.hpp"

#include "platform/exception.hpp"
#include "platform/win32/native.hpp"

#include <cwctype>

namespace platform::win32 {
namespace {

// The system's sentence for an error code, without its closing period and
// line break; empty when it has none.
std::string SystemText(DWORD error) {
  wchar_t text[512] = {};
  const DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                      error, 0, text, sizeof text / sizeof text[0], nullptr);
  std::wstring sentence(text, length);
  while (!sentence.empty() && (sentence.back() == L'.' || std::iswspace(sentence.back())))
    sentence.pop_back();
  // Converted here without FromWide, whose own failure would come back here.
  char utf8[2048] = {};
  const int size = WideCharToMultiByte(CP_UTF8, 0, sentence.data(), static_cast<int>(sentence.size()), utf8,
                                       sizeof utf8, nullptr, nullptr);
  return std::string(utf8, static_cast<std::size_t>(size > 0 ? size : 0));
}

}  // namespace

void ThrowSystemFailure(const std::string& doing, const char* call) {
  const DWORD error = GetLastError();
  std::string message = "Cannot " + doing + ": " + call + " failed";
  if (error != 0) {
    message += " (error " + std::to_string(error);
    if (const std::string text = SystemText(error); !text.empty()) message += ": " + text;
    message += ")";
  }
  throw Exception(message);
}

}  // namespace platform::win32
