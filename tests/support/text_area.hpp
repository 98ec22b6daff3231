#pragma once

#include <string>

#include <QRect>
#include <QRectF>
#include <QString>

class QFont;
class QWidget;

// The area, in a control's own logical coordinates, that the style draws its
// text in: inside an edit box's frame and margins, a button's bevel, beside a
// check box's square.
QRect TextArea(QWidget* widget);

// The text a control shows, a caption's mnemonic marker removed.
QString ShownText(QWidget* widget);

// A logical rectangle in device pixels at `ratio` device pixels per logical one.
QRectF ToDevice(const QRect& logical, double ratio);
std::string Describe(const QRectF& r);

// The widest text, in device pixels, that a control's font gives for `text`
// on a screen of `ratio`: as laid out (logical advances times the ratio) and
// as the font measures at the device size, rounded up to whole pixels.
struct DeviceText {
  double width;
  double height;
};
DeviceText MeasureAtRatio(const QFont& font, const QString& text, double ratio);

// A test failure unless `text`, in the control's font, fits whole inside the
// area the control draws text in, both measured in device pixels at `ratio`.
void ExpectTextFits(QWidget* widget, const QString& text, double ratio);
