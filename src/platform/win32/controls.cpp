#include "platform/controls.hpp"

#include <algorithm>

#include "platform/application.hpp"
#include "platform/form.hpp"
#include "platform/win32/accessibility.hpp"
#include "platform/win32/bindings.hpp"
#include "platform/win32/dpi.hpp"
#include "platform/win32/failure.hpp"
#include "platform/win32/fonts.hpp"
#include "platform/win32/keyboard.hpp"
#include "platform/win32/typed_character.hpp"

// The controls are the system's own EDIT, BUTTON and STATIC windows. Each is
// subclassed so that keys take the classic form's path (keyboard.hpp) and
// every character typed into an edit box passes its OnKeyPress first.
namespace platform {

using win32::Binding;
using win32::BindingOf;
using win32::Checked;
using win32::WindowOf;

namespace {

LRESULT CALLBACK ControlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  Binding* binding = BindingOf(window);
  if (!binding) return DefWindowProcW(window, message, wParam, lParam);
  const WNDPROC original = binding->original;
  auto* edit = dynamic_cast<TEdit*>(binding->control);
  switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      if (binding->form && win32::RouteKeyDown(*binding->form, binding->control, static_cast<WORD>(wParam))) {
        win32::DropTypedCharacter(window);
        return 0;
      }
      break;
    case WM_CHAR:
    case WM_IME_CHAR:
      if (edit) return win32::TypeIntoEdit(*edit, window, wParam, lParam);
      break;
    case WM_IME_COMPOSITION:
      // The finished text comes back as WM_IME_CHAR, one character at a
      // time, through the filter; the box must not insert it on its own.
      if (edit && (lParam & GCS_RESULTSTR)) return DefWindowProcW(window, message, wParam, lParam);
      break;
    case WM_LBUTTONDBLCLK: {
      const LRESULT result = CallWindowProcW(original, window, message, wParam, lParam);
      if (edit && edit->OnDblClick) CallHandler([edit] { edit->OnDblClick(edit); });
      return result;
    }
    case WM_SETFOCUS:
      if (binding->form)
        if (Binding* form = BindingOf(WindowOf(binding->form))) form->lastFocus = window;
      break;
    case WM_GETOBJECT: win32::AnswerObjectRequest(window, lParam); break;
    case WM_NCDESTROY:
      win32::ForgetAnnotations(window);
      SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
      win32::Unbind(window);
      return CallWindowProcW(original, window, message, wParam, lParam);
    default: break;
  }
  return CallWindowProcW(original, window, message, wParam, lParam);
}

HWND CreateChild(TForm* owner, const wchar_t* className, DWORD style, DWORD extendedStyle = 0) {
  return CreateWindowExW(extendedStyle, className, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style, 0, 0,
                         0, 0, WindowOf(owner), nullptr, GetModuleHandleW(nullptr), nullptr);
}

String TextOf(const TControl* control) { return win32::FromWide(win32::WindowText(WindowOf(control))); }
void SetTextOf(const TControl* control, const String& text) {
  Checked(SetWindowTextW(WindowOf(control), win32::Wide(text).c_str()), "set the text of " + control->Name,
          "SetWindowTextW");
}

RECT BoundsOf(const TControl* control) {
  RECT bounds;
  Checked(GetWindowRect(WindowOf(control), &bounds), "measure " + control->Name, "GetWindowRect");
  return bounds;
}

// Gives a control a new size, its top-left corner staying put.
void Resize(const TControl* control, int width, int height) {
  Checked(SetWindowPos(WindowOf(control), nullptr, 0, 0, width, height,
                       SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE),
          "size " + control->Name, "SetWindowPos");
}

// A label grows to its text, its top-left corner staying put.
void FitLabel(const TControl* label) {
  const HWND window = WindowOf(label);
  Binding* binding = BindingOf(window);
  const SIZE needed = win32::TextExtent(binding ? binding->font : nullptr, win32::WindowText(window));
  const RECT bounds = BoundsOf(label);
  Resize(label, std::max<int>(needed.cx, bounds.right - bounds.left),
         std::max<int>(needed.cy, bounds.bottom - bounds.top));
}

}  // namespace

// --- TControl --------------------------------------------------------------

