#include "win32_window_driver.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>

#include "patience.hpp"
#include "pixel_surface.hpp"
#include "platform/application.hpp"
#include "window/form1.hpp"

namespace behaviour {
namespace {

using platform::win32::WindowOf;

// More Tab presses than the window has stops.
constexpr int kLongestTabWalk = 16;

// Clicks carry their own time stamps: a second click on the same spot is a
// double-click only when the test means one.
DWORD gMouseClock = 0;

DWORD NextClickTime(DWORD gap) {
  if (gMouseClock == 0) gMouseClock = GetTickCount();
  gMouseClock += gap;
  return gMouseClock;
}

struct PendingAnswer {
  std::string answer;
  MessageBoxSeen* seen = nullptr;
  std::function<void()> whileOpen;
  bool active = false;
  // Answering every box rather than the next one.
  std::vector<MessageBoxSeen>* everySeen = nullptr;
  bool every = false;
  ::HWND answered = nullptr;  // the last box clicked, until it has closed
};
PendingAnswer gPending;
UINT_PTR gEveryTimer = 0;

void SendKey(WORD key, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  // The keypad's Enter is Enter from an extended key.
  const bool keypadEnter = key == kKeypadEnterKey;
  input.ki.wVk = keypadEnter ? VK_RETURN : key;
  input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(input.ki.wVk, MAPVK_VK_TO_VSC));
  input.ki.dwFlags = (up ? KEYEVENTF_KEYUP : 0) | (keypadEnter ? KEYEVENTF_EXTENDEDKEY : 0);
  SendInput(1, &input, sizeof input);
}

std::vector<WORD> ModifierKeys(TShiftState modifiers) {
  std::vector<WORD> keys;
  if (modifiers.Contains(platform::ssCtrl)) keys.push_back(VK_CONTROL);
  if (modifiers.Contains(platform::ssShift)) keys.push_back(VK_SHIFT);
  if (modifiers.Contains(platform::ssAlt)) keys.push_back(VK_MENU);
  return keys;
}

bool IsClass(::HWND window, const wchar_t* name) {
  wchar_t className[16] = {};
  GetClassNameW(window, className, 16);
  return _wcsicmp(className, name) == 0;
}

void Inspect(::HWND box, MessageBoxSeen& seen) {
  seen.shown = true;
  seen.caption = Utf8(WindowTextOf(box));
  struct Button {
    int left;
    std::string text;
  };
  std::vector<Button> buttons;
  for (::HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    const LONG style = GetWindowLongW(child, GWL_STYLE);
    if (IsClass(child, L"Button")) {
      if (!IsWindowVisible(child)) continue;
      RECT r;
      GetWindowRect(child, &r);
      buttons.push_back({r.left, Utf8(WindowTextOf(child))});
      if (SendMessageW(child, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON)
        seen.defaultButton = buttons.back().text;
    } else if (IsClass(child, L"Static") && (style & SS_TYPEMASK) == SS_ICON) {
      const auto icon = reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0));
      seen.icon = !icon                                                                 ? BoxIcon::kNone
                  : icon == LoadIconW(nullptr, reinterpret_cast<LPCWSTR>(IDI_QUESTION)) ? BoxIcon::kQuestion
                  : icon == LoadIconW(nullptr, reinterpret_cast<LPCWSTR>(IDI_HAND))     ? BoxIcon::kStop
                                                                                        : BoxIcon::kOther;
    } else if (IsClass(child, L"Static") && !WindowTextOf(child).empty()) {
      seen.text = Utf8(WindowTextOf(child));
    }
  }
  std::sort(buttons.begin(), buttons.end(), [](const Button& a, const Button& b) { return a.left < b.left; });
  for (const Button& b : buttons) seen.buttonsLeftToRight.push_back(b.text);
}

