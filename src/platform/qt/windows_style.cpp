/*
 * Wraps Qt's Fusion style and answers one style hint and three check box measures itself. Both
 * overrides pass every other request on to QProxyStyle, so a new exception needs only its own
 * case.
 */
#include "platform/qt/windows_style.hpp"

#include <QDialogButtonBox>
#include <QStyleFactory>

namespace platform::qt {

// QProxyStyle takes ownership of the style it is given, so nothing here deletes it.
WindowsMetricsStyle::WindowsMetricsStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

int WindowsMetricsStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                                   QStyleHintReturn* returnData) const {
  if (hint == SH_DialogButtonLayout) return QDialogButtonBox::WinLayout;
  return QProxyStyle::styleHint(hint, option, widget, returnData);
}

int WindowsMetricsStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                     const QWidget* widget) const {
  switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight: return 13;
    case PM_CheckBoxLabelSpacing: return 4;
    default: return QProxyStyle::pixelMetric(metric, option, widget);
  }
}

}  // namespace platform::qt
