#include "platform/controls.hpp"

#include <algorithm>

#include "platform/application.hpp"
#include "platform/form.hpp"
#include "platform/win32/accessibility.hpp"
#include "platform/win32/bindings.hpp"
#include "platform/win32/disabled_edit.hpp"
#include "platform/win32/dpi.hpp"
#include "platform/win32/failure.hpp"
#include "platform/win32/fonts.hpp"
#include "platform/win32/keyboard.hpp"
#include "platform/win32/making.hpp"
#include "platform/win32/typed_character.hpp"

// The controls are the system's own EDIT, BUTTON and STATIC windows. Each is
// subclassed so that keys take the classic form's path (keyboard.hpp),
// every character typed into an edit box passes its OnKeyPress first, and a
// disabled edit box's text reads on it (disabled_edit.hpp).
namespace platform {

using win32::Binding;
using win32::BindingOf;
using win32::Checked;
using win32::MadeWindowOf;
using win32::RecordOf;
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
    case WM_APPCOMMAND:
      // Taken here, it goes no further up to the window or the system.
      if (edit && win32::TypeEditCommand(*edit, window, lParam)) return TRUE;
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
      if (binding->form) RecordOf(binding->form).lastFocus = binding->control;
      break;
    case WM_PAINT:
    case WM_PRINTCLIENT:
      if (edit && win32::PaintDisabledEdit(window, *edit, reinterpret_cast<HDC>(wParam))) return 0;
      break;
    case WM_GETOBJECT: win32::AnswerObjectRequest(window, lParam); break;
    case WM_NCDESTROY:
      win32::ForgetAnnotations(window);
      SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
      win32::Detach(window);
      return CallWindowProcW(original, window, message, wParam, lParam);
    default: break;
  }
  return CallWindowProcW(original, window, message, wParam, lParam);
}

// The record of a control whose window will be a visible child of that class.
void* ChildRecord(const wchar_t* className, DWORD style, DWORD extendedStyle = 0) {
  return win32::NewRecord(className, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style, extendedStyle);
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

// A shown label grows to its text, its top-left corner staying put.
void FitIfShownLabel(const TControl& control) {
  const Binding& record = RecordOf(&control);
  if (!dynamic_cast<const TLabel*>(&control) || !record.window || !(record.style & WS_VISIBLE)) return;
  const SIZE needed = win32::TextExtent(record.font, win32::WindowText(record.window));
  const RECT bounds = BoundsOf(&control);
  Resize(&control, std::max<int>(needed.cx, bounds.right - bounds.left),
         std::max<int>(needed.cy, bounds.bottom - bounds.top));
}

// Gives the made window its font at that density; the font it had goes.
void SetFontAt(const TControl& control, int dotsPerInch, BOOL redraw) {
  Binding& record = RecordOf(&control);
  const HFONT previous = record.font;
  record.font = win32::CreateFontFor(
      *control.Font, dynamic_cast<const TEdit*>(&control) ? FontUse::EditBox : FontUse::Caption, dotsPerInch);
  SendMessageW(record.window, WM_SETFONT, reinterpret_cast<WPARAM>(record.font), redraw);
  if (previous) DeleteObject(previous);
  FitIfShownLabel(control);
}

// Where the definition places the control, at the density; an edit box's
// height follows its font.
struct Place {
  int left, top, width, height;
};

Place PlaceAt(const TControl& control, int dotsPerInch) {
  RECT design = RecordOf(&control).designBounds;
  if (dynamic_cast<const TEdit*>(&control))
    design.bottom = design.top + EditBoxHeight(control.Font->PixelHeight());
  return {win32::ScaledAt(design.left, dotsPerInch), win32::ScaledAt(design.top, dotsPerInch),
          win32::ScaledAt(design.right - design.left, dotsPerInch),
          win32::ScaledAt(design.bottom - design.top, dotsPerInch)};
}

// The made box's input context: none while it takes no input method, so
// that the system's edit box is sent the digit keys as WM_CHAR '0' to '9'
// whatever mode the user's input method is in; the thread's default one
// (the user's input method as everywhere else) otherwise. A system without
// input methods (SM_IMMENABLED 0: Windows 7 without East Asian languages)
// may refuse the call, and has nothing to turn off. (Wine says 0, and
// takes the call.)
void AssociateInputContext(const TControl& control) {
  const Binding& record = RecordOf(&control);
  if (!ImmAssociateContextEx(record.window, nullptr, record.noInputMethod ? 0 : IACE_DEFAULT) &&
      GetSystemMetrics(SM_IMMENABLED))
    win32::ThrowSystemFailure(
        (record.noInputMethod ? "turn off the input method of " : "give back the input method of ") +
            control.Name,
        "ImmAssociateContextEx");
}

// Moves the made window where the definition places it, at its form's density.
void PlaceWindow(const TControl& control) {
  const HWND window = RecordOf(&control).window;
  const Place place = PlaceAt(control, win32::DotsPerInch(window));
  Checked(MoveWindow(window, place.left, place.top, place.width, place.height, TRUE), "place " + control.Name,
          "MoveWindow");
}

}  // namespace

