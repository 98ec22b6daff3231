#pragma once

#include <QWidget>

#include "platform/types.hpp"

namespace platform::qt {

// Paints a widget's background in a blue-green-red colour; the desktop's own
// colours (clWindow, clBtnFace) leave the style's choice in place.
void PaintBackground(QWidget& widget, TColor color);

// The colour a blue-green-red value stands for, desktop colours resolved.
QColor ToQColor(TColor color);

}  // namespace platform::qt
