#pragma once

#include <QFont>

namespace platform {
class TFont;
}

namespace platform::qt {

// What a font is used for decides which installed face stands in for a
// Japanese system face: edit boxes show numbers, captions show words.
enum class FontUse { Caption, EditBox };

QFont ResolveFont(const TFont& font, FontUse use);

}  // namespace platform::qt
