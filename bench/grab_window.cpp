// grab_window <X window id> <file.png>: saves what an X window shows, as the
// X server holds it. Given the window manager's frame of a window, the
// picture includes the title bar and borders. scripts/screenshot uses it.
#include <cstdio>

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QString>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <X window id> <file.png>\n", argv[0]);
    return 2;
  }
  bool ok = false;
  const WId window = QString::fromLatin1(argv[1]).toULongLong(&ok, 0);
  if (!ok) {
    std::fprintf(stderr, "not a window id: %s\n", argv[1]);
    return 2;
  }
  const QString file = QString::fromLocal8Bit(argv[2]);
  QGuiApplication app(argc, argv);
  const QPixmap picture = QGuiApplication::primaryScreen()->grabWindow(window);
  if (picture.isNull()) {
    std::fprintf(stderr, "cannot read window %s\n", argv[1]);
    return 1;
  }
  if (!picture.save(file, "PNG")) {
    std::fprintf(stderr, "cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
