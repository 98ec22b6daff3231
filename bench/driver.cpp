// vantrelo_bench: runs the real window and the bare Qt window side by side
// and prints each figure for both with the ratio real / bare.
//
//   vantrelo_bench [--startups N] [--records N] [--record-runs N]
//                  [--flat N] [--callgrind]
//
// Start-up is the time from just before the process is spawned to its first
// painted frame (both clocks CLOCK_MONOTONIC), the median of N alternating
// runs; peak resident memory is VmHWM at that frame, likewise the median.
// One record is the mean over N records of a click on Success and the
// repaint of the count box; the median of several runs. Memory over many
// records is the real window's resident set after 1,000, 10,000, ...
// records. With --callgrind, each program also runs under
// `valgrind --tool=callgrind`: once up to its first frame, and twice with
// different numbers of records; the instructions executed to the first frame
// and per record are figures that do not move with the load of the machine.
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

long long MonotonicNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

std::string Directory(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

std::string OwnDirectory() {
  char buffer[4096];
  const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (length <= 0) return ".";
  buffer[length] = '\0';
  return Directory(buffer);
}

struct Run {
  long long spawnedNs = 0;
  int status = -1;
  std::string out;
  std::string err;
};

// Runs a program to its end and collects what it printed.
Run Spawn(const std::vector<std::string>& args) {
  Run run;
  int outPipe[2];
  int errPipe[2];
  if (pipe(outPipe) != 0 || pipe(errPipe) != 0) {
    std::perror("pipe");
    std::exit(1);
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, outPipe[1], 1);
  posix_spawn_file_actions_adddup2(&actions, errPipe[1], 2);
  posix_spawn_file_actions_addclose(&actions, outPipe[0]);
  posix_spawn_file_actions_addclose(&actions, errPipe[0]);
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  run.spawnedNs = MonotonicNs();
  if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
    std::fprintf(stderr, "cannot start %s\n", argv[0]);
    std::exit(1);
  }
  posix_spawn_file_actions_destroy(&actions);
  close(outPipe[1]);
  close(errPipe[1]);
  // Small outputs: read stdout to its end, then stderr.
  char buffer[4096];
  for (ssize_t n; (n = read(outPipe[0], buffer, sizeof buffer)) > 0;)
    run.out.append(buffer, static_cast<std::size_t>(n));
  for (ssize_t n; (n = read(errPipe[0], buffer, sizeof buffer)) > 0;)
    run.err.append(buffer, static_cast<std::size_t>(n));
  close(outPipe[0]);
  close(errPipe[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return run;
}

// "key value" lines of a harness's output.
std::map<std::string, double> Figures(const Run& run) {
  std::map<std::string, double> figures;
  std::istringstream lines(run.out);
  std::string key;
  double value = 0;
  while (lines >> key >> value) figures[key] = value;
  return figures;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void Fail(const std::string& what, const Run& run) {
  std::fprintf(stderr, "%s failed (exit %d)\n%s%s", what.c_str(), run.status, run.out.c_str(),
               run.err.c_str());
  std::exit(1);
}

void Row(const char* label, double real, double bare, const char* format) {
  char realText[32];
  char bareText[32];
  std::snprintf(realText, sizeof realText, format, real);
  std::snprintf(bareText, sizeof bareText, format, bare);
  std::printf("  %-38s %14s %14s %9.3f\n", label, realText, bareText, real / bare);
}

long Option(int argc, char** argv, const char* name, long fallback) {
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], name) == 0) return std::strtol(argv[i + 1], nullptr, 10);
  return fallback;
}

bool Flag(int argc, char** argv, const char* name) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], name) == 0) return true;
  return false;
}

