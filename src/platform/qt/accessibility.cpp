#include "platform/qt/accessibility.hpp"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>
#include <QtGlobal>
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QAccessibleAnnouncementEvent>
#endif

#include "platform/announcement.hpp"
#include "platform/form.hpp"
#include "platform/qt/edit_accessible.hpp"
#include "platform/qt/edit_widget.hpp"
#include "platform/qt/form_widget.hpp"
#include "platform/qt/message_box.hpp"
#include "platform/qt/qstring.hpp"
#include "platform/qt/widget_of.hpp"

// What the Qt backend tells a screen reader beyond what Qt's widgets tell.
namespace platform {
namespace qt {
namespace {

// Shown with each announcement as its name, for a screen reader that speaks
// a notification when one appears (Orca does). It takes no room, paints
// nothing and takes no focus, so the window looks and walks as before.
class AnnouncementWidget : public QWidget {
 public:
  explicit AnnouncementWidget(QWidget* window) : QWidget(window) {
    setObjectName(QStringLiteral("announcement"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();
  }
  void Show(const QString& text) {
    hide();
    setAccessibleName(text);
    show();
  }
};

QAccessibleInterface* LayerInterface(const QString&, QObject* object) {
  if (auto* box = dynamic_cast<EditWidget*>(object)) return new EditAccessible(box);
  // A window of its own, not a filler inside one.
  if (auto* window = dynamic_cast<FormWidget*>(object))
    return new QAccessibleWidget(window, QAccessible::Window);
  if (auto* announcement = dynamic_cast<AnnouncementWidget*>(object))
    return new QAccessibleWidget(announcement, QAccessible::Notification);
  return MessageBoxAccessible(object);
}

}  // namespace

void InstallAccessibleInterfaces() { QAccessible::installFactory(LayerInterface); }

}  // namespace qt

TPlace PlaceOf(const TControl& control) {
  const QPoint corner = qt::Widget(&control)->pos();
  return {corner.y(), corner.x()};
}

void Announce(TForm& form, const String& text) {
  QWidget* window = qt::Widget(&form);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  QAccessibleAnnouncementEvent event(window, qt::ToQString(text));
  event.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
  QAccessible::updateAccessibility(&event);
#else
  auto* announcement =
      window->findChild<QWidget*>(QStringLiteral("announcement"), Qt::FindDirectChildrenOnly);
  if (!announcement) announcement = new qt::AnnouncementWidget(window);
  static_cast<qt::AnnouncementWidget*>(announcement)->Show(qt::ToQString(text));
#endif
}

}  // namespace platform
