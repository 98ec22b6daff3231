#include "platform/application.hpp"

#include "platform/announcement.hpp"

// What the application object does the same way over every toolkit: owning
// the windows, showing exceptions, guarding handlers.

namespace platform {
namespace {

// The message as the stop box shows it. The full stop is added by one byte
// comparison, not by a list of sentence marks: a last character that sorts
// at or below "." (the space and the control characters such as a line
// break, ! " # $ % & ' ( ) * + , - and the period itself) counts as an
// ending already, anything above it gets the period, "?" and ":" too, and
// so does every Japanese character, whose last byte sorts above "." in the
// Japanese code page as in UTF-8 ("作れません" shows as "作れません."). That
// is how the stop box has always finished its messages; a list of marks
// would change texts that people know.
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
  try {
    MessageBox(WithFullStop(exception.Message), title_, MB_OK | MB_ICONSTOP);
  } catch (const Exception&) {
    // The stop box is where failures are shown: when it cannot be shown
    // itself, nothing is left to show that with.
  }
}

// Never destroyed: windows must not be torn down while the program exits,
// after the window system is gone. Run() closes everything in order.
TApplication* const Application = new TApplication;

// A handler's exception is caught here, by the layer, as the window procedure
// catches it: what the layer can read of a standard exception, its
// what(), becomes the message. Start-up's own catch-all (start_up.hpp) is
// the program's code and keeps the program's rule instead: anything that is
// not an Exception shows as an empty one. So the same std::logic_error shows
// its text when a click throws it and an empty box when creation does.
void CallHandler(const std::function<void()>& handler) noexcept {
  AnnounceChangesOf([&handler] { CallGuarded(handler); });
}

void CallGuarded(const std::function<void()>& run) noexcept {
  try {
    run();
  } catch (const Exception& exception) {
    Application->ShowException(exception);
  } catch (const std::exception& exception) {
    Application->ShowException(Exception(exception.what()));
  } catch (...) {
    Application->ShowException(Exception(""));
  }
}

}  // namespace platform
