#pragma once

// Runs the model and the real window side by side, step by step, and when
// they part, cuts the steps down to a short sequence that still shows it.
// `Window` is the real window of one backend, driven by real input: it is
// made fresh and ready, gives the caret of the focused box, performs an
// Action and lists its Differences from the model; its kBoxRules say how its
// edit boxes act where the platform decides.

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "action.hpp"
#include "generator.hpp"
#include "window_model.hpp"

namespace model {

struct Divergence {
  std::size_t step = 0;  // index of the step after which the window and model differ
  std::vector<std::string> differences;

  // What the divergence is about: the first control property that differs.
  std::string Subject() const {
    const std::string& first = differences.front();
    return first.substr(0, first.find(':'));
  }
};

struct Replay {
  bool valid = true;  // false when the steps reached behaviour the model leaves out
  std::optional<Divergence> divergence;
};

// Takes the steps on a fresh window and a fresh model, comparing after each.
template <class Window>
Replay ReplayOnFreshWindow(const std::vector<Action>& actions) {
  Replay result;
  Window window;
  WindowModel expected(Window::kBoxRules);
  if (!window.Ready()) {
    result.divergence = Divergence{0, {"window: not shown"}};
    return result;
  }
  for (std::size_t i = 0; i < actions.size(); ++i) {
    const Caret caret = window.CaretOfFocus();
    expected.Perform(actions[i], caret);
    window.Perform(actions[i]);
    if (expected.unmodelled) {
      result.valid = false;
      return result;
    }
    std::vector<std::string> differences = window.Differences(expected);
    if (!differences.empty()) {
      result.divergence = Divergence{i, std::move(differences)};
      return result;
    }
  }
  return result;
}

struct Reduction {
  std::vector<Action> steps;
  Divergence divergence;
  int replays = 0;
  bool complete = true;  // false when the replay budget ran out first
};

// Delta debugging: removes chunks of steps, then single steps, for as long as
// a fresh window still diverges in the same control property.
template <class Window>
std::optional<Reduction> Reduce(std::vector<Action> steps, const std::string& subject, int budget = 1500) {
  Reduction best;
  const auto stillFails = [&](const std::vector<Action>& candidate) -> std::optional<Divergence> {
    ++best.replays;
    Replay replay = ReplayOnFreshWindow<Window>(candidate);
    if (!replay.valid || !replay.divergence || replay.divergence->Subject() != subject) return std::nullopt;
    return replay.divergence;
  };

  std::optional<Divergence> first = stillFails(steps);
  if (!first) return std::nullopt;
  steps.resize(first->step + 1);
  best.divergence = *first;

  std::size_t parts = 2;
  while (steps.size() >= 2) {
    if (best.replays >= budget) {
      best.complete = false;
      break;
    }
    const std::size_t chunk = (steps.size() + parts - 1) / parts;
    bool removed = false;
    for (std::size_t start = 0; start < steps.size() && best.replays < budget; start += chunk) {
      std::vector<Action> candidate(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(start));
      candidate.insert(candidate.end(),
                       steps.begin() + static_cast<std::ptrdiff_t>(std::min(start + chunk, steps.size())),
                       steps.end());
      if (std::optional<Divergence> found = stillFails(candidate)) {
        candidate.resize(found->step + 1);
        steps = std::move(candidate);
        best.divergence = *found;
        parts = std::max<std::size_t>(parts - 1, 2);
        removed = true;
        break;
      }
    }
    if (!removed) {
      if (parts >= steps.size()) break;
      parts = std::min(parts * 2, steps.size());
    }
  }
  best.steps = std::move(steps);
  return best;
}

struct SeedResult {
  std::size_t stepsRun = 0;
  std::array<long, WindowModel::kEventCount> events{};
  bool clean = true;
  std::string report;  // on a divergence: the seed, what differed and the reduced steps
};

inline std::string DescribeSteps(const std::vector<Action>& steps) {
  std::ostringstream out;
  for (std::size_t i = 0; i < steps.size(); ++i) out << "  " << (i + 1) << ". " << Describe(steps[i]) << "\n";
  return out.str();
}

inline std::string DescribeDifferences(const Divergence& divergence) {
  std::ostringstream out;
  for (const std::string& difference : divergence.differences) out << "    " << difference << "\n";
  return out.str();
}

// One run: the seed's start, then random steps up to `steps` in all.
template <class Window>
SeedResult CheckSeed(std::uint64_t seed, std::size_t steps) {
  SeedResult result;
  std::vector<Action> taken;
  std::optional<Divergence> divergence;
  {
    Window window;
    WindowModel expected(Window::kBoxRules);
    Generator generator(seed);
    const std::vector<Action> start = generator.Start(seed);
    if (!window.Ready()) {
      result.clean = false;
      result.report = "seed " + std::to_string(seed) + ": the window did not come up\n";
      return result;
    }
    for (std::size_t i = 0; i < steps; ++i) {
      const Action action = i < start.size() ? start[i] : generator.Next(expected);
      taken.push_back(action);
      const Caret caret = window.CaretOfFocus();
      expected.Perform(action, caret);
      window.Perform(action);
      ++result.stepsRun;
      if (expected.unmodelled) {
        result.clean = false;
        result.report = "seed " + std::to_string(seed) + ": step " + std::to_string(i + 1) +
                        " reached behaviour the model leaves out (a box's own undo)\n" + DescribeSteps(taken);
        return result;
      }
      std::vector<std::string> differences = window.Differences(expected);
      if (!differences.empty()) {
        divergence = Divergence{i, std::move(differences)};
        break;
      }
    }
    result.events = expected.events;
  }
  if (!divergence) return result;

  result.clean = false;
  std::ostringstream report;
  report << "seed " << seed << ": window and model differ after step " << (divergence->step + 1) << " of "
         << steps << ":\n"
         << DescribeDifferences(*divergence);
  const std::optional<Reduction> reduced = Reduce<Window>(taken, divergence->Subject());
  if (!reduced) {
    report << "it did not happen again on a fresh window; the steps were:\n" << DescribeSteps(taken);
  } else {
    report << "reduced to " << reduced->steps.size() << " steps (" << reduced->replays << " replays"
           << (reduced->complete ? "" : ", stopped at the replay budget") << "):\n"
           << DescribeSteps(reduced->steps) << "  after the last step:\n"
           << DescribeDifferences(reduced->divergence);
  }
  result.report = report.str();
  return result;
}

}  // namespace model
