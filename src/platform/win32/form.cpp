#include "platform/form.hpp"

#include "platform/application.hpp"
#include "platform/win32/accessibility.hpp"
#include "platform/win32/bindings.hpp"
#include "platform/win32/colours.hpp"
#include "platform/win32/dpi.hpp"
#include "platform/win32/failure.hpp"
#include "platform/win32/fonts.hpp"
#include "platform/win32/keyboard.hpp"
#include "platform/win32/making.hpp"
#include "platform/win32/window_icon.hpp"

namespace platform {

using win32::Binding;
using win32::BindingOf;
using win32::Checked;
using win32::MadeWindowOf;
using win32::RecordOf;
using win32::WindowOf;

namespace {

constexpr wchar_t kFormClass[] = L"VantreloForm";

// The control if it is the form's and may hold the focus, or nullptr (for
// the form itself too).
TControl* FocusableControl(const TForm& form, TControl* control) {
  if (!control || control == &form || RecordOf(control).form != &form) return nullptr;
  return control->CanFocus() ? control : nullptr;
}

TControl* FocusableControl(const TForm& form, HWND window) {
  const Binding* binding = BindingOf(window);
  return binding ? FocusableControl(form, binding->control) : nullptr;
}

// Back to the control that had the focus, or to the window itself when that
// control can no longer take it.
void RestoreFocus(TForm& form) {
  TControl* control = FocusableControl(form, RecordOf(&form).lastFocus);
  SetFocus(WindowOf(control ? control : &form));
}

// The frame's style for the border settings.
DWORD FrameStyle(TFormBorderStyle borderStyle, TBorderIcons icons) {
  DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_CLIPCHILDREN;
  if (icons & biSystemMenu) style |= WS_SYSMENU;
  if (icons & biMinimize) style |= WS_MINIMIZEBOX;
  if ((icons & biMaximize) && borderStyle == bsSizeable) style |= WS_MAXIMIZEBOX;
  if (borderStyle == bsSizeable) style |= WS_THICKFRAME;
  return style;
}
constexpr DWORD kFrameStyles = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME;

LRESULT PaintControl(HDC dc, HWND control) {
  Binding* binding = BindingOf(control);
  if (!binding) return 0;
  const PaintColours colours = win32::ColoursOf(*binding->control);
  SetTextColor(dc, win32::ColorRefOf(colours.text));
  SetBkColor(dc, win32::ColorRefOf(colours.background));
  return reinterpret_cast<LRESULT>(win32::BrushOf(colours.background));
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
      FillRect(reinterpret_cast<HDC>(wParam), &client, win32::BrushOf(win32::ColoursOf(form).background));
      return 1;
    }
    // The user changed the theme, the colours or high contrast.
    case WM_SYSCOLORCHANGE:
    case WM_SETTINGCHANGE: win32::FollowSystemColours(window); break;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      if (win32::RouteKeyDown(form, nullptr, static_cast<WORD>(wParam))) {
        win32::DropTypedCharacter(window);
        return 0;
      }
      break;
    case WM_ACTIVATE:
      if (LOWORD(wParam) != WA_INACTIVE && !HIWORD(wParam)) {
        RestoreFocus(form);
        return 0;
      }
      break;
    case WM_SETFOCUS: binding->lastFocus = &form; return 0;
    case WM_GETOBJECT: win32::AnswerObjectRequest(window, lParam); break;
    case WM_CLOSE:
      // Closing the main window ends the program; Run() destroys the windows.
      ShowWindow(window, SW_HIDE);
      if (Application->MainForm() == &form) PostQuitMessage(0);
      return 0;
    case WM_DPICHANGED: {
      // The system suggests the window's place and size on the new screen.
      const auto* suggested = reinterpret_cast<const RECT*>(lParam);
      // Nothing may be thrown through the window procedure: what fails is
      // shown as a handler's exception is.
      CallHandler([&] {
        win32::LayOutAgain(form, HIWORD(wParam), *suggested);
        win32::SetWindowIcons(window, HIWORD(wParam));
      });
      return 0;
    }
    case WM_SIZE:
      if (wParam == SIZE_RESTORED) win32::NoteNewClientSize(form, LOWORD(lParam), HIWORD(lParam));
      break;
    case win32::kTakeOwnSize: CallHandler([&] { win32::TakeOwnSize(form); }); return 0;
    case WM_NCDESTROY:
      win32::DestroyWindowIcons(window);
      win32::Detach(window);
      break;
    default: break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

// Registers the window class once, with the first window; a failure is
// thrown and tried again with the next window.
void RegisterFormClass() {
  static const ATOM registered = [] {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = FormProc;
    windowClass.hInstance = instance;
    // No icons of the class: each window has its own at its density
    // (window_icon.hpp).
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    windowClass.lpszClassName = kFormClass;
    // Fails too when a class of that name is already registered differently.
    return Checked(RegisterClassExW(&windowClass), "register the window class", "RegisterClassExW");
  }();
  (void)registered;
}

// The form's window, hidden, with its caption, frame and client size. It is
// made at the system's density; where its screen has another, it is sized
// again at that one.
void MakeFormWindow(TForm& form, Binding& record) {
  RegisterFormClass();
  const int systemDotsPerInch = win32::ScreenDotsPerInch(nullptr);
  int width = CW_USEDEFAULT;
  int height = CW_USEDEFAULT;
  if (record.placed) {
    RECT bounds{0, 0, win32::ScaledAt(record.designBounds.right, systemDotsPerInch),
                win32::ScaledAt(record.designBounds.bottom, systemDotsPerInch)};
    Checked(AdjustWindowRectEx(&bounds, record.style, FALSE, record.extendedStyle), "size the window's frame",
            "AdjustWindowRectEx");
    width = bounds.right - bounds.left;
    height = bounds.bottom - bounds.top;
  }
  const HWND window = CreateWindowExW(record.extendedStyle, record.className, record.text.c_str(),
                                      record.style, CW_USEDEFAULT, CW_USEDEFAULT, width, height, nullptr,
                                      nullptr, GetModuleHandleW(nullptr), nullptr);
  if (!window) win32::ThrowSystemFailure("create " + form.Name, "CreateWindowExW");
  win32::Attach(window, record);
  record.dotsPerInch = win32::ScreenDotsPerInch(window);
  win32::SetWindowIcons(window, record.dotsPerInch);
  if (record.placed && record.dotsPerInch != systemDotsPerInch)
    form.SetClientSize(record.designBounds.right, record.designBounds.bottom);
}

}  // namespace

namespace win32 {

void MakeWindows(TForm& form) {
  Binding& record = RecordOf(&form);
  if (record.window) return;  // a control added later is made with its construction
  MakeFormWindow(form, record);
  const auto& controls = form.Controls();
  // Each new child window goes beneath its siblings: made from the last to
  // the first, later controls lie above earlier ones.
  for (auto control = controls.rbegin(); control != controls.rend(); ++control)
    if (!MadeWindowOf(control->get())) MakeControlWindow(**control, false);
}

HWND WindowOf(const TControl* control) {
  Binding& record = RecordOf(control);
  if (!record.window && record.form) MakeWindows(*record.form);
  return record.window;
}

}  // namespace win32

TForm::TForm()
    : TControl(nullptr, "Form1", win32::NewRecord(kFormClass, 0)),
      Caption([this] { return win32::ControlText(this); },
              [this](const String& text) { win32::SetControlText(this, text); }),
      ActiveControl(
          [this]() -> TControl* {
            const Binding& record = RecordOf(this);
            if (record.window && GetActiveWindow() == record.window)
              return FocusableControl(*this, GetFocus());
            return FocusableControl(*this, record.lastFocus);
          },
          [this](TControl* const& control) {
            Binding& record = RecordOf(this);
            record.lastFocus = control ? control : this;
            if (record.window && GetActiveWindow() == record.window) SetFocus(WindowOf(record.lastFocus));
          }) {
  Binding& record = RecordOf(this);
  record.form = this;
  record.lastFocus = this;
  ApplyWindowFlags();
}

TForm::~TForm() {
  // The windows go first, while the controls they call back still exist.
  if (const HWND window = MadeWindowOf(this); window && IsWindow(window)) DestroyWindow(window);
}

// The frame is measured on the window itself: at a density other than the
// system's, the system's own reckoning of it is the system's density's.
void TForm::SetClientSize(int width, int height) {
  Binding& record = RecordOf(this);
  record.designBounds = {0, 0, width, height};
  record.placed = true;
  const HWND window = record.window;
  if (!window) return;  // made at that size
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

// Each window is made once, with every setting of the definition.
void TForm::CompleteCreation() { win32::MakeWindows(*this); }

// Showing activates the window: the system gives the foreground to a
// program the user has just started, so the window does not ask for it.
void TForm::Show() {
  const HWND window = WindowOf(this);
  ShowWindow(window, SW_SHOW);  // returns whether it was shown before, not a failure
  Checked(UpdateWindow(window), "draw the window", "UpdateWindow");
  if (GetActiveWindow() == window) RestoreFocus(*this);
}

void TForm::Close() {
  if (const HWND window = MadeWindowOf(this)) SendMessageW(window, WM_CLOSE, 0, 0);
}

// The frame follows the border settings; the client area keeps its size.
void TForm::ApplyWindowFlags() {
  Binding& record = RecordOf(this);
  record.style = (record.style & ~kFrameStyles) | FrameStyle(borderStyle_, borderIcons_);
  const HWND window = record.window;
  if (!window) return;  // made with that frame
  RECT client;
  Checked(GetClientRect(window, &client), "measure the window", "GetClientRect");
  // The style is never 0 here (the window has a caption), so 0 is a failure.
  const auto current = static_cast<DWORD>(
      Checked(GetWindowLongW(window, GWL_STYLE), "read the window's frame", "GetWindowLongW"));
  const DWORD style = (current & ~kFrameStyles) | FrameStyle(borderStyle_, borderIcons_);
  Checked(SetWindowLongW(window, GWL_STYLE, static_cast<LONG>(style)), "set the window's frame",
          "SetWindowLongW");
  RECT bounds = client;
  Checked(AdjustWindowRectEx(&bounds, style, FALSE, record.extendedStyle), "size the window's frame",
          "AdjustWindowRectEx");
  Checked(SetWindowPos(window, nullptr, 0, 0, bounds.right - bounds.left, bounds.bottom - bounds.top,
                       SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED),
          "redraw the window's frame", "SetWindowPos");
}

}  // namespace platform
