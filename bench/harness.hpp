#pragma once

// What the two benchmark programs share: the real window and the bare Qt
// window each hand the harness their top-level widget and their Success
// button, and the harness measures the same way for both.
//
//   <program> startup          shows the window; at its first painted frame
//                              prints "frame_ns <CLOCK_MONOTONIC ns>" and
//                              "peak_rss_kib <VmHWM>", then ends at once
//   <program> records <n>      after the first frame, records n successes,
//                              each with its repaint, and prints the mean
//                              "record_ns" and "peak_rss_kib"
//   <program> flat <n>         after the first frame, records n successes
//                              with their repaints and prints the resident
//                              memory at 1,000, 10,000, ... records
//
// The driver (vantrelo_bench) runs both programs and compares them.

#include <functional>

class QAbstractButton;
class QWidget;

namespace bench {

struct Subject {
  QWidget* window = nullptr;           // the top-level widget, not yet shown
  QAbstractButton* success = nullptr;  // records one success when clicked
  QWidget* countBox = nullptr;         // shows the success count
  std::function<void()> show;          // shows the window
  std::function<int()> run;            // runs the event loop until quit
  std::function<void()> quit;          // closes the window, ending run()
};

// Parses the mode from argv, creates the subject (which creates the
// application object) and measures. Returns the process exit code.
int Main(int argc, char** argv, const std::function<Subject()>& create);

}  // namespace bench
