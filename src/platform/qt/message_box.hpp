#pragma once

#include <QString>

#include "platform/types.hpp"

class QWidget;

namespace platform::qt {

// A modal box in the classic form: flags choose the buttons (MB_OK or
// MB_YESNO) and the icon; the answer comes back as IDOK, IDYES or IDNO. The
// text is plain, the buttons carry no icons, and a Yes/No box can be left
// only by Yes or No.
int ShowMessageBox(QWidget* owner, const QString& text, const QString& caption, UINT flags);

}  // namespace platform::qt
