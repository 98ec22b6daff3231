// Starts each program of the command line 21 times, alternating, and prints
// for each the median time from CreateProcess to its first painted frame
// (WaitForInputIdle: the window is created, shown and painted, and its
// message loop waits for input) and its peak working set.
//
//   start_bench.exe vantrelo.exe bench_raw_window.exe
#include <windows.h>

// (after windows.h, whose types it uses)
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Start {
  double milliseconds;
  double peakMiB;
};

BOOL CALLBACK CloseWindowsOf(HWND window, LPARAM process) {
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner == static_cast<DWORD>(process)) PostMessageW(window, WM_CLOSE, 0, 0);
  return TRUE;
}

Start StartOnce(const std::wstring& program) {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  std::wstring commandLine = L"\"" + program + L"\"";
  LARGE_INTEGER frequency, before, after;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&before);
  if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
    std::fwprintf(stderr, L"%ls did not start (error %lu)\n", program.c_str(), GetLastError());
    std::exit(1);
  }
  if (WaitForInputIdle(process.hProcess, 30000) != 0) {
    std::fwprintf(stderr, L"%ls showed no window within 30 s\n", program.c_str());
    TerminateProcess(process.hProcess, 1);
    std::exit(1);
  }
  QueryPerformanceCounter(&after);
  // Let it settle, then read the peak.
  Sleep(200);
  PROCESS_MEMORY_COUNTERS memory{};
  memory.cb = sizeof memory;
  GetProcessMemoryInfo(process.hProcess, &memory, sizeof memory);
  EnumWindows(CloseWindowsOf, static_cast<LPARAM>(process.dwProcessId));
  if (WaitForSingleObject(process.hProcess, 10000) != WAIT_OBJECT_0) TerminateProcess(process.hProcess, 1);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return {static_cast<double>(after.QuadPart - before.QuadPart) * 1000.0 /
              static_cast<double>(frequency.QuadPart),
          static_cast<double>(memory.PeakWorkingSetSize) / (1024.0 * 1024.0)};
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  constexpr int kStarts = 21;
  std::vector<std::vector<Start>> results(static_cast<std::size_t>(argc));
  for (int run = 0; run < kStarts; ++run)
    for (int p = 1; p < argc; ++p) results[static_cast<std::size_t>(p)].push_back(StartOnce(argv[p]));
  for (int p = 1; p < argc; ++p) {
    std::vector<double> times, peaks;
    for (const Start& s : results[static_cast<std::size_t>(p)]) {
      times.push_back(s.milliseconds);
      peaks.push_back(s.peakMiB);
    }
    std::wprintf(L"%ls: start to first frame %.2f ms (median of %d), peak working set %.2f MiB (median)\n",
                 argv[p], Median(times), kStarts, Median(peaks));
  }
  return 0;
}
