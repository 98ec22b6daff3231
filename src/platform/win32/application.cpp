#include "platform/application.hpp"

#include "platform/win32/message_box.hpp"
#include "platform/win32/native.hpp"

namespace platform {
namespace {

// The message as the stop box shows it: a sentence gets its full stop.
String WithFullStop(const String& message) {
  const std::string& text = message.Utf8();
  if (text.empty() || static_cast<unsigned char>(text.back()) <= '.') return message;
  return String(text + ".");
}

}  // namespace

TApplication::TApplication()
    : Title([this] { return title_; }, [this](const String& title) { title_ = title; }) {}

TApplication::~TApplication() = default;

// The system's controls need no set-up; the window class is registered with the first window.
void TApplication::Initialize() {}

void TApplication::Adopt(std::unique_ptr<TForm> form) { forms_.push_back(std::move(form)); }

void TApplication::Run() {
  if (TForm* main = MainForm()) {
    main->Show();
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
  DestroyForms();
}

void TApplication::DestroyForms() {
  while (!forms_.empty()) {
    forms_.back()->BeforeDestruction();
    forms_.pop_back();
  }
}

int TApplication::MessageBox(const String& text, const String& caption, UINT flags) {
  const ::HWND owner = MainForm() ? win32::WindowOf(MainForm()) : nullptr;
  return win32::ShowMessageBox(owner, win32::Wide(text), win32::Wide(caption), flags);
}

void TApplication::ShowException(const Exception& exception) {
  if (dynamic_cast<const EAbort*>(&exception)) return;
  MessageBox(WithFullStop(exception.Message), title_, MB_OK | MB_ICONSTOP);
}

// Never destroyed: Run() closes every window in order before the program ends.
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
