#pragma once

#include <QString>

#include "platform/types.hpp"

class QAccessibleInterface;
class QObject;
class QWidget;

namespace platform::qt {

// A modal box in the classic form: flags choose the buttons (MB_OK or
// MB_YESNO) and the icon; the answer comes back as IDOK, IDYES or IDNO. The
// text is plain, the buttons carry no icons, and a Yes/No box can be left
// only by Yes or No.
int ShowMessageBox(QWidget* owner, const QString& text, const QString& caption, UINT flags);

// What a screen reader is told of such a box (nullptr for any other object):
// for the layer's accessibility factory.
QAccessibleInterface* MessageBoxAccessible(QObject* object);

}  // namespace platform::qt
