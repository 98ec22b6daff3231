#include "platform/qt/fonts.hpp"

#include <QString>
#include <QStringList>

#include "platform/font.hpp"
#include "platform/qt/qstring.hpp"

namespace platform::qt {

QFont ResolveFont(const TFont& font, FontUse use) {
  const std::string name = font.Name.get().Utf8();
  QFont resolved;
  if (IsJapaneseSystemFace(name)) {
    const StandInFace standIn = StandInFor(use);
    resolved.setFamilies(QStringList{QString::fromLatin1(standIn.name)});
    if (standIn.widthPercent != 100) resolved.setStretch(standIn.widthPercent);
  } else {
    resolved.setFamilies(QStringList{QString::fromStdString(name)});
  }
  resolved.setPixelSize(font.PixelHeight());
  resolved.setBold(font.Bold());
  return resolved;
}

}  // namespace platform::qt
