#include "platform/win32/dpi.hpp"

#include "platform/form.hpp"
#include "platform/win32/bindings.hpp"
#include "platform/win32/failure.hpp"

namespace platform::win32 {
namespace {

constexpr int kDesignDotsPerInch = 96;

// The system's density: every window's where the system does not tell each
// screen's.
int SystemDotsPerInch() {
  const HDC screen = GetDC(nullptr);
  if (!screen) return kDesignDotsPerInch;
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi : kDesignDotsPerInch;
}

}  // namespace

int ScreenDotsPerInch(HWND window) {
  // Windows 10 from 1607 on knows each window's screen; earlier ones lack the
  // function, and the program must start there too.
  using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
  static const auto getDpiForWindow = [] {
    const HMODULE user32 = GetModuleHandleW(L"user32.dll");
    return user32 ? reinterpret_cast<GetDpiForWindowFunction>(
                        reinterpret_cast<void*>(GetProcAddress(user32, "GetDpiForWindow")))
                  : nullptr;
  }();
  const UINT dpi = getDpiForWindow && window ? getDpiForWindow(window) : 0;
  return dpi > 0 ? static_cast<int>(dpi) : SystemDotsPerInch();
}

int DotsPerInch(HWND window) {
  if (const Binding* binding = BindingOf(window); binding && binding->form)
    if (const int formDotsPerInch = RecordOf(binding->form).dotsPerInch; formDotsPerInch > 0)
      return formDotsPerInch;
  return ScreenDotsPerInch(GetAncestor(window, GA_ROOT));
}

int Scaled(HWND window, int designPixels) { return ScaledAt(designPixels, DotsPerInch(window)); }

int ScaledAt(int designPixels, int dotsPerInch) {
  return MulDiv(designPixels, dotsPerInch, kDesignDotsPerInch);
}

namespace {

// More than the answers to older requests that may still be on their way
// when the window asks (the two of a density change, and each ask's own):
// a window manager that keeps the window at a size of its own is asked no
// more than this at a density.
constexpr int kMostSizeAsks = 5;

// The client size the definition gives the form at its density.
SIZE OwnClientSize(HWND window, const Binding& record) {
  return {Scaled(window, record.designBounds.right), Scaled(window, record.designBounds.bottom)};
}

}  // namespace

void NoteNewClientSize(TForm& form, int width, int height) {
  Binding& record = RecordOf(&form);
  const HWND window = record.window;
  if (!window || !record.placed) return;
  const SIZE own = OwnClientSize(window, record);
  if ((width == own.cx && height == own.cy) || record.sizeAsks >= kMostSizeAsks) return;
  ++record.sizeAsks;
  // Should the queue be full, the window stays as it is; nothing to tell.
  PostMessageW(window, kTakeOwnSize, 0, 0);
}

void TakeOwnSize(TForm& form) {
  const Binding& record = RecordOf(&form);
  const HWND window = record.window;
  // A minimized window is sized again as it is restored (WM_SIZE).
  if (!window || !record.placed || IsIconic(window)) return;
  RECT client;
  Checked(GetClientRect(window, &client), "measure the window", "GetClientRect");
  const SIZE own = OwnClientSize(window, record);
  if (client.right != own.cx || client.bottom != own.cy)
    form.SetClientSize(record.designBounds.right, record.designBounds.bottom);
}

void LayOutAgain(TForm& form, int dotsPerInch, const RECT& suggested) {
  const HWND window = WindowOf(&form);
  Binding& record = RecordOf(&form);
  record.dotsPerInch = dotsPerInch;
  for (const auto& control : form.Controls()) {
    if (const Binding& placed = RecordOf(control.get()); placed.placed) {
      const RECT design = placed.designBounds;
      control->SetBounds(design.left, design.top, design.right - design.left, design.bottom - design.top);
    }
    // The same font, made again at the new density; an edit box's height follows.
    control->Font->Assign(*control->Font);
  }
  Checked(SetWindowPos(window, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                       suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE),
          "move the window to its new screen", "SetWindowPos");
  // The client area is the definition's at the new density, each length
  // rounded as a start there rounds it. The system's suggestion may miss it
  // by a pixel or more: the system scales a size as a whole rather than
  // each length of the definition, and Windows 8.1 and 10 before 1703 scale
  // the whole window, frame and all, by the ratio of the densities, though
  // the frame does not grow in proportion (its caption and borders are the
  // system's own metrics at the new density). There the window keeps the
  // suggested place and takes the definition's size, as a start there
  // would have it.
  // The asks count afresh at the new density (the suggested size just taken
  // was no window manager's).
  record.sizeAsks = 0;
  TakeOwnSize(form);
}

}  // namespace platform::win32
