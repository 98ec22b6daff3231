#include "platform/application.hpp"

#include "platform/win32/message_box.hpp"
#include "platform/win32/session.hpp"

// Without the system's headers: TApplication::MessageBox keeps its name
// here, where the system would make it a macro for MessageBoxW.
namespace platform {

TApplication::TApplication()
    : Title([this] { return title_; }, [this](const String& title) { title_ = title; }) {}

TApplication::~TApplication() = default;

// The system's controls are set up before the first window; the window
// class is registered with the first window.
void TApplication::Initialize() { win32::SetUpControls(); }

void TApplication::Run() {
  if (TForm* main = MainForm()) {
    main->Show();
    win32::RunMessageLoop();
  }
  DestroyForms();
}

int TApplication::MessageBox(const String& text, const String& caption, UINT flags) {
  return win32::ShowMessageBox(MainForm(), text, caption, flags);
}

}  // namespace platform
