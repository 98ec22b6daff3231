// Compares FormatRate with the x87 reference on every pair whose sum is at
// most 65,535 and on the corners of the 32-bit count range:
//
//   - every pair whose two counts each lie within 1,000 of 0 or of
//     4,294,967,295 (four squares of about a million pairs);
//   - for each s within 1,000 of 2^31 and of 2^32 - 1, every f within 1,000
//     of s.
//
//   vantrelo_rate_sweep [--threads N] [--largest-sum N]
//
// Prints a progress line while it runs and every differing pair (the first
// 20) at the end; exits 1 if any pair differed.

#include "tally/core/format_rate.hpp"
#include "x87_rate.hpp"

#ifndef VANTRELO_HAVE_X87_RATE
#error "The sweep needs the x87 reference: build it for x86 with an x87 long double."
#endif

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>

#include <vector>

#include <unistd.h>

namespace {

using rate_test::X87Rate;

constexpr std::uint64_t LargestCount = 4294967295;
constexpr std::uint64_t CornerReach = 1000;
constexpr std::size_t MismatchesKept = 20;

struct Pair {
  std::uint32_t successes;
  std::uint32_t failures;
};

// Shared by the workers: what was checked, and what differed.
class Tally {
 public:
  void Checked(std::uint64_t pairs) { checked_.fetch_add(pairs, std::memory_order_relaxed); }
  std::uint64_t CheckedSoFar() const { return checked_.load(std::memory_order_relaxed); }

  void Differs(Pair pair, const std::string& expected, const std::string& actual) {
    const std::lock_guard<std::mutex> lock(mutex_);
    ++differences_;
    if (kept_.size() < MismatchesKept) {
      std::array<char, 96> line{};
      std::snprintf(line.data(), line.size(), "(%lu, %lu): x87 \"%s\", FormatRate \"%s\"",
                    static_cast<unsigned long>(pair.successes), static_cast<unsigned long>(pair.failures),
                    expected.c_str(), actual.c_str());
      kept_.emplace_back(line.data());
    }
  }

  std::uint64_t Differences() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return differences_;
  }
  std::vector<std::string> Kept() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return kept_;
  }

 private:
  std::atomic<std::uint64_t> checked_{0};
  mutable std::mutex mutex_;
  std::uint64_t differences_ = 0;
  std::vector<std::string> kept_;
};

void Compare(Pair pair, Tally& tally) {
  const std::string expected = X87Rate(pair.successes, pair.failures);
  const std::string actual = tally::FormatRate(pair.successes, pair.failures);
  if (actual != expected) {
    tally.Differs(pair, expected, actual);
  }
}

// One job: either every pair with a given sum, or one success count against
// a range of failure counts.
struct Job {
  std::uint64_t successesOrSum;
  std::uint64_t firstFailures;
  std::uint64_t lastFailures;
  bool wholeSum;
};

std::uint64_t PairsIn(const Job& job) {
  return job.wholeSum ? job.successesOrSum + 1 : job.lastFailures - job.firstFailures + 1;
}

void Run(const Job& job, Tally& tally) {
  if (job.wholeSum) {
    const std::uint64_t sum = job.successesOrSum;
    for (std::uint64_t successes = 0; successes <= sum; ++successes) {
      Compare({static_cast<std::uint32_t>(successes), static_cast<std::uint32_t>(sum - successes)}, tally);
    }
  } else {
    for (std::uint64_t failures = job.firstFailures; failures <= job.lastFailures; ++failures) {
      Compare({static_cast<std::uint32_t>(job.successesOrSum), static_cast<std::uint32_t>(failures)}, tally);
    }
  }
  tally.Checked(PairsIn(job));
}

std::uint64_t Below(std::uint64_t centre, std::uint64_t reach) { return centre < reach ? 0 : centre - reach; }
std::uint64_t Above(std::uint64_t centre, std::uint64_t reach) {
  return std::min(centre + reach, LargestCount);
}

