#include "platform/form.hpp"

#include "platform/application.hpp"
#include "platform/win32/accessibility.hpp"
#include "platform/win32/bindings.hpp"
#include "platform/win32/dpi.hpp"
#include "platform/win32/failure.hpp"
#include "platform/win32/fonts.hpp"
#include "platform/win32/keyboard.hpp"

namespace platform {

using win32::Binding;
using win32::BindingOf;
using win32::Checked;
using win32::WindowOf;

namespace {

constexpr wchar_t kFormClass[] = L"VantreloForm";

// The form's control behind a window if it may hold the focus, or nullptr
// (for the form itself too).
TControl* FocusableControl(const TForm& form, HWND window) {
  Binding* binding = BindingOf(window);
  if (!binding || binding->form != &form || binding->control == &form) return nullptr;
  return binding->control->CanFocus() ? binding->control : nullptr;
}

// Back to the control that had the focus, or to the window itself when that
// control can no longer take it.
void RestoreFocus(HWND form, Binding& binding) {
  SetFocus(FocusableControl(*binding.form, binding.lastFocus) ? binding.lastFocus : form);
}

LRESULT PaintControl(HDC dc, HWND control) {
  Binding* binding = BindingOf(control);
  if (!binding) return 0;
  SetTextColor(dc, win32::ColorRefOf(binding->control->Font->Color));
  SetBkColor(dc, win32::ColorRefOf(binding->control->Color));
  return reinterpret_cast<LRESULT>(win32::BrushOf(binding->control->Color));
}

LRESULT CALLBACK FormProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  Binding* binding = BindingOf(window);
  if (!binding || !binding->form) return DefWindowProcW(window, message, wParam, lParam);
  TForm& form = *binding->form;
  switch (message) {
    case WM_COMMAND:
      if (lParam && HIWORD(wParam) == BN_CLICKED) {
        if (Binding* control = BindingOf(reinterpret_cast<HWND>(lParam))) win32::Click(*control->control);
        return 0;
      }
      break;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
      if (LRESULT brush = PaintControl(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam)))
        return brush;
      break;
    case WM_ERASEBKGND: {
      // Painting, through which nothing may be thrown: a background that
      // cannot be filled is left as it is.
      RECT client;
      GetClientRect(window, &client);
      FillRect(reinterpret_cast<HDC>(wParam), &client, win32::BrushOf(form.Color));
      return 1;
    }
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      if (win32::RouteKeyDown(form, nullptr, static_cast<WORD>(wParam))) {
        win32::DropTypedCharacter(window);
        return 0;
      }
      break;
    case WM_ACTIVATE:
      if (LOWORD(wParam) != WA_INACTIVE && !HIWORD(wParam)) {
        RestoreFocus(window, *binding);
        return 0;
      }
      break;
    case WM_SETFOCUS: binding->lastFocus = window; return 0;
    case WM_GETOBJECT: win32::AnswerObjectRequest(window, lParam); break;
    case WM_CLOSE:
      // Closing the main window ends the program; Run() destroys the windows.
      ShowWindow(window, SW_HIDE);
      if (Application->MainForm() == &form) PostQuitMessage(0);
      return 0;
    case WM_DPICHANGED: {
      // The system suggests where the window goes on the new screen; its
      // size is the client area's at the new density.
      const auto* suggested = reinterpret_cast<const RECT*>(lParam);
      // Nothing may be thrown through the window procedure: what fails is
      // shown as a handler's exception is.
      CallHandler([&] { win32::LayOutAgain(form, HIWORD(wParam), {suggested->left, suggested->top}); });
      return 0;
    }
    case WM_NCDESTROY: win32::Unbind(window); break;
    default: break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

// Registers the window class once, with the first window; a failure is
// thrown and tried again with the next window.
HWND CreateFormWindow() {
  static const ATOM registered = [] {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = FormProc;
    windowClass.hInstance = instance;
    // The program's own 16 x 16 picture, its resource MAINICON; without it
    // (a program built without the resource) the system's default.
    windowClass.hIcon = LoadIconW(instance, L"MAINICON");
    windowClass.hIconSm =
        static_cast<HICON>(LoadImageW(instance, L"MAINICON", IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                      GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    windowClass.lpszClassName = kFormClass;
    // Fails too when a class of that name is already registered differently.
    return Checked(RegisterClassExW(&windowClass), "register the window class", "RegisterClassExW");
  }();
  (void)registered;
  // A null window is thrown by TControl, which names it.
  return CreateWindowExW(0, kFormClass, L"", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT,
                         CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr,
                         GetModuleHandleW(nullptr), nullptr);
}

}  // namespace

TForm::TForm()
    : TControl(nullptr, "Form1", CreateFormWindow()),
      Caption([this] { return win32::FromWide(win32::WindowText(WindowOf(this))); },
              [this](const String& text) {
                Checked(SetWindowTextW(WindowOf(this), win32::Wide(text).c_str()), "set the window's caption",
                        "SetWindowTextW");
              }),
      ActiveControl(
          [this]() -> TControl* {
            const HWND window = WindowOf(this);
            Binding* binding = BindingOf(window);
            return FocusableControl(*this, GetActiveWindow() == window ? GetFocus() : binding->lastFocus);
          },
          [this](TControl* const& control) {
            const HWND window = WindowOf(this);
            const HWND target = control ? WindowOf(control) : window;
            BindingOf(window)->lastFocus = target;
            if (GetActiveWindow() == window) SetFocus(target);
          }) {
  Binding* binding = BindingOf(WindowOf(this));
  binding->form = this;
  binding->lastFocus = WindowOf(this);
  binding->dotsPerInch = win32::ScreenDotsPerInch(WindowOf(this));
  ApplyWindowFlags();
}

TForm::~TForm() {
  // The windows go first, while the controls they call back still exist.
  const HWND window = WindowOf(this);
  if (IsWindow(window)) DestroyWindow(window);
}

// The frame is measured on the window itself: at a density other than the
// system's, the system's own reckoning of it is the system's density's.
void TForm::SetClientSize(int width, int height) {
  const HWND window = WindowOf(this);
  if (Binding* binding = BindingOf(window)) {
    binding->designBounds = {0, 0, width, height};
    binding->placed = true;
  }
  RECT frame;
  RECT client;
  Checked(GetWindowRect(window, &frame), "measure the window", "GetWindowRect");
  Checked(GetClientRect(window, &client), "measure the window", "GetClientRect");
  Checked(SetWindowPos(window, nullptr, 0, 0,
                       win32::Scaled(window, width) + (frame.right - frame.left) - client.right,
                       win32::Scaled(window, height) + (frame.bottom - frame.top) - client.bottom,
                       SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE),
          "size the window", "SetWindowPos");
}

// Showing activates the window: the system gives the foreground to a program
// the user has just started, so the window does not ask for it.
void TForm::Show() {
  const HWND window = WindowOf(this);
  ShowWindow(window, SW_SHOW);  // returns whether it was shown before, not a failure
  Checked(UpdateWindow(window), "draw the window", "UpdateWindow");
  if (GetActiveWindow() == window) RestoreFocus(window, *BindingOf(window));
}

void TForm::Close() { SendMessageW(WindowOf(this), WM_CLOSE, 0, 0); }

// The frame follows the border settings; the client area keeps its size.
void TForm::ApplyWindowFlags() {
  const HWND window = WindowOf(this);
  RECT client;
  Checked(GetClientRect(window, &client), "measure the window", "GetClientRect");
  DWORD style = static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE)) &
                ~static_cast<DWORD>(WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME);
  style |= WS_CAPTION;
  if (borderIcons_ & biSystemMenu) style |= WS_SYSMENU;
  if (borderIcons_ & biMinimize) style |= WS_MINIMIZEBOX;
  if ((borderIcons_ & biMaximize) && borderStyle_ == bsSizeable) style |= WS_MAXIMIZEBOX;
  if (borderStyle_ == bsSizeable) style |= WS_THICKFRAME;
  // The previous style is never 0 here (the window has a caption), so 0 is a failure.
  Checked(SetWindowLongW(window, GWL_STYLE, static_cast<LONG>(style)), "set the window's frame",
          "SetWindowLongW");
  RECT bounds = client;
  Checked(AdjustWindowRectEx(&bounds, style, FALSE, static_cast<DWORD>(GetWindowLongW(window, GWL_EXSTYLE))),
          "size the window's frame", "AdjustWindowRectEx");
  Checked(SetWindowPos(window, nullptr, 0, 0, bounds.right - bounds.left, bounds.bottom - bounds.top,
                       SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED),
          "redraw the window's frame", "SetWindowPos");
}

}  // namespace platform
