#include "platform/application.hpp"

#include "platform/win32/message_box.hpp"
#include "platform/win32/native.hpp"

#include <commctrl.h>

namespace platform {

TApplication::TApplication()
    : Title([this] { return title_; }, [this](const String& title) { title_ = title; }) {}

TApplication::~TApplication() = default;

// The themed controls of Common Controls 6 (which the program's manifest
// asks for) are registered before the first window; the window class is
// registered with the first window.
void TApplication::Initialize() {
  INITCOMMONCONTROLSEX classes{};
  classes.dwSize = sizeof classes;
  classes.dwICC = ICC_STANDARD_CLASSES;
  if (!InitCommonControlsEx(&classes)) throw Exception("The system's common controls could not be set up");
}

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
