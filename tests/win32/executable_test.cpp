// What the built vantrelo.exe carries, read back as Windows reads it: its
// version resource (what Explorer's Properties show), its icon at every
// size, and its manifest, read as XML; and
// that the controls the manifest asks for, Common Controls 6, are the ones
// the window really gets.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "icon_pixels.hpp"
#include "table_rows.hpp"
#include "win32/win32_window_driver.hpp"

#include <commctrl.h>
#include <shlwapi.h>
#include <winver.h>
#include <xmllite.h>

namespace {

using behaviour::Utf8;
using namespace std::string_view_literals;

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

// vantrelo.exe loaded as data, for its resources.
class ProgramImage {
 public:
  ProgramImage() : module_(LoadLibraryExW(ProgramPath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE)) {}
  ~ProgramImage() {
    if (module_) FreeLibrary(module_);
  }
  ProgramImage(const ProgramImage&) = delete;
  ProgramImage& operator=(const ProgramImage&) = delete;

  // The bytes of a resource, empty when there is none.
  std::string Resource(LPCWSTR name, LPCWSTR type) const {
    std::string bytes;
    if (!module_) return bytes;
    if (const HRSRC found = FindResourceW(module_, name, type))
      if (const HGLOBAL loaded = LoadResource(module_, found))
        bytes.assign(static_cast<const char*>(LockResource(loaded)), SizeofResource(module_, found));
    return bytes;
  }

 private:
  HMODULE module_;
};

// --- the icon -------------------------------------------------------------------

// The icon resource MAINICON: a group (RT_GROUP_ICON) that lists one image
// (RT_ICON) for each size.
#pragma pack(push, 2)
struct GroupIconEntry {
  BYTE width, height, colours, reserved;  // 0 for 256
  WORD planes, bitCount;
  DWORD bytes;
  WORD id;
};
#pragma pack(pop)

// Every image is the picture at its size, drawn as Windows draws it, so
// Windows never stretches one size into another; from 256 pixels on it is
// a PNG, below a bitmap that every Windows reads.
TEST(ProgramIcon, HoldsThePictureAtEverySizeWindowsAsksFor) {
  const ProgramImage image;
  const std::string group = image.Resource(L"MAINICON", RT_GROUP_ICON);
  ASSERT_GE(group.size(), 3 * sizeof(WORD)) << "no icon MAINICON in vantrelo.exe";
  WORD count = 0;
  std::memcpy(&count, group.data() + 2 * sizeof(WORD), sizeof count);
  ASSERT_EQ(group.size(), 3 * sizeof(WORD) + count * sizeof(GroupIconEntry));
  std::vector<int> sizes;
  for (WORD i = 0; i < count; ++i) {
    GroupIconEntry entry{};
    std::memcpy(&entry, group.data() + 3 * sizeof(WORD) + i * sizeof entry, sizeof entry);
    const int size = entry.width ? entry.width : 256;
    sizes.push_back(size);
    SCOPED_TRACE(std::to_string(size) + " x " + std::to_string(size));
    std::string bits = image.Resource(MAKEINTRESOURCEW(entry.id), RT_ICON);
    ASSERT_EQ(bits.size(), entry.bytes);
    EXPECT_EQ(bits.compare(0, 8, "\x89PNG\r\n\x1a\n"sv) == 0, size >= 256) << "PNG from 256 on";
    const HICON icon =
        CreateIconFromResourceEx(reinterpret_cast<PBYTE>(bits.data()), static_cast<DWORD>(bits.size()), TRUE,
                                 0x00030000, size, size, LR_DEFAULTCOLOR);
    ASSERT_NE(icon, nullptr) << "Windows cannot read the image";
    EXPECT_EQ(win32_test::IconWidth(icon), size);
    EXPECT_EQ(win32_test::DrawnPixels(icon, size), win32_test::PictureAt(size));
    DestroyIcon(icon);
  }
  EXPECT_EQ(sizes, std::vector<int>({VANTRELO_WINDOWS_ICON_SIZES}));
}

// --- the manifest ---------------------------------------------------------------

// The manifest is resource type 24, id 1, the one the system reads at the
// process's start.
std::string ManifestText() { return ProgramImage().Resource(MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24)); }

