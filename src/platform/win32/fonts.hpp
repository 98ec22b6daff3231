#pragma once

#include "platform/stand_in_faces.hpp"
#include "platform/win32/native.hpp"

namespace platform::win32 {

// The system font for a control's font on a screen of that density: the face
// by its name, the character set as given, the height as the character
// height. A Japanese system face the system lacks gets the face that stands
// in for it, by what it is for.
HFONT CreateFontFor(const TFont& font, FontUse use, int dotsPerInch);

// The width and height the text takes in that font.
SIZE TextExtent(HFONT font, const std::wstring& text);

}  // namespace platform::win32
