#pragma once

#include <QWidget>

#include "platform/types.hpp"

namespace platform::qt {

// Paints a widget's background and text in blue-green-red colours, as the
// layer's colour rules give them (colour_rules.hpp). The desktop colour a
// widget stands on anyway (clWindow under an edit box's text, clBtnFace
// elsewhere, clWindowText for text) is left to the application's palette,
// so that the widget follows a theme changed while it is shown; any other
// colour is set on the widget. An edit box's disabled text is the theme's,
// made to read on the box (ReadableDisabledText), and made again whenever
// the application's palette changes.
void PaintColours(QWidget& widget, TColor background, TColor text);

// The desktop colour the widget stands on when it chooses none: clWindow
// for an edit box, clBtnFace for the rest.
TColor DesktopBackgroundOf(const QWidget& widget);

// The colour a blue-green-red value stands for, desktop colours resolved.
QColor ToQColor(TColor color);

}  // namespace platform::qt
