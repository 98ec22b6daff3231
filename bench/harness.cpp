#include "harness.hpp"

#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <utility>

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace bench {
namespace {

long long MonotonicNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

// A line of /proc/self/status in KiB ("VmHWM" is the peak resident set,
// "VmRSS" the present one).
long StatusKiB(const char* key) {
  std::ifstream status("/proc/self/status");
  std::string line;
  const std::size_t length = std::strlen(key);
  while (std::getline(status, line)) {
    if (line.compare(0, length, key) == 0 && line.size() > length && line[length] == ':')
      return std::strtol(line.c_str() + length + 1, nullptr, 10);
  }
  return -1;
}

// Counts the paint events a widget receives; on the window, reports the
// first one once the whole frame (window and children) has been painted.
class PaintWatch : public QObject {
 public:
  PaintWatch(QWidget* widget, std::function<void()> firstFrame)
      : widget_(widget), firstFrame_(std::move(firstFrame)) {
    widget_->installEventFilter(this);
  }
  long paints() const { return paints_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == widget_ && event->type() == QEvent::Paint) {
      ++paints_;
      if (firstFrame_) {
        // The children are painted and the frame flushed in the same pass;
        // a queued call runs after it.
        QTimer::singleShot(0, widget_, std::exchange(firstFrame_, nullptr));
      }
    }
    return false;
  }

 private:
  QWidget* widget_;
  std::function<void()> firstFrame_;
  long paints_ = 0;
};

// One click of the left button in the middle of the button, as the window
// system delivers it to the widget.
void Click(QAbstractButton* button) {
  const QPointF at = QRectF(button->rect()).center();
  const QPointF global = button->mapToGlobal(at);
  QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(button, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(button, &release);
}

// One recorded outcome and its repaint: the click, then the event loop
// until the count box has been painted again.
bool RecordOne(const Subject& subject, const PaintWatch& countPaints) {
  const long before = countPaints.paints();
  Click(subject.success);
  for (int round = 0; countPaints.paints() == before; ++round) {
    if (round == 1000) return false;
    QApplication::processEvents(round == 0 ? QEventLoop::AllEvents : QEventLoop::WaitForMoreEvents);
  }
  return true;
}

// Under a window manager the first frame is painted before the manager has
// framed the window and given it the focus; a repaint asked for meanwhile
// was seen to be lost, and the record waiting for it waited for ever.
// Records are timed from when the window is settled: shown and active.
void WaitUntilSettled(QWidget& window) {
  window.activateWindow();
  while (!window.windowHandle()->isExposed() || !window.isActiveWindow())
    QApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

int Usage(const char* program) {
  std::fprintf(stderr, "usage: %s startup | records <n> | flat <n>\n", program);
  return 2;
}

}  // namespace

int Main(int argc, char** argv, const std::function<Subject()>& create) {
  if (argc < 2) return Usage(argv[0]);
  const std::string mode = argv[1];
  long count = 0;
  if (mode == "records" || mode == "flat") {
    if (argc < 3) return Usage(argv[0]);
    count = std::strtol(argv[2], nullptr, 10);
    if (count <= 0) return Usage(argv[0]);
  } else if (mode != "startup") {
    return Usage(argv[0]);
  }

  const Subject subject = create();
  int status = 0;
  PaintWatch countPaints(subject.countBox, nullptr);
  PaintWatch window(subject.window, [&] {
    if (mode == "startup") {
      const long long frame = MonotonicNs();
      std::printf("frame_ns %lld\npeak_rss_kib %ld\n", frame, StatusKiB("VmHWM"));
      std::fflush(stdout);
      // The figure is taken: end without tearing anything down, so that a
      // count of instructions stops here too.
      _exit(0);
    }
    WaitUntilSettled(*subject.window);
    // Warm up: fonts, glyph caches, the first texts.
    for (int i = 0; i < 1000; ++i) {
      if (!RecordOne(subject, countPaints)) {
        std::fprintf(stderr, "the count box was not repainted after a record\n");
        status = 1;
        subject.quit();
        return;
      }
    }
    if (mode == "records") {
      const auto start = std::chrono::steady_clock::now();
      for (long i = 0; i < count; ++i) RecordOne(subject, countPaints);
      const auto elapsed = std::chrono::steady_clock::now() - start;
      std::printf("record_ns %.1f\npeak_rss_kib %ld\n",
                  static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count()) /
                      static_cast<double>(count),
                  StatusKiB("VmHWM"));
    } else {
      long done = 1000;
      std::printf("rss_kib_after %ld %ld\n", done, StatusKiB("VmRSS"));
      for (long next = 10'000; done < count; next *= 10) {
        const long target = next < count ? next : count;
        for (; done < target; ++done) RecordOne(subject, countPaints);
        std::printf("rss_kib_after %ld %ld\n", done, StatusKiB("VmRSS"));
        std::fflush(stdout);
      }
      std::printf("peak_rss_kib %ld\n", StatusKiB("VmHWM"));
    }
    std::fflush(stdout);
    subject.quit();
  });
  subject.show();
  const int loop = subject.run();
  return status != 0 ? status : loop;
}

}  // namespace bench
