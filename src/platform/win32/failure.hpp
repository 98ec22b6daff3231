#pragma once

#include <string>

namespace platform::win32 {

// A system call that failed, thrown as the layer's Exception: what was being
// done, the call, and the system's own words for its last error. A failure
// while the window is being made reaches start-up's exception display so.
[[noreturn]] void ThrowSystemFailure(const std::string& doing, const char* call);

// Passes a call's result on, or throws as above when it is the failure value
// that most window calls share: FALSE, a null handle, no atom.
template <class Result>
Result Checked(Result result, const std::string& doing, const char* call) {
  if (!result) ThrowSystemFailure(doing, call);
  return result;
}

}  // namespace platform::win32
