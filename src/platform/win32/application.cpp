#include "platform/application.hpp"

#include "platform/win32/message_box.hpp"
#include "platform/win32/native.hpp"

namespace platform {

TApplication::TApplication()
    : Title([this] { return title_; }, [this](const String& title) { title_ = title; }) {}

TApplication::~TApplication() = default;

// The system's controls need no set-up; the window class is registered with the first window.
void TApplication::Initialize() {}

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

int TApplication::MessageBox(const String& text, const String& caption, UINT flags) {
  const ::HWND owner = MainForm() ? win32::WindowOf(MainForm()) : nullptr;
  return win32::ShowMessageBox(owner, win32::Wide(text), win32::Wide(caption), flags);
}

}  // namespace platform
