#pragma once

#include <QProxyStyle>

namespace platform::qt {

// Fusion with the few metrics the window's layout was drawn for: buttons of
// a question box read Yes then No, and a check box's square and gap are as
// narrow as the classic ones, so its caption fits the designed width.
class WindowsMetricsStyle : public QProxyStyle {
 public:
  WindowsMetricsStyle();
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override;
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
};

}  // namespace platform::qt
