#pragma once

#include <QRect>
#include <QString>

class QWidget;

// The area, in a control's own logical coordinates, that the style draws its
// text in: inside an edit box's frame and margins, a button's bevel, beside a
// check box's square.
QRect TextArea(QWidget* widget);

// The text a control shows, a caption's mnemonic marker removed.
QString ShownText(QWidget* widget);