namespace win32 {

String ControlText(const TControl* control) {
  const Binding& record = RecordOf(control);
  return FromWide(record.window ? WindowText(record.window) : record.text);
}

void SetControlText(const TControl* control, const String& text) {
  Binding& record = RecordOf(control);
  if (!record.window) {
    record.text = Wide(text);
    return;
  }
  Checked(SetWindowTextW(record.window, Wide(text).c_str()), "set the text of " + control->Name,
          "SetWindowTextW");
}

void MakeControlWindow(TControl& control, bool onTop) {
  Binding& record = RecordOf(&control);
  const HWND parent = MadeWindowOf(record.form);
  const int dotsPerInch = RecordOf(record.form).dotsPerInch;
  const Place place = PlaceAt(control, dotsPerInch);
  const HWND window = CreateWindowExW(record.extendedStyle, record.className, record.text.c_str(),
                                      record.style, place.left, place.top, place.width, place.height, parent,
                                      nullptr, GetModuleHandleW(nullptr), nullptr);
  if (!window) ThrowSystemFailure("create " + control.Name, "CreateWindowExW");
  try {
    // Done before the control is taken over, so that the messages it sends
    // reach the system's own procedure.
    if (onTop)
      Checked(SetWindowPos(window, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE),
              "place " + control.Name + " above the controls before it", "SetWindowPos");
    // Attached first: the procedure finds its record from the first message on.
    Attach(window, record);
    record.original = reinterpret_cast<WNDPROC>(
        Checked(SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ControlProc)),
                "take over " + control.Name, "SetWindowLongPtrW"));
    if (record.checked) SendMessageW(window, BM_SETCHECK, BST_CHECKED, 0);
    // (Every window has the default context from the start.)
    if (record.noInputMethod) AssociateInputContext(control);
    SetFontAt(control, dotsPerInch, FALSE);
  } catch (...) {
    // Taken over or not, the window goes with all the system made for it.
    DestroyWindow(window);
    Detach(window);
    throw;
  }
}

void MakeIfFormMade(TControl& control) {
  const Binding& record = RecordOf(&control);
  if (record.form && MadeWindowOf(record.form)) MakeControlWindow(control, true);
}

}  // namespace win32

// --- TControl --------------------------------------------------------------

TControl::TControl(TForm* owner, std::string name, void* native)
    : Name(std::move(name)),
      Handle(this),
      Enabled(
          [this] {
            const Binding& record = RecordOf(this);
            return record.window ? IsWindowEnabled(record.window) != FALSE : !(record.style & WS_DISABLED);
          },
          [this](const bool& on) {
            Binding& record = RecordOf(this);
            record.style = on ? record.style & ~static_cast<DWORD>(WS_DISABLED) : record.style | WS_DISABLED;
            if (!record.window) return;
            if (!on) win32::FocusWindowInstead(record.window);
            EnableWindow(record.window, on);
          }),
      Visible(
          [this] {
            const Binding& record = RecordOf(this);
            const DWORD style =
                record.window ? static_cast<DWORD>(GetWindowLongW(record.window, GWL_STYLE)) : record.style;
            return (style & WS_VISIBLE) != 0;
          },
          [this](const bool& on) {
            Binding& record = RecordOf(this);
            record.style = on ? record.style | WS_VISIBLE : record.style & ~static_cast<DWORD>(WS_VISIBLE);
            if (!record.window) return;
            if (!on) win32::FocusWindowInstead(record.window);
            ShowWindow(record.window, on ? SW_SHOWNA : SW_HIDE);
            FitIfShownLabel(*this);
          }),
      Color([this] { return color_; },
            [this](const TColor& color) {
              color_ = color;
              ApplyColor();
            }),
      TabOrder([this] { return tabOrder_; }, [this](const int& order) { tabOrder_ = order; }),
      AccessibleName([this] { return RecordOf(this).accessibleName; },
                     [this](const String& text) {
                       Binding& record = RecordOf(this);
                       record.accessibleName = text;
                       if (record.window) win32::RenameForScreenReaders(record.window);
                     }),
      Font(new TFont([this] { ApplyFont(); })),
      native_(native),
      font_(Font),
      color_(clBtnFace) {
  Binding& record = RecordOf(this);
  record.control = this;
  record.form = owner;
  if (owner) Font->Assign(*owner->Font);
}

