#include "platform/win32/accessibility.hpp"

#include "platform/announcement.hpp"
#include "platform/form.hpp"
#include "platform/win32/bindings.hpp"

#include <oleacc.h>

// What the Windows backend tells a screen reader beyond what the system's
// controls tell: the edit boxes' names, and announcements as a live region,
// both through the system's dynamic annotation (IAccPropServices).
namespace platform {
namespace win32 {
namespace {

// Spelled out here so that the program needs no import library for them.
constexpr CLSID kAccPropServicesClass = {
    0xb5f8350b, 0x0548, 0x48b1, {0xa6, 0xee, 0x88, 0xbd, 0x00, 0xb4, 0xa5, 0xe7}};
constexpr IID kAccPropServicesInterface = {
    0x6e26e776, 0x04f0, 0x495d, {0x80, 0xe4, 0x33, 0x30, 0x35, 0x2e, 0x31, 0x69}};
constexpr MSAAPROPID kNameProperty = {
    0x608d3df8, 0x8128, 0x4aa7, {0xa4, 0x28, 0xf5, 0x5e, 0x49, 0x26, 0x72, 0x91}};
constexpr MSAAPROPID kLiveSettingProperty = {
    0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
constexpr LONG kPolite = 1;              // LiveSetting: said when the reader is done speaking
constexpr int kAnnouncementId = 0x7A11;  // no control of the window has an id

// Whether a screen reader (or any client of the system's accessibility) has
// asked one of the program's windows for its object. Until one does, the
// annotation service is not loaded: COM and the service cost every start
// time and memory that a user without a screen reader never gets back.
bool clientPresent = false;

template <class Function>
Function ProcedureOf(HMODULE module, const char* name) {
  // Through a function pointer of no type, as the system's own headers do.
  return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

// The system's annotation service, made once, from ole32 loaded then;
// nullptr where the system has none (then the controls keep what the
// system tells of them).
IAccPropServices* Annotations() {
  static IAccPropServices* const services = []() -> IAccPropServices* {
    const HMODULE ole = LoadLibraryW(L"ole32.dll");
    if (!ole) return nullptr;
    using Initialize = HRESULT(WINAPI*)(LPVOID, DWORD);
    using Create = HRESULT(WINAPI*)(REFCLSID, LPUNKNOWN, DWORD, REFIID, LPVOID*);
    const auto initialize = ProcedureOf<Initialize>(ole, "CoInitializeEx");
    const auto create = ProcedureOf<Create>(ole, "CoCreateInstance");
    if (!initialize || !create) return nullptr;
    const HRESULT com = initialize(nullptr, COINIT_APARTMENTTHREADED);
    if (FAILED(com) && com != RPC_E_CHANGED_MODE) return nullptr;
    void* made = nullptr;
    if (FAILED(
            create(kAccPropServicesClass, nullptr, CLSCTX_INPROC_SERVER, kAccPropServicesInterface, &made)))
      return nullptr;
    return static_cast<IAccPropServices*>(made);
  }();
  return services;
}

void MarkLive(HWND region) {
  static HWND marked = nullptr;
  if (!clientPresent || region == marked) return;
  if (IAccPropServices* services = Annotations()) {
    VARIANT live{};
    live.vt = VT_I4;
    live.lVal = kPolite;
    services->SetHwndProp(region, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, kLiveSettingProperty, live);
  }
  marked = region;
}

void Annotate(HWND control, Binding& binding) {
  if (binding.accessibleName.IsEmpty()) return;
  if (IAccPropServices* services = Annotations())
    services->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, kNameProperty,
                             Wide(binding.accessibleName).c_str());
  binding.annotated = true;
}

// The announcement region: a static text of no size, marked live, on the
// window; its text is the announcement.
HWND AnnouncementRegion(HWND window) {
  if (HWND found = GetDlgItem(window, kAnnouncementId)) return found;
  HWND region = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_NOPREFIX, 0, 0, 0, 0, window,
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(kAnnouncementId)),
                                GetModuleHandleW(nullptr), nullptr);
  return region;
}

}  // namespace

void AnswerObjectRequest(HWND window, LPARAM objectId) {
  if (static_cast<LONG>(static_cast<DWORD>(objectId)) != OBJID_CLIENT) return;
  clientPresent = true;
  Binding* binding = BindingOf(window);
  if (binding && !binding->annotated) Annotate(window, *binding);
}

void RenameForScreenReaders(HWND control) {
  Binding* binding = BindingOf(control);
  if (binding && binding->annotated) Annotate(control, *binding);
}

void ForgetAnnotations(HWND control) {
  Binding* binding = BindingOf(control);
  if (!binding || !binding->annotated) return;
  if (IAccPropServices* services = Annotations())
    services->ClearHwndProps(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, &kNameProperty, 1);
  binding->annotated = false;
}

}  // namespace win32

TPlace PlaceOf(const TControl& control) {
  RECT bounds;
  if (!GetWindowRect(win32::WindowOf(&control), &bounds)) return {};
  MapWindowPoints(nullptr, GetParent(win32::WindowOf(&control)), reinterpret_cast<POINT*>(&bounds), 2);
  return {bounds.top, bounds.left};
}

// The region's text changes, and the system is told so; a reader that
// follows live regions (Narrator, NVDA) speaks the new text.
void Announce(TForm& form, const String& text) {
  const HWND region = win32::AnnouncementRegion(win32::WindowOf(&form));
  if (!region || !SetWindowTextW(region, win32::Wide(text).c_str())) return;
  win32::MarkLive(region);
  NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, region, OBJID_CLIENT, CHILDID_SELF);
}

}  // namespace platform