std::vector<Job> MakeJobs(std::uint64_t largestSum) {
  std::vector<Job> jobs;
  // Largest sums first, so that the last jobs to finish are short ones.
  for (std::uint64_t sum = largestSum; sum >= 1; --sum) {
    jobs.push_back({sum, 0, 0, true});
  }

  // The four squares: each count within reach of 0 or of the largest count.
  const std::uint64_t ends[] = {0, LargestCount};
  for (const std::uint64_t successEnd : ends) {
    for (std::uint64_t successes = Below(successEnd, CornerReach);
         successes <= Above(successEnd, CornerReach); ++successes) {
      for (const std::uint64_t failureEnd : ends) {
        std::uint64_t first = Below(failureEnd, CornerReach);
        // (0, 0) has no rate.
        if (successes == 0 && first == 0) first = 1;
        jobs.push_back({successes, first, Above(failureEnd, CornerReach), false});
      }
    }
  }

  // Near-equal counts around 2^31 and the largest count.
  for (const std::uint64_t centre : {std::uint64_t{1} << 31, LargestCount}) {
    for (std::uint64_t successes = Below(centre, CornerReach); successes <= Above(centre, CornerReach);
         ++successes) {
      jobs.push_back({successes, Below(successes, CornerReach), Above(successes, CornerReach), false});
    }
  }
  return jobs;
}

void PrintProgress(std::uint64_t checked, std::uint64_t total, double seconds, std::uint64_t differences,
                   bool sameLine) {
  const double fraction = static_cast<double>(checked) / static_cast<double>(total);
  const double remaining = fraction > 0 ? seconds / fraction - seconds : 0;
  std::fprintf(stderr, "%s%llu of %llu pairs (%.1f%%), %.0f s, about %.0f s to go, %llu differing%s",
               sameLine ? "\r" : "", static_cast<unsigned long long>(checked),
               static_cast<unsigned long long>(total), 100 * fraction, seconds, remaining,
               static_cast<unsigned long long>(differences), sameLine ? "" : "\n");
  std::fflush(stderr);
}

std::uint64_t Argument(int argc, char** argv, const char* name, std::uint64_t fallback) {
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], name) == 0) {
      return std::strtoull(argv[i + 1], nullptr, 10);
    }
  }
  return fallback;
}

}  // namespace

int main(int argc, char** argv) {
  const unsigned hardwareThreads = std::max(1U, std::thread::hardware_concurrency());
  const auto threadCount =
      std::max(1U, static_cast<unsigned>(Argument(argc, argv, "--threads", hardwareThreads)));
  const std::uint64_t largestSum = Argument(argc, argv, "--largest-sum", 65535);

  const std::vector<Job> jobs = MakeJobs(largestSum);
  std::uint64_t total = 0;
  for (const Job& job : jobs) total += PairsIn(job);
  std::fprintf(stderr, "%llu pairs (every sum up to %llu, then the corners) on %u threads\n",
               static_cast<unsigned long long>(total), static_cast<unsigned long long>(largestSum),
               threadCount);

  Tally tally;
  std::atomic<std::size_t> nextJob{0};
  std::vector<std::thread> workers;
  for (unsigned i = 0; i < threadCount; ++i) {
    workers.emplace_back([&] {
      for (std::size_t job = nextJob++; job < jobs.size(); job = nextJob++) {
        Run(jobs[job], tally);
      }
    });
  }

  // On a terminal the progress line is redrawn in place; into a file it is a
  // new line every half minute.
  const bool terminal = isatty(fileno(stderr)) != 0;
  const auto interval = terminal ? std::chrono::seconds(1) : std::chrono::seconds(30);
  const auto start = std::chrono::steady_clock::now();
  auto lastReport = start;
  const auto elapsed = [&] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  while (tally.CheckedSoFar() < total) {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    if (std::chrono::steady_clock::now() - lastReport >= interval) {
      lastReport = std::chrono::steady_clock::now();
      PrintProgress(tally.CheckedSoFar(), total, elapsed(), tally.Differences(), terminal);
    }
  }
  for (std::thread& worker : workers) worker.join();
  PrintProgress(tally.CheckedSoFar(), total, elapsed(), tally.Differences(), terminal);
  if (terminal) std::fputc('\n', stderr);

  for (const std::string& mismatch : tally.Kept()) {
    std::printf("differs: %s\n", mismatch.c_str());
  }
  std::printf("checked %llu pairs in %.0f s: %llu differed\n", static_cast<unsigned long long>(total),
              elapsed(), static_cast<unsigned long long>(tally.Differences()));
  return tally.Differences() == 0 ? 0 : 1;
}