TControl::TControl(TForm* owner, std::string name, void* native)
    : Name(std::move(name)),
      Handle(this),
      Enabled([this] { return IsWindowEnabled(WindowOf(this)) != FALSE; },
              [this](const bool& on) {
                if (!on) win32::FocusWindowInstead(WindowOf(this));
                EnableWindow(WindowOf(this), on);
              }),
      Visible([this] { return (GetWindowLongW(WindowOf(this), GWL_STYLE) & WS_VISIBLE) != 0; },
              [this](const bool& on) {
                if (!on) win32::FocusWindowInstead(WindowOf(this));
                ShowWindow(WindowOf(this), on ? SW_SHOWNA : SW_HIDE);
                if (on && dynamic_cast<TLabel*>(this)) FitLabel(this);
              }),
      Color([this] { return color_; },
            [this](const TColor& color) {
              color_ = color;
              ApplyColor();
            }),
      TabOrder([this] { return tabOrder_; }, [this](const int& order) { tabOrder_ = order; }),
      AccessibleName(
          [this] {
            Binding* binding = BindingOf(WindowOf(this));
            return binding ? binding->accessibleName : String();
          },
          [this](const String& text) {
            if (Binding* binding = BindingOf(WindowOf(this))) binding->accessibleName = text;
            win32::RenameForScreenReaders(WindowOf(this));
          }),
      Font(new TFont([this] { ApplyFont(); })),
      native_(native),
      font_(Font),
      color_(clBtnFace) {
  const HWND window = WindowOf(this);
  // The system's window was made just before this runs, its last error still unread.
  if (!window) win32::ThrowSystemFailure("create " + Name, "CreateWindowExW");
  try {
    // Later controls lie above earlier ones (nullptr: the top). Done before
    // the control is taken over, so that the messages it sends reach the
    // system's own procedure.
    if (owner)
      Checked(SetWindowPos(window, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE),
              "place " + Name + " above the controls before it", "SetWindowPos");
    Binding binding;
    binding.control = this;
    binding.form = owner;
    binding.createdStyle = GetWindowLongW(window, GWL_STYLE);
    win32::Bind(window, std::move(binding));
    // Bound first: the procedure finds its binding from the first message on.
    if (owner)
      BindingOf(window)->original = reinterpret_cast<WNDPROC>(
          Checked(SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ControlProc)),
                  "take over " + Name, "SetWindowLongPtrW"));
    if (owner) Font->Assign(*owner->Font);
  } catch (...) {
    // No destructor runs for a control whose constructor fails.
    DestroyWindow(window);
    win32::Unbind(window);
    throw;
  }
}

TControl::~TControl() {
  const HWND window = WindowOf(this);
  if (IsWindow(window)) DestroyWindow(window);
  win32::Unbind(window);
}

void TControl::SetBounds(int left, int top, int width, int height) {
  const HWND window = WindowOf(this);
  if (Binding* binding = BindingOf(window)) {
    binding->designBounds = {left, top, left + width, top + height};
    binding->placed = true;
  }
  Checked(MoveWindow(window, win32::Scaled(window, left), win32::Scaled(window, top),
                     win32::Scaled(window, width), win32::Scaled(window, height), TRUE),
          "place " + Name, "MoveWindow");
}

void TControl::ApplyFont() {
  const HWND window = WindowOf(this);
  Binding* binding = BindingOf(window);
  if (!binding) return;
  const HFONT previous = binding->font;
  binding->font = win32::CreateFontFor(
      *Font, dynamic_cast<TEdit*>(this) ? FontUse::EditBox : FontUse::Caption, win32::DotsPerInch(window));
  SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(binding->font), TRUE);
  if (previous) DeleteObject(previous);
  if (dynamic_cast<TLabel*>(this) && Visible) FitLabel(this);
}

// The window paints each control in its colour (WM_CTLCOLOR... in form.cpp).
void TControl::ApplyColor() {
  Checked(win32::BrushOf(color_), "make the colour of " + Name, "CreateSolidBrush");
  Checked(InvalidateRect(WindowOf(this), nullptr, TRUE), "repaint " + Name, "InvalidateRect");
}

// --- TEdit -----------------------------------------------------------------

