// Starts each program of the command line 41 times, alternating, after one
// start of each that is not counted (it fills the system's caches), and
// prints for each the median time from CreateProcess to its first painted
// frame (WaitForInputIdle: the window is created, shown and painted, and its
// message loop waits for input), the processor time the process took by
// then (less swayed by other work on the machine than the clock's time) and
// its peak working set, each with the
// interquartile range beside it, and the first program's medians over each
// other's.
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
  double cpuMilliseconds;  // the process's own, user and kernel
  double peakMiB;
};

double MillisecondsOf(const FILETIME& time) {
  const auto ticks = (static_cast<unsigned long long>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
  return static_cast<double>(ticks) / 10000.0;  // 100-nanosecond ticks
}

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
  FILETIME created, exited, kernel, user;
  const double cpu = GetProcessTimes(process.hProcess, &created, &exited, &kernel, &user)
                         ? MillisecondsOf(kernel) + MillisecondsOf(user)
                         : 0.0;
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
          cpu, static_cast<double>(memory.PeakWorkingSetSize) / (1024.0 * 1024.0)};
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
  constexpr int kStarts = 41;
  for (int p = 1; p < argc; ++p) StartOnce(argv[p]);  // warm-up, not counted
  const auto programs = static_cast<std::size_t>(argc);
  std::vector<std::vector<Start>> results(programs);
  for (int run = 0; run < kStarts; ++run)
    for (std::size_t p = 1; p < programs; ++p) results[p].push_back(StartOnce(argv[p]));
  std::vector<Spread> times(programs), cpus(programs), peaks(programs);
  for (std::size_t p = 1; p < programs; ++p) {
    std::vector<double> milliseconds, cpuMilliseconds, mebibytes;
    for (const Start& s : results[p]) {
      milliseconds.push_back(s.milliseconds);
      cpuMilliseconds.push_back(s.cpuMilliseconds);
      mebibytes.push_back(s.peakMiB);
    }
    const Spread time = times[p] = SpreadOf(milliseconds);
    const Spread cpu = cpus[p] = SpreadOf(cpuMilliseconds);
    const Spread peak = peaks[p] = SpreadOf(mebibytes);
    std::wprintf(
        L"%ls, medians of %d (quartiles):\n"
        L"  start to first frame %.2f ms (%.2f to %.2f), the process's processor time by then %.2f ms "
        L"(%.2f to %.2f)\n  peak working set %.2f MiB (%.2f to %.2f)\n",
        argv[p], kStarts, time.median, time.low, time.high, cpu.median, cpu.low, cpu.high, peak.median,
        peak.low, peak.high);
  }
  for (std::size_t p = 2; p < programs; ++p)
    std::wprintf(L"%ls over %ls: start %.3fx, processor time %.3fx, peak working set %.3fx\n", argv[1],
                 argv[p], times[1].median / times[p].median, cpus[1].median / cpus[p].median,
                 peaks[1].median / peaks[p].median);
  return 0;
}
