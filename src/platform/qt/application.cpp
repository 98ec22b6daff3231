#include "platform/application.hpp"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QWidget>

#include "platform/qt/accessibility.hpp"
#include "platform/qt/key_router.hpp"
#include "platform/qt/keyboard_cues.hpp"
#include "platform/qt/message_box.hpp"
#include "platform/qt/qstring.hpp"
#include "platform/qt/widget_of.hpp"
#include "platform/qt/window_system.hpp"
#include "platform/qt/windows_style.hpp"

namespace platform {

using qt::ToQString;
using qt::Widget;

namespace {

// Exceptions must not cross Qt's event loop, which is built without them:
// anything a handler lets escape is shown here and the loop goes on.
class GuardedApplication : public QApplication {
 public:
  using QApplication::QApplication;
  bool notify(QObject* receiver, QEvent* event) override {
    bool handled = false;
    CallGuarded([&] { handled = QApplication::notify(receiver, event); });
    return handled;
  }
};

// A Wayland desktop runs the program through XWayland unless the user has
// chosen a Qt platform.
void PreferX11OnWayland() {
  if (qt::PreferXWayland(qt::WindowSystemEnvironment::FromProcess())) qputenv("QT_QPA_PLATFORM", "xcb");
}

QApplication* gOwnApplication = nullptr;
bool gConfigured = false;

}  // namespace

TApplication::TApplication()
    : Title([this] { return title_; },
            [this](const String& title) {
              title_ = title;
              if (QCoreApplication::instance()) QGuiApplication::setApplicationDisplayName(ToQString(title));
            }) {}

TApplication::~TApplication() = default;

void TApplication::Initialize() {
  if (!QCoreApplication::instance()) {
    PreferX11OnWayland();
    // The program takes no command line: Qt sees only the program name.
    static std::string name;
    name = Identity.name;
    static int argc = 1;
    static char* argv[] = {name.data(), nullptr};
    qt::ExitUnlessDisplayReachable(name.c_str());
    const qt::WindowSystemStartGuard guard(name.c_str());
    gOwnApplication = new GuardedApplication(argc, argv);
  }
  if (gConfigured) return;
  gConfigured = true;
  QApplication::setStyle(new qt::WindowsMetricsStyle);
  QGuiApplication::setDesktopFileName(QString::fromUtf8(Identity.desktopEntry));
  if (Identity.iconXpm) QApplication::setWindowIcon(QIcon(QPixmap(Identity.iconXpm)));
  qApp->installEventFilter(new qt::KeyRouter(qApp));
  qt::InstallAccessibleInterfaces();
  if (!title_.IsEmpty()) QGuiApplication::setApplicationDisplayName(ToQString(title_));
}

void TApplication::Run() {
  if (TForm* main = MainForm()) {
    main->Show();
    QApplication::exec();
  }
  DestroyForms();
  delete gOwnApplication;
  gOwnApplication = nullptr;
  gConfigured = false;
}

int TApplication::MessageBox(const String& text, const String& caption, UINT flags) {
  Initialize();
  QWidget* owner = MainForm() ? Widget(MainForm()) : nullptr;
  const bool keyboardCues = owner && owner->testAttribute(Qt::WA_KeyboardFocusChange);
  const int answer = qt::ShowMessageBox(owner, ToQString(text), ToQString(caption), flags);
  // The window the box covered is active again, with its focus where it was
  // and drawn as it was.
  if (owner && owner->isVisible()) {
    owner->activateWindow();
    qt::KeepKeyboardCues(*owner, keyboardCues);
  }
  return answer;
}

}  // namespace platform