void CALLBACK AnswerWhenShown(::HWND, UINT, UINT_PTR timer, DWORD) {
  if (!gPending.active) {
    KillTimer(nullptr, timer);
    return;
  }
  const ::HWND box = OpenMessageBox();
  if (!box || GetForegroundWindow() != box) return;
  if (gPending.every) {
    if (box == gPending.answered) return;  // its click is on the way
    gPending.answered = box;
    gPending.everySeen->emplace_back();
    Inspect(box, gPending.everySeen->back());
  } else {
    KillTimer(nullptr, timer);
    gPending.active = false;
  }
  if (gPending.seen) Inspect(box, *gPending.seen);
  if (gPending.whileOpen) {
    gPending.whileOpen();
    Win32WindowDriver::Pump();
    // An answered box is hidden at once, and destroyed when its loop ends.
    const bool closed = !IsWindow(box) || !IsWindowVisible(box);
    if (gPending.seen) gPending.seen->closedByInput = closed;
    if (closed) return;
    // Input that reached a window behind the box may have raised it above.
    SetForegroundWindow(box);
    Win32WindowDriver::Pump();
  }
  for (::HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (!IsWindowVisible(child)) continue;
    const std::string text = Utf8(WindowTextOf(child));
    if (text.rfind(gPending.answer, 0) != 0) continue;
    RECT r;
    GetWindowRect(child, &r);
    SetCursorPos((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    INPUT clicks[2] = {};
    clicks[0].type = clicks[1].type = INPUT_MOUSE;
    clicks[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    clicks[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    clicks[0].mi.time = clicks[1].mi.time = NextClickTime(1000);
    SendInput(2, clicks, sizeof(INPUT));
    return;
  }
  ADD_FAILURE() << "the message box has no button \"" << gPending.answer << "\"";
}

// The system colours a theme sets, and each theme's.
constexpr int kThemeElements[] = {COLOR_WINDOW,       COLOR_WINDOWTEXT, COLOR_BTNFACE,       COLOR_BTNTEXT,
                                  COLOR_GRAYTEXT,     COLOR_HIGHLIGHT,  COLOR_HIGHLIGHTTEXT, COLOR_HOTLIGHT,
                                  COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW};
constexpr int kThemeSize = static_cast<int>(std::size(kThemeElements));
constexpr COLORREF kDarkColours[] = {RGB(0x3D, 0x3D, 0x3D), RGB(0xFF, 0xFF, 0xFF), RGB(0x42, 0x42, 0x45),
                                     RGB(0xFF, 0xFF, 0xFF), RGB(0x80, 0x80, 0x80), RGB(0x12, 0x60, 0x8A),
                                     RGB(0xF9, 0xF9, 0xF9), RGB(0x09, 0x86, 0xD3), RGB(0x97, 0x97, 0x97),
                                     RGB(0x30, 0x2F, 0x2E)};
constexpr COLORREF kHighContrastBlack[] = {
    RGB(0x00, 0x00, 0x00), RGB(0xFF, 0xFF, 0xFF), RGB(0x00, 0x00, 0x00), RGB(0xFF, 0xFF, 0xFF),
    RGB(0x3F, 0xF2, 0x3F), RGB(0x1A, 0xEB, 0xFF), RGB(0x00, 0x00, 0x00), RGB(0xFF, 0xFF, 0x00),
    RGB(0xFF, 0xFF, 0xFF), RGB(0xFF, 0xFF, 0xFF)};
static_assert(std::size(kDarkColours) == std::size(kThemeElements));
static_assert(std::size(kHighContrastBlack) == std::size(kThemeElements));

// Wine keeps no high contrast: SPI_SETHIGHCONTRAST does nothing there and
// SPI_GETHIGHCONTRAST always says off. Where the system does not keep it,
// the driver answers for the system: this program's import of
// SystemParametersInfoW, through which the window asks, is pointed at an
// answer of the driver's, and the windows are told of the change as the
// system tells them.
using SystemParametersInfoCall = BOOL(WINAPI*)(UINT, UINT, PVOID, UINT);
SystemParametersInfoCall gSystemParametersInfo = nullptr;
bool gHighContrastOn = false;

BOOL WINAPI HighContrastAnswer(UINT action, UINT number, PVOID data, UINT update) {
  if (action == SPI_GETHIGHCONTRAST && data &&
      static_cast<HIGHCONTRASTW*>(data)->cbSize == sizeof(HIGHCONTRASTW)) {
    auto* answer = static_cast<HIGHCONTRASTW*>(data);
    answer->dwFlags = HCF_AVAILABLE | (gHighContrastOn ? HCF_HIGHCONTRASTON : 0);
    answer->lpszDefaultScheme = nullptr;
    return TRUE;
  }
  return gSystemParametersInfo(action, number, data, update);
}

// Points this program's import of a function at another; returns the one it had.
void* ReplaceImport(const char* dll, const char* function, void* replacement) {
  auto* base = reinterpret_cast<BYTE*>(GetModuleHandleW(nullptr));
  const auto* nt =
      reinterpret_cast<const IMAGE_NT_HEADERS*>(base + reinterpret_cast<IMAGE_DOS_HEADER*>(base)->e_lfanew);
  const IMAGE_DATA_DIRECTORY& imports = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  for (auto* library = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress);
       library->Name; ++library) {
    if (_stricmp(reinterpret_cast<const char*>(base + library->Name), dll) != 0) continue;
    auto* name = reinterpret_cast<IMAGE_THUNK_DATA*>(base + library->OriginalFirstThunk);
    auto* slot = reinterpret_cast<IMAGE_THUNK_DATA*>(base + library->FirstThunk);
    for (; name->u1.AddressOfData; ++name, ++slot) {
      if (IMAGE_SNAP_BY_ORDINAL(name->u1.Ordinal)) continue;
      const auto* byName = reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + name->u1.AddressOfData);
      if (std::strcmp(reinterpret_cast<const char*>(byName->Name), function) != 0) continue;
      DWORD protection = 0;
      VirtualProtect(&slot->u1.Function, sizeof slot->u1.Function, PAGE_READWRITE, &protection);
      void* previous = reinterpret_cast<void*>(slot->u1.Function);
      slot->u1.Function = reinterpret_cast<ULONG_PTR>(replacement);
      VirtualProtect(&slot->u1.Function, sizeof slot->u1.Function, protection, &protection);
      return previous;
    }
  }
  return nullptr;
}

bool HighContrastOn() {
  HIGHCONTRASTW setting{};
  setting.cbSize = sizeof setting;
  return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof setting, &setting, 0) &&
         (setting.dwFlags & HCF_HIGHCONTRASTON);
}

void SetHighContrast(bool on) {
  if (HighContrastOn() == on) return;
  HIGHCONTRASTW setting{};
  setting.cbSize = sizeof setting;
  setting.dwFlags = on ? HCF_HIGHCONTRASTON : 0;
  SystemParametersInfoW(SPI_SETHIGHCONTRAST, sizeof setting, &setting, SPIF_SENDCHANGE);
  if (HighContrastOn() == on) return;
  if (!gSystemParametersInfo)
    gSystemParametersInfo = reinterpret_cast<SystemParametersInfoCall>(
        ReplaceImport("user32.dll", "SystemParametersInfoW", reinterpret_cast<void*>(&HighContrastAnswer)));
  ASSERT_NE(gSystemParametersInfo, nullptr) << "no import of SystemParametersInfoW to answer through";
  gHighContrastOn = on;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](::HWND window, LPARAM) -> BOOL {
        SendMessageW(window, WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST, 0);
        return TRUE;
      },
      0);
}

}  // namespace

