#include "platform/application.hpp"

// What the application object does the same way over every toolkit: owning
// the windows, showing exceptions, guarding handlers.

namespace platform {
namespace {

// The message as the stop box shows it: a sentence gets its full stop.
String WithFullStop(const String& message) {
  const std::string& text = message.Utf8();
  if (text.empty() || static_cast<unsigned char>(text.back()) <= '.') return message;
  return String(text + ".");
}

}  // namespace

void TApplication::Adopt(std::unique_ptr<TForm> form) { forms_.push_back(std::move(form)); }

void TApplication::DestroyForms() {
  while (!forms_.empty()) {
    forms_.back()->BeforeDestruction();
    forms_.pop_back();
  }
}

void TApplication::ShowException(const Exception& exception) {
  if (dynamic_cast<const EAbort*>(&exception)) return;
  MessageBox(WithFullStop(exception.Message), title_, MB_OK | MB_ICONSTOP);
}

// Never destroyed: windows must not be torn down while the program exits,
// after the window system is gone. Run() closes everything in order.
TApplication* const Application = new TApplication;

void CallHandler(const std::function<void()>& handler) noexcept {
  try {
    handler();
  } catch (const Exception& exception) {
    Application->ShowException(exception);
  } catch (const std::exception& exception) {
    Application->ShowException(Exception(exception.what()));
  } catch (...) {
    Application->ShowException(Exception(""));
  }
}

}  // namespace platform
