#include "platform/qt/colors.hpp"

#include <QApplication>
#include <QLineEdit>
#include <QPalette>

namespace platform::qt {
namespace {

struct Roles {
  QPalette::ColorRole background;
  QPalette::ColorRole text;
  TColor desktopBackground;
};

Roles RolesOf(const QWidget& widget) {
  if (qobject_cast<const QLineEdit*>(&widget)) return {QPalette::Base, QPalette::Text, clWindow};
  return {QPalette::Window, QPalette::WindowText, clBtnFace};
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
  // A disabled control keeps the theme's own text colour for the state.
  if (text != clWindowText)
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
      palette.setColor(group, roles.text, ToQColor(text));
  widget.setPalette(palette);
  widget.setAutoFillBackground(roles.background == QPalette::Window && background != roles.desktopBackground);
}

}  // namespace platform::qt
