/*
 * Checks that a control's text fits the space its style leaves for it. ExpectTextFits scales the
 * logical rectangle from TextArea to device pixels and compares it with the size from
 * MeasureAtRatio, which is in device pixels already. The caller passes the text, so it can test
 * one the control does not hold yet.
 */
#include "text_area.hpp"

#include <algorithm>
#include <cmath>

#include <QCheckBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>

#include <gtest/gtest.h>

QRect TextArea(QWidget* widget) {
  QStyle* style = widget->style();
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    // initFrom copies only general widget state, so the frame width and sunken look a line edit
    // has are added here.
    option.lineWidth = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
    option.state |= QStyle::State_Sunken;
    // A line edit keeps two pixels beside its text and one above and below.
    const QMargins margins = edit->textMargins();
    return style->subElementRect(QStyle::SE_LineEditContents, &option, edit)
        .adjusted(2 + margins.left(), 1 + margins.top(), -2 - margins.right(), -1 - margins.bottom());
  }
  if (auto* button = qobject_cast<QPushButton*>(widget)) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.rect = button->rect();
    option.text = button->text();
    return style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
  }
  if (auto* box = qobject_cast<QCheckBox*>(widget)) {
    QStyleOptionButton option;
    option.initFrom(box);
    option.rect = box->rect();
    option.text = box->text();
    return style->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
  }
  return widget->contentsRect();
}

QString ShownText(QWidget* widget) {
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) return edit->text();
  // QAbstractButton covers push buttons and check boxes alike.
  if (auto* button = qobject_cast<QAbstractButton*>(widget))
    return QString(button->text()).remove(QLatin1Char('&'));
  if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
  return {};
}

QRectF ToDevice(const QRect& logical, double ratio) {
  return {logical.x() * ratio, logical.y() * ratio, logical.width() * ratio, logical.height() * ratio};
}

std::string Describe(const QRectF& r) {
  return "(" + std::to_string(r.x()) + ", " + std::to_string(r.y()) + ", " + std::to_string(r.width()) +
         " x " + std::to_string(r.height()) + ")";
}

DeviceText MeasureAtRatio(const QFont& font, const QString& text, double ratio) {
  const QFontMetricsF logical(font);
  QFont deviceFont = font;
  // The font must be sized in pixels, since pixelSize() is -1 for one sized in points. A 13 pixel
  // font at 1.25 gives 16.25 and is measured at 17.
  deviceFont.setPixelSize(static_cast<int>(std::ceil(font.pixelSize() * ratio)));
  const QFontMetricsF device(deviceFont);
  // Width and height each take the larger measure on their own: an advance of 100 at 1.5 gives
  // 150, and if the device font measures 153, the width is 153.
  return {std::max(logical.horizontalAdvance(text) * ratio, device.horizontalAdvance(text)),
          std::max(logical.height() * ratio, device.height())};
}

void ExpectTextFits(QWidget* widget, const QString& text, double ratio) {
  const QRectF area = ToDevice(TextArea(widget), ratio);
  const DeviceText measured = MeasureAtRatio(widget->font(), text, ratio);
  const std::string what = widget->objectName().toStdString() + " \"" + text.toStdString() + "\" at " +
                           std::to_string(ratio) + "x: text area " + Describe(area);
  // Neither check stops the test, so a text too wide and too high reports both.
  EXPECT_LE(measured.width, area.width()) << what;
  EXPECT_LE(measured.height, area.height()) << what;
}
