#pragma once

#include <string_view>

namespace platform {

// The window is drawn in Japanese system faces that Linux never has and a
// Windows may lack (wine has none of them). The IPA Gothic pair from
// fonts-ipafont-gothic stands in for them there, chosen by what the font is
// for. Captions take the proportional member, whose kana are as narrow as
// the originals', so every caption fits its button. Edit boxes show numbers
// and take the fixed-pitch member, whose digits are half an em like the
// originals', narrowed a little because its percent sign and the box
// frames leave no room for "100.0%" otherwise.
enum class FontUse { Caption, EditBox };

struct StandInFace {
  const char* name;
  int widthPercent;  // of the face's own width
};

inline bool IsJapaneseSystemFace(std::string_view name) {
  for (std::string_view face : {"MS UI Gothic", "ＭＳ Ｐゴシック", "MS PGothic", "ＭＳ ゴシック"})
    if (name == face) return true;
  return false;
}

inline StandInFace StandInFor(FontUse use) {
  return use == FontUse::EditBox ? StandInFace{"IPAGothic", 90} : StandInFace{"IPAPGothic", 100};
}

}  // namespace platform