std::unique_ptr<WindowDriver> OpenWindow(Theme theme) { return std::make_unique<Win32WindowDriver>(theme); }

void SetSystemColours(int count, const int* elements, const COLORREF* colours) {
  if (!SetSysColors(count, elements, colours)) ADD_FAILURE() << "the system's colours could not be set";
}

DesktopTheme::DesktopTheme() {
  for (const int element : kThemeElements) before_.push_back(GetSysColor(element));
}

DesktopTheme::~DesktopTheme() {
  if (changed_) Use(Theme::kDefault);
}

// The colours first, then high contrast, as a person turning high contrast
// off and picking colours would: the window must follow each.
void DesktopTheme::Use(Theme theme) {
  const COLORREF* colours = theme == Theme::kDark           ? kDarkColours
                            : theme == Theme::kHighContrast ? kHighContrastBlack
                                                            : before_.data();
  SetSystemColours(kThemeSize, kThemeElements, colours);
  SetHighContrast(theme == Theme::kHighContrast);
  changed_ = theme != Theme::kDefault;
}

std::string Utf8(const std::wstring& text) { return platform::win32::FromWide(text).Utf8(); }
std::wstring Wide(const std::string& text) { return platform::win32::Wide(text); }
std::wstring WindowTextOf(::HWND window) { return platform::win32::WindowText(window); }

