#pragma once

#include <exception>
#include <string>

#include "platform/string.hpp"

namespace platform {

// The exception that the application shows to the user when it escapes an
// event handler or the start-up.
class Exception : public std::exception {
 public:
  explicit Exception(String message) : Message(std::move(message)) {}
  const char* what() const noexcept override { return Message.Utf8().c_str(); }
  String Message;
};

// Thrown to leave a handler silently: the application shows nothing.
class EAbort : public Exception {
 public:
  EAbort() : Exception("") {}
};

}  // namespace platform
