// Starts each program of the command line 101 times, alternating, after one
// start of each that is not counted (it fills the system's caches), and
// prints for each the median time from CreateProcess to its first painted
// frame (WaitForInputIdle: the window is created, shown and painted, and its
// message loop waits for input) and its peak working set, each with the
// interquartile range beside it; then the first program against each
// other: the median of the ratios of paired starts (each start of the first
// over the other's next), the medians' ratio, and the peak working sets'.
// Under wine one start takes tens of milliseconds more or less than the
// next (the trips to the wine server and the X server), and the machine's
// speed drifts over a run: the medians of two runs may differ by a tenth,
// while the paired ratio, whose two starts share the drift, stays within a
// few per cent. (The process's processor time would be steadier, but the
// system counts it in ticks of 10 ms or more.)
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
  // The wine server and the window manager finish with the window after
  // the process has gone; the next start waits for that, not for them.
  Sleep(300);
  return {static_cast<double>(after.QuadPart - before.QuadPart) * 1000.0 /
              static_cast<double>(frequency.QuadPart),
          static_cast<double>(memory.PeakWorkingSetSize) / (1024.0 * 1024.0)};
}

// The value a fraction of the way through the sorted values, between two
// neighbours where it falls between them.
double Quantile(std::vector<double> values, double fraction) {
  std::sort(values.begin(), values.end());
  const double at = fraction * static_cast<double>(values.size() - 1);
  const auto below = static_cast<std::size_t>(at);
  const std::size_t above = std::min(below + 1, values.size() - 1);
  return values[below] + (values[above] - values[below]) * (at - static_cast<double>(below));
}

struct Spread {
  double median, low, high;  // the middle, the first and the third quartile
};

Spread SpreadOf(const std::vector<double>& values) {
  return {Quantile(values, 0.5), Quantile(values, 0.25), Quantile(values, 0.75)};
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  constexpr int kStarts = 101;
  for (int p = 1; p < argc; ++p) StartOnce(argv[p]);  // warm-up, not counted
  const auto programs = static_cast<std::size_t>(argc);
  std::vector<std::vector<Start>> results(programs);
  for (int run = 0; run < kStarts; ++run)
    for (std::size_t p = 1; p < programs; ++p) results[p].push_back(StartOnce(argv[p]));
  std::vector<Spread> times(programs), peaks(programs);
  for (std::size_t p = 1; p < programs; ++p) {
    std::vector<double> milliseconds, mebibytes;
    for (const Start& s : results[p]) {
      milliseconds.push_back(s.milliseconds);
      mebibytes.push_back(s.peakMiB);
    }
    const Spread time = times[p] = SpreadOf(milliseconds);
    const Spread peak = peaks[p] = SpreadOf(mebibytes);
    std::wprintf(
        L"%ls, medians of %d (quartiles):\n"
        L"  start to first frame %.2f ms (%.2f to %.2f)\n  peak working set %.2f MiB (%.2f to %.2f)\n",
        argv[p], kStarts, time.median, time.low, time.high, peak.median, peak.low, peak.high);
  }
  // Each start of the first program over the other's start just after it:
  // the machine's speed drifts over a run, and the two starts of a pair,
  // moments apart, share its drift.
  for (std::size_t p = 2; p < programs; ++p) {
    std::vector<double> ratios;
    for (std::size_t run = 0; run < results[1].size(); ++run)
      ratios.push_back(results[1][run].milliseconds / results[p][run].milliseconds);
    const Spread paired = SpreadOf(ratios);
    std::wprintf(
        L"%ls over %ls: start %.3fx, the median of the paired starts' ratios (quartiles %.3f to %.3f); "
        L"the medians' ratio %.3fx; peak working set %.3fx\n",
        argv[1], argv[p], paired.median, paired.low, paired.high, times[1].median / times[p].median,
        peaks[1].median / peaks[p].median);
  }
  return 0;
}
