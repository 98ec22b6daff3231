#include "announcement_recorder.hpp"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QEvent>
#include <QtGlobal>
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QAccessibleAnnouncementEvent>
#endif

#include <gtest/gtest.h>

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

// While an update handler is installed, Qt hands it every accessibility
// event instead of the platform's bridge (AT-SPI on Linux): it sees each one
// as the bridge would. The offscreen platform has no bridge to lose.
namespace {
AnnouncementRecorder* gRecording = nullptr;
QAccessible::UpdateHandler gPrevious = nullptr;
}  // namespace

AnnouncementRecorder::AnnouncementRecorder() {
  EXPECT_EQ(gRecording, nullptr) << "one announcement recorder at a time";
  gRecording = this;
  gPrevious = QAccessible::installUpdateHandler(TakeUpdate);
}

AnnouncementRecorder::~AnnouncementRecorder() {
  QAccessible::installUpdateHandler(gPrevious);
  gPrevious = nullptr;
  gRecording = nullptr;
}

void AnnouncementRecorder::TakeUpdate(QAccessibleEvent* event) {
  if (event->type() == QAccessible::Announcement && gRecording) {
    const auto* announcement = static_cast<const QAccessibleAnnouncementEvent*>(event);
    std::string text = announcement->message().toStdString();
    if (announcement->politeness() != QAccessible::AnnouncementPoliteness::Polite) text.insert(0, kNotPolite);
    gRecording->announced_.push_back(std::move(text));
  }
  if (gPrevious) gPrevious(event);
}

#else

// A reader hears the layer's notification when it is shown, politely, and
// speaks its name.
AnnouncementRecorder::AnnouncementRecorder() { qApp->installEventFilter(this); }

AnnouncementRecorder::~AnnouncementRecorder() { qApp->removeEventFilter(this); }

bool AnnouncementRecorder::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Show) return false;
  QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(watched);
  if (shown && shown->role() == QAccessible::Notification)
    announced_.push_back(shown->text(QAccessible::Name).toStdString());
  return false;
}

#endif
