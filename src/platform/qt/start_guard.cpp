// Qt ends the process with abort() and a page of advice when no window-system
// plugin starts. While the application object is being made, the program's
// own message handler turns that into the one line and exit code of a
// missing display; every other message Qt wrote meanwhile goes on, once the
// start has come through, to the handler that was there before.
#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string>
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
std::vector<HeldMessage> gHeld;

std::string FirstLine(const QString& text) { return text.section(QLatin1Char('\n'), 0, 0).toStdString(); }

// Qt names the plugin it could not find (a warning) or load (an info) before
// its fatal message, which says only that none could be started.
std::string WhyNoPluginStarted(const QString& fatalText) {
  for (const HeldMessage& held : gHeld)
    if (held.type != QtDebugMsg && held.text.contains(QLatin1String("platform plugin")))
      return FirstLine(held.text);
  return FirstLine(fatalText);
}

void HoldOrEnd(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    std::fprintf(stderr, "%s: cannot show its window: no window-system plugin could be started: %s\n",
                 gProgramName, WhyNoPluginStarted(text).c_str());
    std::fflush(stderr);
    std::_Exit(kNoDisplayExitCode);
  }
  gHeld.push_back({type, QByteArray(context.category ? context.category : ""), text});
}

}  // namespace

WindowSystemStartGuard::WindowSystemStartGuard(const char* programName) {
  gProgramName = programName;
  gHeld.clear();
  gPreviousHandler = qInstallMessageHandler(HoldOrEnd);
}

WindowSystemStartGuard::~WindowSystemStartGuard() {
  qInstallMessageHandler(gPreviousHandler);
  for (const HeldMessage& held : gHeld) {
    const QMessageLogContext context(nullptr, 0, nullptr, held.category.constData());
    if (gPreviousHandler) {
      gPreviousHandler(held.type, context, held.text);
    } else {
      qt_message_output(held.type, context, held.text);
    }
  }
  gHeld.clear();
}

}  // namespace platform::qt
