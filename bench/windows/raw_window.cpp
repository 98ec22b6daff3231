// The yardstick of the Windows leg: the same thirteen system controls at the
// same places with the same fonts, made straight with the Windows API and no
// layer, and a plain message loop; the program's manifest and icon linked in
// and Common Controls 6 set up as the program does. Written for the
// benchmark only.
#include <windows.h>

#include <commctrl.h>

namespace {

struct RawControl {
  const wchar_t* className;
  const wchar_t* text;
  int left, top, width, height;
  DWORD style;
  const wchar_t* face;
  int height_px;
  bool bold;
};

// Where the Japanese system faces are missing (wine has none), the faces the
// program draws with instead: IPA Gothic, narrowed to 90%, in edit boxes and
// IPA PGothic elsewhere.
bool Installed(const wchar_t* face) {
  LOGFONTW wanted{};
  wanted.lfCharSet = DEFAULT_CHARSET;
  lstrcpynW(wanted.lfFaceName, face, LF_FACESIZE);
  bool found = false;
  const HDC screen = GetDC(nullptr);
  EnumFontFamiliesExW(
      screen, &wanted,
      [](const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM answer) -> int {
        *reinterpret_cast<bool*>(answer) = true;
        return 0;
      },
      reinterpret_cast<LPARAM>(&found), 0);
  ReleaseDC(nullptr, screen);
  return found;
}

HFONT FontFor(const wchar_t* className, const wchar_t* face, int heightPx, bool bold) {
  const bool edit = className[0] == L'E';
  int width = 0;
  if (!Installed(face)) {
    face = edit ? L"IPAGothic" : L"IPAPGothic";
    if (edit) width = MulDiv(heightPx, 45, 100);  // 90% of its half-em digits
  }
  return CreateFontW(-heightPx, width, 0, 0, bold ? FW_BOLD : FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, 0, 0, 0,
                     0, face);
}

const RawControl kControls[] = {
    {L"STATIC", L"値の編集中", 0, 0, 97, 19, SS_LEFT, L"MS UI Gothic", 19, true},
    {L"EDIT", L"0", 114, 22, 114, 32, ES_RIGHT | ES_AUTOHSCROLL | WS_TABSTOP, L"MS UI Gothic", 24, false},
    {L"BUTTON", L"成功(&S)", 10, 57, 104, 37, BS_PUSHBUTTON | WS_TABSTOP, L"MS UI Gothic", 24, false},
    {L"BUTTON", L"失敗(&F)", 114, 57, 104, 37, BS_PUSHBUTTON | WS_TABSTOP, L"MS UI Gothic", 24, false},
    {L"EDIT", L"0", 0, 22, 114, 32, ES_RIGHT | ES_AUTOHSCROLL | WS_TABSTOP, L"MS UI Gothic", 24, false},
    {L"EDIT", L"", 10, 100, 74, 32, ES_RIGHT | ES_AUTOHSCROLL | WS_TABSTOP, L"ＭＳ Ｐゴシック", 24, false},
    {L"BUTTON", L"元に戻す", 10, 137, 57, 22, BS_PUSHBUTTON | WS_TABSTOP | WS_DISABLED, L"MS UI Gothic", 12,
     false},
    {L"BUTTON", L"やり直し", 10, 165, 57, 23, BS_PUSHBUTTON | WS_TABSTOP | WS_DISABLED, L"ＭＳ Ｐゴシック",
     12, false},
    {L"BUTTON", L"リセット", 178, 165, 45, 23, BS_PUSHBUTTON | WS_TABSTOP, L"ＭＳ Ｐゴシック", 12, false},
    {L"BUTTON", L"値の編集", 97, 165, 75, 23, BS_PUSHBUTTON | WS_TABSTOP, L"ＭＳ Ｐゴシック", 12, false},
    {L"BUTTON", L"適用", 10, 57, 104, 37, BS_PUSHBUTTON | WS_TABSTOP, L"MS UI Gothic", 24, false},
    {L"BUTTON", L"キャンセル", 114, 57, 104, 37, BS_PUSHBUTTON | WS_TABSTOP, L"MS UI Gothic", 21, false},
    {L"BUTTON", L"常に最前面に表示", 115, 3, 113, 17, BS_AUTOCHECKBOX | WS_TABSTOP, L"ＭＳ Ｐゴシック", 12,
     false},
};
constexpr bool kHidden[] = {true,  false, false, false, false, false, false,
                            false, false, false, true,  true,  false};

LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) PostQuitMessage(0);
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, LPWSTR, int) {
  INITCOMMONCONTROLSEX classes{};
  classes.dwSize = sizeof classes;
  classes.dwICC = ICC_STANDARD_CLASSES;
  InitCommonControlsEx(&classes);
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = Proc;
  windowClass.hInstance = instance;
  windowClass.hIcon = LoadIconW(instance, L"MAINICON");
  windowClass.hIconSm =
      static_cast<HICON>(LoadImageW(instance, L"MAINICON", IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                    GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
  windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = L"RawWindow";
  RegisterClassExW(&windowClass);
  const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
  RECT bounds{0, 0, 229, 195};
  AdjustWindowRect(&bounds, style, FALSE);
  const HWND window = CreateWindowExW(0, L"RawWindow", L"Vantrelo", style, CW_USEDEFAULT, CW_USEDEFAULT,
                                      bounds.right - bounds.left, bounds.bottom - bounds.top, nullptr,
                                      nullptr, instance, nullptr);
  HWND success = nullptr;  // has the focus in the first frame, as in the program's
  for (int i = 0; i < 13; ++i) {
    const RawControl& c = kControls[i];
    const HWND control =
        CreateWindowExW(c.className[0] == L'E' ? WS_EX_CLIENTEDGE : 0, c.className, c.text,
                        WS_CHILD | WS_CLIPSIBLINGS | (kHidden[i] ? 0 : WS_VISIBLE) | c.style, c.left, c.top,
                        c.width, c.height, window, nullptr, instance, nullptr);
    const HFONT font = FontFor(c.className, c.face, c.height_px, c.bold);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    if (i == 2) success = control;
  }
  ShowWindow(window, SW_SHOW);
  SetFocus(success);
  UpdateWindow(window);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
