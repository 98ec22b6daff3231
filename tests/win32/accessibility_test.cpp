// What a Windows screen reader is told of the window: the edit boxes'
// names, and every change a handler makes as a live region's new text,
// raised with EVENT_OBJECT_LIVEREGIONCHANGED. The test program listens for
// that event as a screen reader does (SetWinEventHook) and reads the
// region's name through MSAA, as the reader would.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "table_rows.hpp"
#include "win32/win32_window_driver.hpp"

// After the layer's headers (window_driver.hpp), which name some of the
// system's constants themselves.
#include <oleacc.h>

namespace {

using behaviour::Win32WindowDriver;

// Spelled out: given the import library's IID_IAccessible, oleacc answered
// E_NOINTERFACE under wine.
constexpr IID kAccessibleInterface = {
    0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

std::string NameOf(IAccessible* accessible, LONG child) {
  VARIANT which{};
  which.vt = VT_I4;
  which.lVal = child;
  BSTR name = nullptr;
  if (accessible->get_accName(which, &name) != S_OK || !name) return "(no name)";
  std::string text = behaviour::Utf8(name);
  SysFreeString(name);
  return text;
}

// Every live-region change the window raises, by the name MSAA gives the
// object the event names.
std::vector<std::string> gAnnounced;

void CALLBACK OnLiveRegionChanged(HWINEVENTHOOK, DWORD, ::HWND window, LONG object, LONG child, DWORD,
                                  DWORD) {
  IAccessible* accessible = nullptr;
  VARIANT childId{};
  if (AccessibleObjectFromEvent(window, static_cast<DWORD>(object), static_cast<DWORD>(child), &accessible,
                                &childId) != S_OK ||
      !accessible) {
    gAnnounced.push_back("(no object)");
    return;
  }
  gAnnounced.push_back(NameOf(accessible, childId.lVal));
  accessible->Release();
}

class Win32Accessibility : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(w.Ready()) << "the window did not become active";
    gAnnounced.clear();
    hook_ = SetWinEventHook(EVENT_OBJECT_LIVEREGIONCHANGED, EVENT_OBJECT_LIVEREGIONCHANGED, nullptr,
                            OnLiveRegionChanged, GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    ASSERT_NE(hook_, nullptr);
  }
  void TearDown() override {
    if (hook_) UnhookWinEvent(hook_);
  }
  Win32WindowDriver w;

 private:
  HWINEVENTHOOK hook_ = nullptr;
};

// --- names -------------------------------------------------------------------

struct NameCase {
  const char* name;
  const char* control;
  const char* spoken;
  bool annotated;  // named by the layer through IAccPropServices, not by its caption
};

const NameCase kNames[] = {
    {"SuccessCount", "Edit1", "成功数", true},
    {"FailureCount", "Edit2", "失敗数", true},
    {"Rate", "Edit3", "成功率", true},
    {"SuccessButton", "Button1", "成功(S)", false},
    {"CheckBox", "CheckBox1", "常に最前面に表示", false},
    {"Label", "Label1", "値の編集中", false},
    {"Window", "Form1", "Vantrelo", false},
};

bool UnderWine() {
  const HMODULE system = GetModuleHandleW(L"ntdll.dll");
  return system && GetProcAddress(system, "wine_get_version");
}

class Named : public Win32Accessibility, public ::testing::WithParamInterface<NameCase> {};

TEST_P(Named, ByWhatItHoldsOrItsCaption) {
  if (GetParam().annotated && UnderWine())
    GTEST_SKIP() << "wine's standard accessible objects take no name from IAccPropServices";
  IAccessible* accessible = nullptr;
  ASSERT_EQ(AccessibleObjectFromWindow(w.Control(GetParam().control), static_cast<DWORD>(OBJID_CLIENT),
                                       kAccessibleInterface, reinterpret_cast<void**>(&accessible)),
            S_OK);
  ASSERT_NE(accessible, nullptr);
  EXPECT_EQ(NameOf(accessible, CHILDID_SELF), GetParam().spoken);
  accessible->Release();
}

INSTANTIATE_TEST_SUITE_P(Controls, Named, ::testing::ValuesIn(kNames), RowName());

// --- announcements -------------------------------------------------------------

struct AnnounceCase {
  const char* name;
  std::function<void(Win32WindowDriver&)> input;
  std::vector<std::string> announced;
};

const AnnounceCase kAnnouncements[] = {
    {"AltSOnSuccess",
     [](Win32WindowDriver& w) { w.Key('S', {platform::ssAlt}); },
     {"成功数 1、成功率 100.0%"}},
    {"UndoByCtrlZ",
     [](Win32WindowDriver& w) {
       w.Key('F', {platform::ssAlt});
       w.Key('Z', {platform::ssCtrl});
     },
     {"失敗数 1、成功率 0.0%", "失敗数 0、成功率 空欄"}},
    {"TypedCountApplied",
     [](Win32WindowDriver& w) {
       w.Click("Button8");
       w.Focus("Edit1");
       w.Key(VK_END);
       w.Key(VK_BACK);
       w.Type("12");
       w.Click("Button5");
     },
     {"値の編集中", "値の編集中 終了、成功数 12、成功率 100.0%"}},
    {"ResetAnsweredYes",
     [](Win32WindowDriver& w) {
       w.Key('S', {platform::ssAlt});
       w.AnswerNextMessageBox("はい");
       w.Click("Button7");
     },
     {"成功数 1、成功率 100.0%", "成功数 0、成功率 空欄"}},
};

class Announced : public Win32Accessibility, public ::testing::WithParamInterface<AnnounceCase> {};

TEST_P(Announced, AsALiveRegionOnce) {
  GetParam().input(w);
  Win32WindowDriver::Pump();
  EXPECT_EQ(gAnnounced, GetParam().announced);
}

INSTANTIATE_TEST_SUITE_P(Inputs, Announced, ::testing::ValuesIn(kAnnouncements), RowName());

}  // namespace
