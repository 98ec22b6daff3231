#include "platform/qt/colors.hpp"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPalette>

#include "platform/colour_rules.hpp"

namespace platform::qt {
namespace {

struct Roles {
  QPalette::ColorRole background;
  QPalette::ColorRole text;
  TColor desktopBackground;
};

Roles RolesOf(const QWidget& widget) {
  if (qobject_cast<const QLineEdit*>(&widget))
    return {QPalette::Base, QPalette::Text, DesktopBackgroundFor(true)};
  return {QPalette::Window, QPalette::WindowText, DesktopBackgroundFor(false)};
}

TColor FromQColor(const QColor& colour) { return colour.red() | colour.green() << 8 | colour.blue() << 16; }

// The colours an edit box was last painted in, kept so that they are painted
// again when the application's palette changes (the user changed the
// theme): its disabled text is made from the theme's. Qt tells only the
// application and the windows of the change, and a box whose own palette
// sets the role that changed would see no change of its own.
class ThemeFollower : public QObject {
 public:
  explicit ThemeFollower(QWidget& box) : QObject(&box), box_(box) { qApp->installEventFilter(this); }
  TColor background = clWindow;
  TColor text = clWindowText;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange)
      PaintColours(box_, background, text);
    return false;
  }

 private:
  QWidget& box_;
};

void FollowTheme(QWidget& box, TColor background, TColor text) {
  ThemeFollower* follower = nullptr;
  // (findChild would take any object for a class without its own meta-object)
  for (QObject* child : box.children())
    if (!follower) follower = dynamic_cast<ThemeFollower*>(child);
  if (!follower) follower = new ThemeFollower(box);
  follower->background = background;
  follower->text = text;
}

}  // namespace

TColor DesktopBackgroundOf(const QWidget& widget) { return RolesOf(widget).desktopBackground; }

QColor ToQColor(TColor color) {
  const QPalette palette = QApplication::palette();
  switch (color) {
    case clWindow: return palette.color(QPalette::Base);
    case clWindowText: return palette.color(QPalette::Text);
    case clBtnFace: return palette.color(QPalette::Button);
    default: break;
  }
  const auto bgr = static_cast<std::uint32_t>(color);
  return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                static_cast<int>((bgr >> 16) & 0xFF));
}

// A palette made anew sets no role: the widget takes the rest from its
// parent and the application, now and after every change of theme.
void PaintColours(QWidget& widget, TColor background, TColor text) {
  const Roles roles = RolesOf(widget);
  QPalette palette;
  if (background != roles.desktopBackground) palette.setColor(roles.background, ToQColor(background));
  // A disabled control takes the theme's own text colour for the state; a
  // disabled edit box's is made to read on the box.
  if (text != clWindowText)
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
      palette.setColor(group, roles.text, ToQColor(text));
  if (roles.text == QPalette::Text) {
    const QPalette theme = QApplication::palette(&widget);
    const QColor disabledText = theme.color(QPalette::Disabled, QPalette::Text);
    const QColor disabledBackground = palette.isBrushSet(QPalette::Disabled, QPalette::Base)
                                          ? palette.color(QPalette::Disabled, QPalette::Base)
                                          : theme.color(QPalette::Disabled, QPalette::Base);
    const TColor readable = ReadableDisabledText(FromQColor(disabledText), FromQColor(disabledBackground));
    if (readable != FromQColor(disabledText))
      palette.setColor(QPalette::Disabled, QPalette::Text, ToQColor(readable));
    FollowTheme(widget, background, text);
  }
  widget.setPalette(palette);
  widget.setAutoFillBackground(roles.background == QPalette::Window && background != roles.desktopBackground);
}

}  // namespace platform::qt
