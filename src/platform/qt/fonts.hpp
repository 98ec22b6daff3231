#pragma once

#include <QFont>

#include "platform/stand_in_faces.hpp"

namespace platform {
class TFont;
}

namespace platform::qt {

// The Qt font for a control's font. Linux has none of the Japanese system
// faces, so what the font is used for picks the face that stands in.
QFont ResolveFont(const TFont& font, FontUse use);

}  // namespace platform::qt