// "==123== Collected : 456789" in callgrind's summary.
double CollectedInstructions(const Run& run) {
  const std::size_t at = run.err.find("Collected :");
  if (at == std::string::npos) return -1;
  return std::strtod(run.err.c_str() + at + std::strlen("Collected :"), nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  const long startups = Option(argc, argv, "--startups", 21);
  const long records = Option(argc, argv, "--records", 20'000);
  const long recordRuns = Option(argc, argv, "--record-runs", 5);
  const long flat = Option(argc, argv, "--flat", 1'000'000);
  const bool callgrind = Flag(argc, argv, "--callgrind");
  const std::string dir = OwnDirectory();
  const std::string programs[2] = {dir + "/bench_real_window", dir + "/bench_bare_window"};

  const char* platform = std::getenv("QT_QPA_PLATFORM");
  std::printf("Vantrelo benchmark: real window against a bare Qt window of the same 13 controls\n");
  std::printf("  Qt platform: %s\n\n", platform && *platform ? platform : "(default)");
  std::printf("  %-38s %14s %14s %9s\n", "", "real window", "bare window", "real/bare");

  // Start-up and footprint, alternating which program goes first.
  std::vector<double> startupMs[2];
  std::vector<double> startupRss[2];
  for (long i = 0; i < startups; ++i) {
    for (int k = 0; k < 2; ++k) {
      const int which = (i % 2 == 0) ? k : 1 - k;
      const Run run = Spawn({programs[which], "startup"});
      if (run.status != 0) Fail(programs[which] + " startup", run);
      std::map<std::string, double> figures = Figures(run);
      startupMs[which].push_back((figures["frame_ns"] - static_cast<double>(run.spawnedNs)) / 1e6);
      startupRss[which].push_back(figures["peak_rss_kib"] / 1024.0);
    }
  }
  char label[80];
  std::snprintf(label, sizeof label, "start-up to first frame, ms (median/%ld)", startups);
  Row(label, Median(startupMs[0]), Median(startupMs[1]), "%.2f");
  Row("peak resident at first frame, MiB", Median(startupRss[0]), Median(startupRss[1]), "%.2f");

  // One record with its repaint.
  std::vector<double> recordUs[2];
  std::vector<double> recordRss[2];
  for (long i = 0; i < recordRuns; ++i) {
    for (int k = 0; k < 2; ++k) {
      const int which = (i % 2 == 0) ? k : 1 - k;
      const Run run = Spawn({programs[which], "records", std::to_string(records)});
      if (run.status != 0) Fail(programs[which] + " records", run);
      std::map<std::string, double> figures = Figures(run);
      recordUs[which].push_back(figures["record_ns"] / 1e3);
      recordRss[which].push_back(figures["peak_rss_kib"] / 1024.0);
    }
  }
  std::snprintf(label, sizeof label, "one record with repaint, us (%ld x %ld)", recordRuns, records);
  Row(label, Median(recordUs[0]), Median(recordUs[1]), "%.2f");
  std::snprintf(label, sizeof label, "peak resident after %ld records, MiB", records + 1000);
  Row(label, Median(recordRss[0]), Median(recordRss[1]), "%.2f");

  if (callgrind) {
    // Instructions up to the first frame, and per record: the difference
    // between two record runs divided by the records between them.
    const auto instructionsOf = [](const std::string& program, const std::vector<std::string>& mode) {
      std::vector<std::string> args = {"valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null",
                                       program};
      args.insert(args.end(), mode.begin(), mode.end());
      const Run run = Spawn(args);
      if (run.status != 0) Fail("callgrind " + program, run);
      const double instructions = CollectedInstructions(run);
      if (instructions < 0) Fail("callgrind summary of " + program, run);
      return instructions;
    };
    double startup[2];
    double perRecord[2];
    constexpr long kFew = 200;
    constexpr long kMany = 1200;
    for (int which = 0; which < 2; ++which) {
      startup[which] = instructionsOf(programs[which], {"startup"});
      perRecord[which] = (instructionsOf(programs[which], {"records", std::to_string(kMany)}) -
                          instructionsOf(programs[which], {"records", std::to_string(kFew)})) /
                         static_cast<double>(kMany - kFew);
    }
    Row("instructions to first frame, millions", startup[0] / 1e6, startup[1] / 1e6, "%.3f");
    Row("instructions per record with repaint", perRecord[0], perRecord[1], "%.0f");
  }

  if (flat > 0) {
    const Run run = Spawn({programs[0], "flat", std::to_string(flat)});
    if (run.status != 0) Fail(programs[0] + " flat", run);
    std::printf("\n  real window, resident memory while recording:\n");
    std::istringstream lines(run.out);
    std::string key;
    double first = -1;
    double last = -1;
    long lastCount = 0;
    while (lines >> key) {
      if (key == "rss_kib_after") {
        long count = 0;
        double kib = 0;
        lines >> count >> kib;
        if (first < 0) first = kib;
        last = kib;
        lastCount = count;
        std::printf("    after %9ld records: %8.0f KiB\n", count, kib);
      } else {
        double ignored = 0;
        lines >> ignored;
      }
    }
    std::printf("    growth from 1000 to %ld records: %+.0f KiB\n", lastCount, last - first);
  }
  return 0;
}