SIZE ExtentInFont(::HWND control, const std::wstring& text) {
  const HDC dc = GetDC(control);
  const HGDIOBJ previous =
      SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(control, WM_GETFONT, 0, 0)));
  SIZE extent{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
  SelectObject(dc, previous);
  ReleaseDC(control, dc);
  return extent;
}

std::vector<std::string> ClippedCaptions(::HWND box) {
  std::vector<std::string> clipped;
  for (::HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (!IsClass(child, L"Button") || !IsWindowVisible(child)) continue;
    std::wstring caption = WindowTextOf(child);
    caption.erase(std::remove(caption.begin(), caption.end(), L'&'), caption.end());
    RECT inside;
    GetClientRect(child, &inside);
    InflateRect(&inside, -3, -3);  // the bevel and the focus frame
    if (ExtentInFont(child, caption).cx > inside.right - inside.left)
      clipped.push_back(Utf8(WindowTextOf(child)));
  }
  return clipped;
}

::HWND OpenMessageBox() {
  ::HWND found = nullptr;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](::HWND window, LPARAM result) -> BOOL {
        if (IsClass(window, L"#32770") && IsWindowVisible(window)) {
          *reinterpret_cast<::HWND*>(result) = window;
          return FALSE;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

void Win32WindowDriver::Pump() {
  for (int idleRounds = 0; idleRounds < 2;) {
    MSG message;
    bool any = false;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      any = true;
      // An open message box takes its keys as its own loop gives them.
      const ::HWND box = OpenMessageBox();
      if (box && IsDialogMessageW(box, &message)) continue;
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    if (any) {
      idleRounds = 0;
    } else {
      ++idleRounds;
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 2, QS_ALLINPUT);
    }
  }
}

bool Win32WindowDriver::PumpUntil(const std::function<bool()>& holds) {
  const ULONGLONG deadline = GetTickCount64() + kPatienceMs;
  while (!holds()) {
    if (GetTickCount64() >= deadline) return false;
    Pump();
  }
  return true;
}

Win32WindowDriver::Win32WindowDriver(Theme theme) {
  theme_.Use(theme);
  platform::Application->CreateForm(Form1);
  Form1->Show();
  SetClipboard(L"");  // every window starts on an empty clipboard
  // Under wine the activation comes from the window manager, as it would
  // for a user's click; asked for until it has come.
  PumpUntil([this] {
    if (GetForegroundWindow() == Window()) return true;
    SetForegroundWindow(Window());
    return false;
  });
  Pump();
  ready_ = GetForegroundWindow() == Window() && GetFocus() != nullptr;
}

Win32WindowDriver::~Win32WindowDriver() {
  // An answer set up for a box that never showed would otherwise wait for
  // the next test's box.
  if (gPending.active && !gPending.every) ADD_FAILURE() << "an expected message box never showed";
  StopAnswering();
  platform::Application->DestroyForms();
  Form1 = nullptr;
  Pump();
}

::HWND Win32WindowDriver::Window() const { return WindowOf(Form1); }

void Win32WindowDriver::UseTheme(Theme theme) {
  theme_.Use(theme);
  Pump();
}

namespace {

// The pixels of a device context's rectangle, in the layer's colours; none
// where they could not be read.
Picture ReadPixels(HDC source, int left, int top, int width, int height) {
  PixelSurface surface(width, height);
  if (!surface.Count()) return {};
  if (!BitBlt(surface.Dc(), 0, 0, width, height, source, left, top, SRCCOPY)) {
    ADD_FAILURE() << "the pixels could not be read";
    return {};
  }
  Picture picture{width, height, {}};
  const DWORD* pixels = surface.Pixels();
  for (int i = 0; i < surface.Count(); ++i) {
    const DWORD rgb = pixels[i];  // 0x00RRGGBB
    picture.pixels.push_back(
        static_cast<TColor>(((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16)));
  }
  return picture;
}

}  // namespace

// The window draws into a surface of its own, which reaches the screen a
// moment later (under wine, when its message loop next flushes it): the
// screen is read once it shows what the window drew.
Picture Win32WindowDriver::Grab(const char* name) const {
  const ::HWND control = Control(name);
  RedrawWindow(Window(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  Pump();
  RECT r;
  GetClientRect(control, &r);
  MapWindowPoints(control, HWND_DESKTOP, reinterpret_cast<POINT*>(&r), 2);
  const bool frameToo = control != Window();
  if (frameToo) GetWindowRect(control, &r);
  const int width = r.right - r.left, height = r.bottom - r.top;
  const HDC own = frameToo ? GetWindowDC(control) : GetDC(control);
  const Picture drawn = ReadPixels(own, 0, 0, width, height);
  ReleaseDC(control, own);
  const HDC screen = GetDC(nullptr);
  Picture shown;
  const bool showsIt = PumpUntil([&] {
    shown = ReadPixels(screen, r.left, r.top, width, height);
    return shown == drawn;
  });
  ReleaseDC(nullptr, screen);
  EXPECT_TRUE(showsIt) << "the screen does not show what " << name << " drew";
  return shown;
}

::HWND Win32WindowDriver::Control(const char* name) const {
  if (std::strcmp(name, "Form1") == 0) return Window();
  for (const auto& control : Form1->Controls())
    if (control->Name == name) return WindowOf(control.get());
  ADD_FAILURE() << "no control " << name;
  return nullptr;
}

std::string Win32WindowDriver::Text(const char* name) const { return Utf8(WindowTextOf(Control(name))); }

std::string Win32WindowDriver::FocusName() const {
  const ::HWND focus = GetFocus();
  if (!focus) return "(none)";
  if (focus == Window()) return "Form1";
  for (const auto& control : Form1->Controls())
    if (WindowOf(control.get()) == focus) return control->Name;
  return "(elsewhere)";
}

bool Win32WindowDriver::HasInputContext(::HWND window) {
  const HIMC context = ImmGetContext(window);
  if (context) ImmReleaseContext(window, context);
  return context != nullptr;
}

bool Win32WindowDriver::FocusTakesInputMethod() const { return HasInputContext(GetFocus()); }

namespace {
LOGFONTW FontOf(::HWND control) {
  const auto font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
  LOGFONTW logical{};
  if (!font || !GetObjectW(font, sizeof logical, &logical)) ADD_FAILURE() << "a control without a font";
  return logical;
}

int ScreenDotsPerInch() {
  const HDC screen = GetDC(nullptr);
  const int dotsPerInch = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dotsPerInch;
}
}  // namespace

// Back in the definition's pixels first (the window scaled them by the
// density and rounded), so that the points come out as at 96 per inch.
int Win32WindowDriver::FontPoints(const char* name) const {
  const LONG height = FontOf(Control(name)).lfHeight;
  return MulDiv(MulDiv(height < 0 ? -height : height, 96, ScreenDotsPerInch()), 72, 96);
}

bool Win32WindowDriver::Bold(const char* name) const { return FontOf(Control(name)).lfWeight >= FW_BOLD; }

// The colour the window gives the system to paint the box's background
// with, asked as the box asks before it paints.
TColor Win32WindowDriver::Colour(const char* name) const {
  const ::HWND edit = Control(name);
  const HDC dc = GetDC(edit);
  const bool readOnly = !IsWindowEnabled(edit) || (GetWindowLongW(edit, GWL_STYLE) & ES_READONLY);
  const auto brush =
      reinterpret_cast<HBRUSH>(SendMessageW(Window(), readOnly ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT,
                                            reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(edit)));
  ReleaseDC(edit, dc);
  LOGBRUSH logical{};
  if (!brush || !GetObjectW(brush, sizeof logical, &logical)) return -1;
  return static_cast<TColor>(logical.lbColor);
}

TColor Win32WindowDriver::DesktopEditColour() const { return static_cast<TColor>(GetSysColor(COLOR_WINDOW)); }

int Win32WindowDriver::Height(const char* name) const { return Place(name).height; }

// The screen's pixels back in the definition's, at 96 per inch: the window
// scales each length by the density and rounds, which this undoes exactly.
Bounds Win32WindowDriver::Place(const char* name) const {
  RECT r;
  GetWindowRect(Control(name), &r);
  MapWindowPoints(HWND_DESKTOP, Window(), reinterpret_cast<POINT*>(&r), 2);
  const int dpi = ScreenDotsPerInch();
  return {MulDiv(r.left, 96, dpi), MulDiv(r.top, 96, dpi), MulDiv(r.right - r.left, 96, dpi),
          MulDiv(r.bottom - r.top, 96, dpi)};
}

bool Win32WindowDriver::OnTop() const { return (GetWindowLongW(Window(), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }
bool Win32WindowDriver::Checked() const {
  return SendMessageW(Control("CheckBox1"), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

bool Win32WindowDriver::Active() const {
  return PumpUntil([this] { return GetForegroundWindow() == Window(); });
}

void Win32WindowDriver::CommandKey(platform::EditCommand command) {
  using platform::EditCommand;
  static constexpr std::pair<EditCommand, short> kCommands[] = {
      {EditCommand::Undo, APPCOMMAND_UNDO},   {EditCommand::Redo, APPCOMMAND_REDO},
      {EditCommand::Cut, APPCOMMAND_CUT},     {EditCommand::Copy, APPCOMMAND_COPY},
      {EditCommand::Paste, APPCOMMAND_PASTE},
  };
  const HWND focus = GetFocus();
  for (const auto& [known, code] : kCommands)
    if (known == command)
      SendMessageW(focus, WM_APPCOMMAND, reinterpret_cast<WPARAM>(focus),
                   MAKELPARAM(0, FAPPCOMMAND_KEY | code));
  Pump();
}

void Win32WindowDriver::Key(WORD key, TShiftState modifiers) {
  const std::vector<WORD> held = ModifierKeys(modifiers);
  for (WORD m : held) SendKey(m, false);
  SendKey(key, false);
  SendKey(key, true);
  for (auto m = held.rbegin(); m != held.rend(); ++m) SendKey(*m, true);
  Pump();
}

void Win32WindowDriver::Type(char32_t character) {
  std::wstring units;
  if (character < 0x10000) {
    units += static_cast<wchar_t>(character);
  } else {
    const char32_t v = character - 0x10000;
    units += static_cast<wchar_t>(0xD800 + (v >> 10));
    units += static_cast<wchar_t>(0xDC00 + (v & 0x3FF));
  }
  for (const wchar_t unit : units) {
    INPUT input[2] = {};
    input[0].type = input[1].type = INPUT_KEYBOARD;
    input[0].ki.wScan = input[1].ki.wScan = static_cast<WORD>(unit);
    input[0].ki.dwFlags = KEYEVENTF_UNICODE;
    input[1].ki.dwFlags = KEYEVENTF_UNICODE | KEYEVENTF_KEYUP;
    SendInput(2, input, sizeof(INPUT));
  }
  Pump();
}

void Win32WindowDriver::Type(const std::string& text) {
  const std::wstring units = Wide(text);
  for (std::size_t i = 0; i < units.size(); ++i) {
    char32_t c = units[i];
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < units.size())
      c = 0x10000 + ((c - 0xD800) << 10) + (units[++i] - 0xDC00);
    Type(c);
  }
}

void Win32WindowDriver::CommitFromInputMethod(const std::string& text) {
  for (const wchar_t unit : Wide(text)) PostMessageW(GetFocus(), WM_IME_CHAR, unit, 1);
  Pump();
}

void Win32WindowDriver::MouseAt(::HWND control, DWORD down, DWORD up, int clicks) {
  RECT r;
  GetWindowRect(control, &r);
  SetCursorPos((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  for (int i = 0; i < clicks; ++i) {
    INPUT input[2] = {};
    input[0].type = input[1].type = INPUT_MOUSE;
    input[0].mi.dwFlags = down;
    input[1].mi.dwFlags = up;
    input[0].mi.time = input[1].mi.time = NextClickTime(i == 0 ? 1000 : 10);
    SendInput(2, input, sizeof(INPUT));
  }
  Pump();
}

void Win32WindowDriver::Click(const char* name) {
  MouseAt(Control(name), MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, 1);
}
void Win32WindowDriver::DoubleClick(const char* name) {
  MouseAt(Control(name), MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, 2);
}

void Win32WindowDriver::Focus(const char* name) {
  const std::string wanted = name;
  if (wanted == "Form1") {
    SetFocus(Window());
    Pump();
    return;
  }
  if (IsClass(Control(name), L"Edit")) {
    Click(name);
    return;
  }
  for (int step = 0; step < kLongestTabWalk && FocusName() != wanted; ++step) Key(VK_TAB);
}

void Win32WindowDriver::SetClipboard(const std::string& text) { SetClipboard(Wide(text)); }

void Win32WindowDriver::SetClipboard(const std::wstring& units) {
  if (!OpenClipboard(Window())) {
    ADD_FAILURE() << "the clipboard could not be opened";
    return;
  }
  EmptyClipboard();
  if (!units.empty()) {
    const std::size_t bytes = (units.size() + 1) * sizeof(wchar_t);
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    std::memcpy(GlobalLock(memory), units.c_str(), bytes);
    GlobalUnlock(memory);
    SetClipboardData(CF_UNICODETEXT, memory);
  }
  CloseClipboard();
}

std::string Win32WindowDriver::ClipboardText() const {
  if (!OpenClipboard(Window())) return {};
  std::wstring text;
  if (const HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    text = static_cast<const wchar_t*>(GlobalLock(data));
    GlobalUnlock(data);
  }
  CloseClipboard();
  return Utf8(text);
}

void Win32WindowDriver::PasteOver(const char* box, const std::string& text) {
  SetClipboard(text);
  SendMessageW(Control(box), EM_SETSEL, 0, -1);
  SendMessageW(Control(box), text.empty() ? WM_CLEAR : WM_PASTE, 0, 0);
  Pump();
}

void Win32WindowDriver::AnswerNextMessageBox(const std::string& answer, MessageBoxSeen* seen,
                                             std::function<void()> whileOpen) {
  gPending = {answer, seen, std::move(whileOpen), true};
  SetTimer(nullptr, 0, 20, AnswerWhenShown);
}

void Win32WindowDriver::CloseOpenMessageBox() {
  const ::HWND box = OpenMessageBox();
  ASSERT_NE(box, nullptr) << "no message box is open";
  PostMessageW(box, WM_SYSCOMMAND, SC_CLOSE, 0);
  Pump();
}

void Win32WindowDriver::AnswerEveryMessageBox(const std::string& answer, std::vector<MessageBoxSeen>* seen) {
  StopAnswering();
  gPending = {answer, nullptr, {}, true, seen, true, nullptr};
  gEveryTimer = SetTimer(nullptr, 0, 20, AnswerWhenShown);
}

void Win32WindowDriver::StopAnswering() {
  if (gEveryTimer) KillTimer(nullptr, gEveryTimer);
  gEveryTimer = 0;
  gPending = {};
}

}  // namespace behaviour
