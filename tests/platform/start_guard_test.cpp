// What the window-system start guard lets through when the start fails for
// a reason of its own, not for want of a window-system plugin: Qt's own
// ending (abort, its message printed), with nothing held back from the user.
// The plugin failures themselves are tested through the real program
// (tests/smoke/no_display.sh, tests/wayland/on_weston.sh).

#include <gtest/gtest.h>
#include <QLoggingCategory>
#include <QtGlobal>

#include <csignal>
#include <cstdlib>

#include "platform/qt/window_system.hpp"
#include "table_rows.hpp"

namespace {

// The category Qt writes under while it looks for the platform plugin.
Q_LOGGING_CATEGORY(lcPlatformPlugin, "qt.qpa.plugin")

struct Failure {
  const char* name;
  void (*whileStarting)();
  const char* printed;  // a regular expression over standard error
};

const Failure kFailures[] = {
    {"FatalOfItsOwn", [] { qFatal("the style could not be made"); }, "the style could not be made"},
    {"FatalAfterPluginMessages",
     [] {
       qCWarning(lcPlatformPlugin, "Could not find the Qt platform plugin \"nosuch\"");
       qFatal("the style could not be made");
     },
     "Could not find the Qt platform plugin \"nosuch\".*the style could not be made"},
    {"CrashAfterAWarning",
     [] {
       qWarning("the theme could not be read");
       std::abort();
     },
     "the theme could not be read"},
};

class StartGuardFailure : public ::testing::TestWithParam<Failure> {};

TEST_P(StartGuardFailure, EndsAsQtWouldWithEveryMessagePrinted) {
  EXPECT_EXIT(
      {
        const platform::qt::WindowSystemStartGuard guard("vantrelo");
        GetParam().whileStarting();
      },
      ::testing::KilledBySignal(SIGABRT), GetParam().printed);
}

INSTANTIATE_TEST_SUITE_P(Failures, StartGuardFailure, ::testing::ValuesIn(kFailures), RowName());

}  // namespace