TControl::~TControl() {
  if (const HWND window = MadeWindowOf(this); window && IsWindow(window)) DestroyWindow(window);
  win32::DeleteRecord(native_);
}

void TControl::SetBounds(int left, int top, int width, int height) {
  Binding& record = RecordOf(this);
  record.designBounds = {left, top, left + width, top + height};
  record.placed = true;
  if (record.window) PlaceWindow(*this);  // else made there
}

// A form draws no text of its own: only its controls' windows take a font.
void TControl::ApplyFont() {
  const Binding& record = RecordOf(this);
  if (record.window && record.control != record.form)  // else made with it
    SetFontAt(*this, win32::DotsPerInch(record.window), TRUE);
}

// The window paints each control in its colour (WM_CTLCOLOR... in form.cpp).
void TControl::ApplyColor() {
  Checked(win32::BrushOf(color_), "make the colour of " + Name, "CreateSolidBrush");
  if (const HWND window = MadeWindowOf(this))
    Checked(InvalidateRect(window, nullptr, TRUE), "repaint " + Name, "InvalidateRect");
}

// --- TEdit -----------------------------------------------------------------

TEdit::TEdit(TForm* owner, std::string name)
    : TControl(owner, std::move(name), ChildRecord(L"EDIT", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE)),
      Text([this] { return win32::ControlText(this); },
           [this](const String& text) { win32::SetControlText(this, text); }),
      ImeMode([this] { return RecordOf(this).noInputMethod ? imDisable : imDontCare; },
              [this](const TImeMode& mode) {
                Binding& record = RecordOf(this);
                record.noInputMethod = mode == imDisable;
                if (record.window) AssociateInputContext(*this);  // else made without one
              }) {
  TabOrder = 0;
  Color = clWindow;
  win32::MakeIfFormMade(*this);
}

// The new style is already the control's (SetWindowLongA), and a box made
// after it is made with it. The system reads an edit box's alignment only
// when the box is made, so a made box keeps its own, as the system's does.
void TEdit::SetStyle(LONG style) { TControl::SetStyle(style); }

// An edit box's height follows its font (PlaceAt), its top staying put.
void TEdit::ApplyFont() {
  TControl::ApplyFont();
  if (MadeWindowOf(this)) PlaceWindow(*this);  // else made at that height
}

// --- TButton, TLabel, TCheckBox -------------------------------------------

TButton::TButton(TForm* owner, std::string name)
    : TControl(owner, std::move(name), ChildRecord(L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON)),
      Caption([this] { return win32::ControlText(this); },
              [this](const String& text) { win32::SetControlText(this, text); }) {
  TabOrder = 0;
  win32::MakeIfFormMade(*this);
}

TLabel::TLabel(TForm* owner, std::string name)
    : TControl(owner, std::move(name), ChildRecord(L"STATIC", SS_LEFT | SS_NOPREFIX)),
      Caption([this] { return win32::ControlText(this); },
              [this](const String& text) {
                win32::SetControlText(this, text);
                FitIfShownLabel(*this);
              }) {
  win32::MakeIfFormMade(*this);
}

TCheckBox::TCheckBox(TForm* owner, std::string name)
    : TControl(owner, std::move(name), ChildRecord(L"BUTTON", WS_TABSTOP | BS_AUTOCHECKBOX)),
      Caption([this] { return win32::ControlText(this); },
              [this](const String& text) { win32::SetControlText(this, text); }),
      Checked(
          [this] {
            const Binding& record = RecordOf(this);
            return record.window ? SendMessageW(record.window, BM_GETCHECK, 0, 0) == BST_CHECKED
                                 : record.checked;
          },
          [this](const bool& on) {
            if (Checked == on) return;
            Binding& record = RecordOf(this);
            record.checked = on;
            if (record.window) SendMessageW(record.window, BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
            win32::Click(*this);
          }) {
  TabOrder = 0;
  win32::MakeIfFormMade(*this);
}

}  // namespace platform
