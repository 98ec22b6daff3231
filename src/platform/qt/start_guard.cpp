// Qt ends the process with abort() and a page of advice when no window-system
// plugin starts. While the application object is being made, the program's
// own message handler turns that into the one line and exit code of a
// missing display. To write that line it holds Qt's messages about the
// platform plugin until the start has come through or failed; every other
// message goes on at once to the handler that was there before, so that
// nothing is lost when some other failure ends the process meanwhile.
#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/qt/window_system.hpp"

namespace platform::qt {
namespace {

struct HeldMessage {
  QtMsgType type;
  QByteArray category;
  QString text;
};

const char* gProgramName = "";
QtMessageHandler gPreviousHandler = nullptr;
// Qt's own threads may write while the application object is made.
std::mutex gHeldLock;
bool gHolding = false;
std::vector<HeldMessage> gHeld;

// Qt's category for what it says as it looks for, loads and starts the
// platform plugin; the fatal message that follows when none starts says only
// that none could, and names no category.
constexpr std::string_view kPluginCategory = "qt.qpa.plugin";

bool AboutThePlatformPlugin(const char* category) { return category && category == kPluginCategory; }

bool NoPluginStarted(QtMsgType type, const QString& text) {
  return type == QtFatalMsg && text.contains(QLatin1String("platform plugin"));
}

// Qt's own rule: a variable set to anything but empty or 0 makes warnings
// (and criticals) end the process as soon as the handler returns, so one
// held then would never be read.
bool SetAndNotZero(const char* name) {
  const QByteArray value = qgetenv(name);
  return !value.isEmpty() && value != "0";
}
bool MayEndTheProcess(QtMsgType type) {
  if (type == QtWarningMsg) return SetAndNotZero("QT_FATAL_WARNINGS");
  if (type == QtCriticalMsg) return SetAndNotZero("QT_FATAL_WARNINGS") || SetAndNotZero("QT_FATAL_CRITICALS");
  return false;
}

void PassOn(const HeldMessage& held) {
  const QMessageLogContext context(nullptr, 0, nullptr, held.category.constData());
  gPreviousHandler(held.type, context, held.text);
}

std::string FirstLine(const QString& text) { return text.section(QLatin1Char('\n'), 0, 0).toStdString(); }

// The plugins Qt could not find (a warning) or load (an info), one for each
// entry of QT_QPA_PLATFORM it tried; the diagnostics asked for with
// QT_DEBUG_PLUGINS are passed on as they are.
std::string WhyNoPluginStarted(const QString& fatalText) {
  std::string why;
  for (const HeldMessage& held : gHeld) {
    if (held.type == QtDebugMsg) {
      PassOn(held);
    } else {
      why += (why.empty() ? "" : "; ") + FirstLine(held.text);
    }
  }
  return why.empty() ? FirstLine(fatalText) : why;
}

void HoldOrEnd(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  std::lock_guard lock(gHeldLock);
  if (NoPluginStarted(type, text) && gHolding) {
    std::fprintf(stderr, "%s: cannot show its window: no window-system plugin could be started: %s\n",
                 gProgramName, WhyNoPluginStarted(text).c_str());
    std::fflush(stderr);
    std::_Exit(kNoDisplayExitCode);
  }
  if (gHolding && AboutThePlatformPlugin(context.category) && !MayEndTheProcess(type)) {
    gHeld.push_back({type, QByteArray(context.category), text});
    return;
  }
  // Held messages come first when another failure is about to end the
  // process: Qt aborts as soon as this returns.
  if (type == QtFatalMsg) {
    for (const HeldMessage& held : gHeld) PassOn(held);
    gHeld.clear();
  }
  gPreviousHandler(type, context, text);
}

}  // namespace

WindowSystemStartGuard::WindowSystemStartGuard(const char* programName) {
  const std::lock_guard lock(gHeldLock);
  gProgramName = programName;
  gHeld.clear();
  gHolding = true;
  // Qt hands back its own default handler where none was installed.
  gPreviousHandler = qInstallMessageHandler(HoldOrEnd);
}

WindowSystemStartGuard::~WindowSystemStartGuard() {
  std::vector<HeldMessage> held;
  {
    const std::lock_guard lock(gHeldLock);
    gHolding = false;
    held.swap(gHeld);
  }
  qInstallMessageHandler(gPreviousHandler);
  for (const HeldMessage& message : held) PassOn(message);
}

}  // namespace platform::qt