// One element of the manifest as an XML reader gives it: its namespace and
// name and those of the elements it lies in, from the root; its attributes
// and its text.
struct ManifestElement {
  std::vector<std::pair<std::wstring, std::wstring>> path;  // (namespace, name)
  std::map<std::wstring, std::wstring> values;              // attributes by name; L"": the text
};

// The manifest read by the system's XML reader (XmlLite), loaded as Windows
// itself has it, since MinGW has no import library for it.
std::vector<ManifestElement> ReadManifest(const std::string& text) {
  std::vector<ManifestElement> elements;
  const HMODULE xmllite = LoadLibraryW(L"xmllite.dll");
  if (!xmllite) {
    ADD_FAILURE() << "no xmllite.dll";
    return elements;
  }
  using CreateXmlReaderFunction = HRESULT(WINAPI*)(REFIID, void**, IMalloc*);
  const auto createXmlReader = reinterpret_cast<CreateXmlReaderFunction>(
      reinterpret_cast<void*>(GetProcAddress(xmllite, "CreateXmlReader")));
  IXmlReader* reader = nullptr;
  IStream* stream =
      SHCreateMemStream(reinterpret_cast<const BYTE*>(text.data()), static_cast<UINT>(text.size()));
  if (!createXmlReader ||
      FAILED(createXmlReader(__uuidof(IXmlReader), reinterpret_cast<void**>(&reader), nullptr)) || !stream ||
      FAILED(reader->SetInput(stream))) {
    ADD_FAILURE() << "the XML reader did not start";
  } else {
    std::vector<std::size_t> open;  // indexes of the elements the reader is inside
    auto current = [&](IXmlReader* r, HRESULT (STDMETHODCALLTYPE IXmlReader::*get)(LPCWSTR*, UINT*)) {
      LPCWSTR value = nullptr;
      UINT length = 0;
      (r->*get)(&value, &length);
      return std::wstring(value ? value : L"", length);
    };
    XmlNodeType type;
    HRESULT read;
    while ((read = reader->Read(&type)) == S_OK) {
      if (type == XmlNodeType_Element) {
        ManifestElement element;
        if (!open.empty()) element.path = elements[open.back()].path;
        element.path.emplace_back(current(reader, &IXmlReader::GetNamespaceUri),
                                  current(reader, &IXmlReader::GetLocalName));
        const bool empty = reader->IsEmptyElement();
        for (HRESULT more = reader->MoveToFirstAttribute(); more == S_OK;
             more = reader->MoveToNextAttribute())
          if (current(reader, &IXmlReader::GetNamespaceUri) != L"http://www.w3.org/2000/xmlns/")
            element.values[current(reader, &IXmlReader::GetLocalName)] =
                current(reader, &IXmlReader::GetValue);
        elements.push_back(element);
        if (!empty) open.push_back(elements.size() - 1);
      } else if (type == XmlNodeType_Text && !open.empty()) {
        elements[open.back()].values[L""] += current(reader, &IXmlReader::GetValue);
      } else if (type == XmlNodeType_EndElement && !open.empty()) {
        open.pop_back();
      }
    }
    if (FAILED(read)) ADD_FAILURE() << "the manifest is not well-formed XML: " << std::hex << read;
  }
  if (reader) reader->Release();
  if (stream) stream->Release();
  FreeLibrary(xmllite);
  return elements;
}

// The namespaces Windows reads each setting from.
constexpr wchar_t kAssemblyV1[] = L"urn:schemas-microsoft-com:asm.v1";
constexpr wchar_t kAssemblyV3[] = L"urn:schemas-microsoft-com:asm.v3";
constexpr wchar_t kCompatibility[] = L"urn:schemas-microsoft-com:compatibility.v1";
constexpr wchar_t kSettings2005[] = L"http://schemas.microsoft.com/SMI/2005/WindowsSettings";
constexpr wchar_t kSettings2016[] = L"http://schemas.microsoft.com/SMI/2016/WindowsSettings";

// A setting: the element, with each element it lies in, in the namespace
// Windows reads it from, and what it must say.
struct ManifestSetting {
  const char* name;
  std::vector<std::pair<std::wstring, std::wstring>> path;
  std::map<std::wstring, std::wstring> values;
};

