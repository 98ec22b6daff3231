// A main for the fuzz targets where libFuzzer is not available (a GCC build):
// runs every file of the given corpus directories through the target, then
// as many inputs made from them by small random changes as asked, from a
// fixed seed so that a run can be repeated. A failed check aborts the
// program, as it would under libFuzzer; the input is written to stderr first.
//
//   replay [--mutations=N] [--seed=S] corpus-dir-or-file...
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) __attribute__((weak));

namespace {

using Input = std::vector<std::uint8_t>;

Input ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return Input(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

const Input* gCurrent = nullptr;

// On a failed check (an abort), the input that caused it goes to stderr in
// hex, so that it can be saved and replayed.
void DescribeCurrentInput(int) {
  static const char kHex[] = "0123456789ABCDEF";
  if (gCurrent) {
    const char heading[] = "failing input in hex: ";
    (void)!write(2, heading, sizeof heading - 1);
    for (const std::uint8_t byte : *gCurrent) {
      const char pair[2] = {kHex[byte >> 4], kHex[byte & 15]};
      (void)!write(2, pair, 2);
    }
    (void)!write(2, "\n", 1);
  }
  std::signal(SIGABRT, SIG_DFL);
  std::raise(SIGABRT);
}

void Run(const Input& input) {
  gCurrent = &input;
  LLVMFuzzerTestOneInput(input.data(), input.size());
  gCurrent = nullptr;
}

Input Mutate(const std::vector<Input>& seeds, std::mt19937& random) {
  Input input = seeds.empty() ? Input() : seeds[random() % seeds.size()];
  const unsigned changes = 1 + random() % 8;
  for (unsigned i = 0; i < changes; ++i) {
    const std::size_t at = input.empty() ? 0 : random() % (input.size() + 1);
    switch (random() % 5) {
      case 0:  // insert a random byte
        input.insert(input.begin() + static_cast<std::ptrdiff_t>(at), static_cast<std::uint8_t>(random()));
        break;
      case 1:  // replace a byte
        if (at < input.size()) input[at] = static_cast<std::uint8_t>(random());
        break;
      case 2:  // drop a byte
        if (at < input.size()) input.erase(input.begin() + static_cast<std::ptrdiff_t>(at));
        break;
      case 3:  // repeat a stretch
        if (at < input.size()) {
          const std::size_t length = 1 + random() % (input.size() - at);
          const Input stretch(input.begin() + static_cast<std::ptrdiff_t>(at),
                              input.begin() + static_cast<std::ptrdiff_t>(at + length));
          input.insert(input.end(), stretch.begin(), stretch.end());
        }
        break;
      default:  // splice in the tail of another seed
        if (!seeds.empty()) {
          const Input& other = seeds[random() % seeds.size()];
          const std::size_t from = other.empty() ? 0 : random() % other.size();
          input.resize(at);
          input.insert(input.end(), other.begin() + static_cast<std::ptrdiff_t>(from), other.end());
        }
        break;
    }
  }
  if (input.size() > 4096) input.resize(4096);
  return input;
}

}  // namespace

int main(int argc, char** argv) {
  if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
  unsigned long mutations = 0;
  unsigned long seed = 1;
  std::vector<Input> seeds;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument.rfind("--mutations=", 0) == 0) {
      mutations = std::stoul(argument.substr(12));
    } else if (argument.rfind("--seed=", 0) == 0) {
      seed = std::stoul(argument.substr(7));
    } else if (std::filesystem::is_directory(argument)) {
      std::vector<std::filesystem::path> files;
      for (const auto& entry : std::filesystem::directory_iterator(argument))
        if (entry.is_regular_file()) files.push_back(entry.path());
      std::sort(files.begin(), files.end());
      for (const auto& file : files) seeds.push_back(ReadFile(file));
    } else {
      seeds.push_back(ReadFile(argument));
    }
  }
  if (seeds.empty()) {
    std::fprintf(stderr, "no corpus given\n");
    return 2;
  }
  std::signal(SIGABRT, DescribeCurrentInput);
  for (const Input& input : seeds) Run(input);
  std::mt19937 random(static_cast<std::mt19937::result_type>(seed));
  for (unsigned long i = 0; i < mutations; ++i) {
    const Input input = Mutate(seeds, random);
    Run(input);
  }
  std::printf("%zu corpus inputs and %lu changed inputs ran clean (seed %lu)\n", seeds.size(), mutations,
              seed);
  return 0;
}
