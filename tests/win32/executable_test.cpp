// What the built vantrelo.exe carries, read back as Windows reads it: its
// version resource (what Explorer's Properties show) and its manifest; and
// that the controls the manifest asks for, Common Controls 6, are the ones
// the window really gets.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "table_rows.hpp"
#include "win32/win32_window_driver.hpp"

#include <commctrl.h>
#include <winver.h>

namespace {

using behaviour::Utf8;

// The program beside the tests in the build tree: bin\vantrelo.exe from tests\win32\.
std::wstring ProgramPath() {
  wchar_t self[MAX_PATH] = {};
  const DWORD length = GetModuleFileNameW(nullptr, self, MAX_PATH);
  std::wstring path(self, length);
  for (int up = 0; up < 3; ++up) path.erase(path.find_last_of(L'\\'));
  return path + L"\\bin\\vantrelo.exe";
}

class ProgramResources : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::wstring path = ProgramPath();
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
    ASSERT_GT(size, 0U) << "no version resource in " << Utf8(path);
    version.resize(size);
    ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, size, version.data()));
  }

  std::string StringValue(const std::wstring& block, const std::wstring& name) {
    wchar_t* value = nullptr;
    UINT length = 0;
    const std::wstring key = L"\\StringFileInfo\\" + block + L"\\" + name;
    if (!VerQueryValueW(version.data(), key.c_str(), reinterpret_cast<void**>(&value), &length) || !value)
      return "(none)";
    return Utf8(std::wstring(value, length > 0 ? length - 1 : 0));
  }

  std::vector<unsigned char> version;
};

struct StringRow {
  const char* name;
  const char* expected;
};

// The project's version, as the build gives it.
const StringRow kStrings[] = {
    {"ProductName", "Vantrelo"},
    {"FileDescription", "Vantrelo"},
    {"FileVersion", VANTRELO_VERSION},
    {"ProductVersion", VANTRELO_VERSION},
    {"LegalCopyright", "Copyright (c) 2026 The Vantrelo developers"},
    {"OriginalFilename", "vantrelo.exe"},
};

TEST_F(ProgramResources, VersionStringsAreJapaneseInUnicode) {
  for (const StringRow& row : kStrings) {
    const std::wstring name(row.name, row.name + std::char_traits<char>::length(row.name));
    EXPECT_EQ(StringValue(L"041104B0", name), row.expected) << row.name;
  }
}

TEST_F(ProgramResources, TranslationIsJapaneseUnicode) {
  WORD* pairs = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueW(version.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&pairs),
                             &length));
  ASSERT_EQ(length, 2 * sizeof(WORD)) << "one language";
  EXPECT_EQ(pairs[0], 0x0411);
  EXPECT_EQ(pairs[1], 1200);
}

TEST_F(ProgramResources, FixedVersionIsTheProjects) {
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueW(version.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
  ASSERT_EQ(fixed->dwSignature, 0xFEEF04BDU);
  char text[64];
  std::snprintf(text, sizeof text, "%u.%u.%u", HIWORD(fixed->dwFileVersionMS), LOWORD(fixed->dwFileVersionMS),
                HIWORD(fixed->dwFileVersionLS));
  EXPECT_STREQ(text, VANTRELO_VERSION);
  EXPECT_EQ(fixed->dwFileVersionMS, fixed->dwProductVersionMS);
  EXPECT_EQ(fixed->dwFileVersionLS, fixed->dwProductVersionLS);
  EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
}

// The manifest is resource type 24, id 1, the one the system reads at the
// process's start.
std::string ProgramManifest() {
  const HMODULE image = LoadLibraryExW(ProgramPath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  if (!image) return "";
  std::string text;
  if (const HRSRC found = FindResourceW(image, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24)))
    if (const HGLOBAL loaded = LoadResource(image, found))
      text.assign(static_cast<const char*>(LockResource(loaded)), SizeofResource(image, found));
  FreeLibrary(image);
  return text;
}

const char* const kManifestSettings[] = {
    R"(name="Microsoft.Windows.Common-Controls" version="6.0.0.0")",
    R"(<requestedExecutionLevel level="asInvoker" uiAccess="false"/>)",
    R"(<supportedOS Id="{35138b9a-5d96-4fbd-8e2d-a2440225f93a}"/><!-- Windows 7 -->)",
    R"(<supportedOS Id="{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}"/><!-- Windows 8 -->)",
    R"(<supportedOS Id="{1f676c76-80e1-4239-95bb-83d0f6d0da78}"/><!-- Windows 8.1 -->)",
    R"(<supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"/><!-- Windows 10 and 11 -->)",
    R"(WindowsSettings">PerMonitorV2, PerMonitor</dpiAwareness>)",
    R"(WindowsSettings">true/pm</dpiAware>)",
};

TEST(ProgramManifest, AsksForSharpThemedControlsOnWindows7To11AsInvoker) {
  const std::string manifest = ProgramManifest();
  ASSERT_FALSE(manifest.empty()) << "no resource 24/1 in vantrelo.exe";
  for (const char* setting : kManifestSettings)
    EXPECT_NE(manifest.find(setting), std::string::npos) << setting;
}

// Where a class's own window procedure lives: comctl32.dll for the version 6
// controls, user32.dll for the old ones.
std::string ModuleOfClassProcedure(::HWND control) {
  const auto procedure = reinterpret_cast<const void*>(GetClassLongPtrW(control, GCLP_WNDPROC));
  HMODULE module = nullptr;
  if (!GetModuleHandleExW(
          GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
          static_cast<LPCWSTR>(procedure), &module))
    return "(unknown)";
  wchar_t path[MAX_PATH] = {};
  const DWORD length = GetModuleFileNameW(module, path, MAX_PATH);
  std::wstring name(path, length);
  name.erase(0, name.find_last_of(L'\\') + 1);
  for (wchar_t& c : name) c = static_cast<wchar_t>(towlower(c));
  return Utf8(name);
}

// The same manifest is linked into this program, so its window's controls
// are those of Common Controls 6, as the program's are. (Under wine every
// process is aware of each screen's density, manifest or not; that the
// manifest asks for it is all a test there can see.)
TEST(CommonControls6, EveryControlIsTheVersion6One) {
  behaviour::Win32WindowDriver w;
  ASSERT_TRUE(w.Ready());
  for (const char* name : {"Edit1", "Edit3", "Button1", "CheckBox1", "Label1"})
    EXPECT_EQ(ModuleOfClassProcedure(w.Control(name)), "comctl32.dll") << name;
  // A message only the version 6 button knows: the size its caption needs.
  SIZE ideal{};
  EXPECT_TRUE(SendMessageW(w.Control("Button1"), BCM_GETIDEALSIZE, 0, reinterpret_cast<LPARAM>(&ideal)));
  EXPECT_GT(ideal.cx, 0);
}

}  // namespace