const std::vector<std::pair<std::wstring, std::wstring>> kCompatibilityPath = {
    {kAssemblyV1, L"assembly"},
    {kCompatibility, L"compatibility"},
    {kCompatibility, L"application"},
    {kCompatibility, L"supportedOS"}};
const std::vector<std::pair<std::wstring, std::wstring>> kSettingsPath = {
    {kAssemblyV1, L"assembly"}, {kAssemblyV3, L"application"}, {kAssemblyV3, L"windowsSettings"}};

std::vector<std::pair<std::wstring, std::wstring>> Setting(const wchar_t* space, const wchar_t* name) {
  auto path = kSettingsPath;
  path.emplace_back(space, name);
  return path;
}

const ManifestSetting kManifestSettings[] = {
    {"CommonControls6",
     {{kAssemblyV1, L"assembly"},
      {kAssemblyV1, L"dependency"},
      {kAssemblyV1, L"dependentAssembly"},
      {kAssemblyV1, L"assemblyIdentity"}},
     {{L"type", L"win32"},
      {L"name", L"Microsoft.Windows.Common-Controls"},
      {L"version", L"6.0.0.0"},
      {L"publicKeyToken", L"6595b64144ccf1df"}}},
    {"AsInvoker",
     {{kAssemblyV1, L"assembly"},
      {kAssemblyV3, L"trustInfo"},
      {kAssemblyV3, L"security"},
      {kAssemblyV3, L"requestedPrivileges"},
      {kAssemblyV3, L"requestedExecutionLevel"}},
     {{L"level", L"asInvoker"}, {L"uiAccess", L"false"}}},
    {"Windows7", kCompatibilityPath, {{L"Id", L"{35138b9a-5d96-4fbd-8e2d-a2440225f93a}"}}},
    {"Windows8", kCompatibilityPath, {{L"Id", L"{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}"}}},
    {"Windows81", kCompatibilityPath, {{L"Id", L"{1f676c76-80e1-4239-95bb-83d0f6d0da78}"}}},
    {"Windows10And11", kCompatibilityPath, {{L"Id", L"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"}}},
    // Windows 10 from 1607 on: the first kind it knows.
    {"PerMonitorV2", Setting(kSettings2016, L"dpiAwareness"), {{L"", L"PerMonitorV2, PerMonitor"}}},
    // Windows 8.1 per monitor, 7 and 8 the system's density.
    {"PerMonitorBefore1607", Setting(kSettings2005, L"dpiAware"), {{L"", L"true/pm"}}},
};

std::string Described(const std::vector<std::pair<std::wstring, std::wstring>>& path) {
  std::string text;
  for (const auto& [space, name] : path) text += "/{" + Utf8(space) + "}" + Utf8(name);
  return text;
}

class ProgramManifest : public ::testing::TestWithParam<ManifestSetting> {};

// Each element where Windows looks for it: an element in another namespace
// is one Windows does not read (a dpiAwareness in the 2005 namespace leaves
// Windows 10 and 11 without per-monitor v2, and wine, aware of each
// screen's density whatever the manifest says, shows nothing).
TEST_P(ProgramManifest, SettingIsWhereWindowsReadsIt) {
  const ManifestSetting& setting = GetParam();
  const std::string manifest = ManifestText();
  ASSERT_FALSE(manifest.empty()) << "no resource 24/1 in vantrelo.exe";
  std::vector<std::string> elsewhere;
  for (const ManifestElement& element : ReadManifest(manifest)) {
    if (element.path.back().second != setting.path.back().second) continue;
    bool says = true;
    for (const auto& [name, value] : setting.values) {
      const auto found = element.values.find(name);
      says = says && found != element.values.end() && found->second == value;
    }
    if (says && element.path == setting.path) return;
    elsewhere.push_back(Described(element.path));
  }
  ADD_FAILURE() << "no " << Described(setting.path) << " with the values asked for; "
                << ::testing::PrintToString(elsewhere) << " found";
}

INSTANTIATE_TEST_SUITE_P(Windows, ProgramManifest, ::testing::ValuesIn(kManifestSettings), RowName());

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
