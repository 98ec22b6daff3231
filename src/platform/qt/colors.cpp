#include "platform/qt/colors.hpp"

#include <QApplication>
#include <QLineEdit>
#include <QPalette>

namespace platform::qt {
namespace {

QPalette::ColorRole BackgroundRole(const QWidget& widget) {
  return qobject_cast<const QLineEdit*>(&widget) ? QPalette::Base : QPalette::Window;
}

}  // namespace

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

void PaintBackground(QWidget& widget, TColor color) {
  const QPalette::ColorRole role = BackgroundRole(widget);
  QPalette palette = widget.palette();
  palette.setColor(role, ToQColor(color));
  widget.setPalette(palette);
  if (role == QPalette::Window) widget.setAutoFillBackground(true);
}

}  // namespace platform::qt