TEdit::TEdit(TForm* owner, std::string name)
    : TControl(owner, std::move(name),
               CreateChild(owner, L"EDIT", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE)),
      Text([this] { return TextOf(this); }, [this](const String& text) { SetTextOf(this, text); }) {
  TabOrder = 0;
  Color = clWindow;
  ApplyFont();
}

// The real style has already changed (SetWindowLongA). The system's edit box
// reads its alignment only when it is created, so a new alignment takes a new
// box in the same place, with the same text, font, state and stacking.
void TEdit::SetStyle(LONG style) {
  TControl::SetStyle(style);
  const HWND old = WindowOf(this);
  constexpr LONG kAlignment = ES_LEFT | ES_CENTER | ES_RIGHT;
  Binding* binding = BindingOf(old);
  if (!binding || (style & kAlignment) == (binding->createdStyle & kAlignment)) {
    ApplyColor();
    return;
  }
  const HWND parent = GetParent(old);
  RECT bounds = BoundsOf(this);
  MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&bounds), 2);
  const HWND replacement =
      Checked(CreateWindowExW(static_cast<DWORD>(GetWindowLongW(old, GWL_EXSTYLE)), L"EDIT",
                              win32::WindowText(old).c_str(), static_cast<DWORD>(style), bounds.left,
                              bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top, parent,
                              nullptr, GetModuleHandleW(nullptr), nullptr),
              "realign " + Name, "CreateWindowExW");
  // Until it is taken over, the new box is all there is to undo.
  WNDPROC replacementOriginal = nullptr;
  try {
    Checked(SetWindowPos(replacement, old, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE),
            "stack the realigned " + Name, "SetWindowPos");
    replacementOriginal = reinterpret_cast<WNDPROC>(
        Checked(SetWindowLongPtrW(replacement, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ControlProc)),
                "take over the realigned " + Name, "SetWindowLongPtrW"));
  } catch (...) {
    DestroyWindow(replacement);
    throw;
  }
  const bool focused = GetFocus() == old;

  SetWindowLongPtrW(old, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(binding->original));
  Binding moved = win32::Release(old);
  moved.createdStyle = style;
  moved.original = replacementOriginal;
  const HFONT font = moved.font;
  moved.annotated = false;  // a new window: named when a client asks it
  win32::Bind(replacement, std::move(moved));
  SendMessageW(replacement, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  if (Binding* form = BindingOf(parent); form && form->lastFocus == old) form->lastFocus = replacement;
  ReplaceNative(replacement);
  DestroyWindow(old);
  if (focused) SetFocus(replacement);
}

// An edit box's height follows its font, its top staying put.
void TEdit::ApplyFont() {
  TControl::ApplyFont();
  const RECT bounds = BoundsOf(this);
  Resize(this, bounds.right - bounds.left, win32::Scaled(WindowOf(this), EditBoxHeight(Font->PixelHeight())));
}

// --- TButton, TLabel, TCheckBox -------------------------------------------

TButton::TButton(TForm* owner, std::string name)
    : TControl(owner, std::move(name), CreateChild(owner, L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON)),
      Caption([this] { return TextOf(this); }, [this](const String& text) { SetTextOf(this, text); }) {
  TabOrder = 0;
}

TLabel::TLabel(TForm* owner, std::string name)
    : TControl(owner, std::move(name), CreateChild(owner, L"STATIC", SS_LEFT | SS_NOPREFIX)),
      Caption([this] { return TextOf(this); },
              [this](const String& text) {
                SetTextOf(this, text);
                if (Visible) FitLabel(this);
              }) {}

TCheckBox::TCheckBox(TForm* owner, std::string name)
    : TControl(owner, std::move(name), CreateChild(owner, L"BUTTON", WS_TABSTOP | BS_AUTOCHECKBOX)),
      Caption([this] { return TextOf(this); }, [this](const String& text) { SetTextOf(this, text); }),
      Checked([this] { return SendMessageW(WindowOf(this), BM_GETCHECK, 0, 0) == BST_CHECKED; },
              [this](const bool& on) {
                if (Checked == on) return;
                SendMessageW(WindowOf(this), BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
                win32::Click(*this);
              }) {
  TabOrder = 0;
}

}  // namespace platform
