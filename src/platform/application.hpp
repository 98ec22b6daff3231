#pragma once

#include <memory>
#include <new>
#include <vector>

#include "platform/exception.hpp"
#include "platform/form.hpp"
#include "platform/string.hpp"
#include "platform/types.hpp"

namespace platform {

// How the desktop knows the program, given by the program before Initialize:
// the name the window system and messages call it by, its desktop entry, and
// its picture in XPM form (which the window system shows for the program and
// its windows). On Windows the picture is the executable's resource MAINICON.
struct TProgramIdentity {
  const char* name = "";
  const char* desktopEntry = "";
  const char* const* iconXpm = nullptr;
};

// The program as a whole: sets up the GUI, owns the windows, runs the event
// loop and shows exceptions and message boxes.
class TApplication {
 public:
  TApplication();
  ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  Property<String> Title;
  TProgramIdentity Identity;

  void Initialize();

  // Creates a window of the given class. The reference is filled before the
  // window's constructor runs, so the constructor may already use it. The
  // first window created is the main window. A window that cannot be made
  // is gone when this throws, its reference empty.
  template <class Form>
  void CreateForm(Form*& reference) {
    Initialize();
    void* memory = ::operator new(sizeof(Form));
    reference = static_cast<Form*>(memory);
    try {
      new (memory) Form();
    } catch (...) {
      reference = nullptr;
      ::operator delete(memory);
      throw;
    }
    std::unique_ptr<TForm> form(reference);
    try {
      form->CompleteCreation();
    } catch (...) {
      reference = nullptr;
      throw;
    }
    Adopt(std::move(form));
  }

  // Shows the main window and runs until it is closed; then destroys every
  // window, newest first.
  void Run();

  // A modal message box over the program's windows; returns IDYES, IDNO or IDOK.
  int MessageBox(const String& text, const String& caption, UINT flags);

  // Shows an exception in a stop box titled with the application title;
  // EAbort shows nothing.
  void ShowException(const Exception& exception);

  TForm* MainForm() const { return forms_.empty() ? nullptr : forms_.front().get(); }

  // Destroys every window now (used by Run, and by tests between cases).
  void DestroyForms();

 private:
  void Adopt(std::unique_ptr<TForm> form);

  std::vector<std::unique_ptr<TForm>> forms_;
  String title_;
};

extern TApplication* const Application;

// Runs an event handler; an exception that escapes it is shown with
// Application->ShowException and the program goes on. What the handler
// changed in the main window is then told to a screen reader.
void CallHandler(const std::function<void()>& handler) noexcept;

// The same guard for the toolkit's own event delivery, which is no handler
// of the program's and tells nothing.
void CallGuarded(const std::function<void()>& run) noexcept;

}  // namespace platform
