#pragma once

// The layer's text (UTF-8) as Qt's and back.
#include <QString>

#include "platform/string.hpp"

namespace platform::qt {

inline QString ToQString(const String& text) { return QString::fromStdString(text.Utf8()); }
inline String FromQString(const QString& text) { return String(text.toStdString()); }

}  // namespace platform::qt
