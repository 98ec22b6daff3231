#include "platform/win32/accessibility.hpp"

#include "platform/announcement.hpp"
#include "platform/form.hpp"

#include <oleacc.h>

// What the Windows backend tells a screen reader beyond what the system's
// controls tell: the edit boxes' names, and announcements as a live region,
// both through the system's dynamic annotation (IAccPropServices).
namespace platform {
namespace win32 {
namespace {

// Spelled out here so that no import library beyond ole32 is needed.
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

// The system's annotation service, made once; nullptr where the system has
// none (then the controls keep what the system tells of them).
IAccPropServices* Annotations() {
  static IAccPropServices* const services = []() -> IAccPropServices* {
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    if (FAILED(com) && com != RPC_E_CHANGED_MODE) return nullptr;
    void* made = nullptr;
    if (FAILED(CoCreateInstance(kAccPropServicesClass, nullptr, CLSCTX_INPROC_SERVER,
                                kAccPropServicesInterface, &made)))
      return nullptr;
    return static_cast<IAccPropServices*>(made);
  }();
  return services;
}

// The announcement region: a static text of no size, marked live, on the
// window; its text is the announcement.
::HWND AnnouncementRegion(::HWND window) {
  if (::HWND found = GetDlgItem(window, kAnnouncementId)) return found;
  ::HWND region = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_NOPREFIX, 0, 0, 0, 0, window,
                                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(kAnnouncementId)),
                                  GetModuleHandleW(nullptr), nullptr);
  if (!region) return nullptr;
  if (IAccPropServices* services = Annotations()) {
    VARIANT live{};
    live.vt = VT_I4;
    live.lVal = kPolite;
    services->SetHwndProp(region, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, kLiveSettingProperty, live);
  }
  return region;
}

}  // namespace

void SetAccessibleName(::HWND control, const String& name) {
  if (IAccPropServices* services = Annotations())
    services->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, kNameProperty,
                             Wide(name).c_str());
}

void ClearAccessibleName(::HWND control) {
  if (IAccPropServices* services = Annotations())
    services->ClearHwndProps(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, &kNameProperty, 1);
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
  const ::HWND region = win32::AnnouncementRegion(win32::WindowOf(&form));
  if (!region || !SetWindowTextW(region, win32::Wide(text).c_str())) return;
  NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, region, OBJID_CLIENT, CHILDID_SELF);
}

}  // namespace platform
