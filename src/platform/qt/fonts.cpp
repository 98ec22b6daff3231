#include "platform/qt/fonts.hpp"

#include <QString>
#include <QStringList>

#include "platform/font.hpp"
#include "platform/qt/qstring.hpp"

namespace platform::qt {
namespace {

// The Japanese system faces the window is drawn in are not on Linux; the IPA
// Gothic pair from fonts-ipafont-gothic stands in. Captions take the
// proportional member, whose kana are as narrow as the originals' so every
// caption fits its button. Edit boxes take the fixed-pitch member, whose
// digits are half an em like the originals', narrowed a little because its
// percent sign and the box frames leave no room for "100.0%" otherwise.
constexpr const char* kJapaneseFaces[] = {"MS UI Gothic", "ＭＳ Ｐゴシック", "MS PGothic", "ＭＳ ゴシック"};
constexpr const char* kCaptionFace = "IPAPGothic";
constexpr const char* kEditFace = "IPAGothic";
constexpr int kEditStretch = 90;

bool IsJapaneseSystemFace(const QString& name) {
  for (const char* face : kJapaneseFaces)
    if (name == QString::fromUtf8(face)) return true;
  return false;
}

}  // namespace

QFont ResolveFont(const TFont& font, FontUse use) {
  const QString name = ToQString(font.Name.get());
  QFont resolved;
  if (IsJapaneseSystemFace(name)) {
    resolved.setFamilies(
        QStringList{QString::fromLatin1(use == FontUse::EditBox ? kEditFace : kCaptionFace)});
    if (use == FontUse::EditBox) resolved.setStretch(kEditStretch);
  } else {
    resolved.setFamilies(QStringList{name});
  }
  resolved.setPixelSize(font.PixelHeight());
  resolved.setBold(font.Bold());
  return resolved;
}

}  // namespace platform::qt
