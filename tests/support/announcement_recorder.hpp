#pragma once

#include <string>
#include <vector>

#include <QObject>

class QAccessibleEvent;

// Every announcement the window makes while the recorder lives, in order,
// by its text, taken where a screen reader's bridge takes it: before Qt 6.8
// the layer's notification object appearing with the text as its name, from
// Qt 6.8 on Qt's announcement event. An announcement made to interrupt the
// reader instead of waiting for it is recorded marked so. One recorder at a
// time.
class AnnouncementRecorder : public QObject {
 public:
  AnnouncementRecorder();
  ~AnnouncementRecorder() override;
  AnnouncementRecorder(const AnnouncementRecorder&) = delete;
  AnnouncementRecorder& operator=(const AnnouncementRecorder&) = delete;

  const std::vector<std::string>& Announced() const { return announced_; }

  // The mark before an announcement that would interrupt the reader.
  static constexpr const char* kNotPolite = "(not polite) ";

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
#else
 private:
  static void TakeUpdate(QAccessibleEvent* event);
#endif

 private:
  std::vector<std::string> announced_;
};
