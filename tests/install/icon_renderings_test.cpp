// The icon files in the hicolor theme are the program's 16 x 16 picture, at
// 16 pixels as it is and larger as nearest-neighbour enlargements: every
// pixel of an N x N file is the picture's pixel under it, scaled by N / 16.
// The files are read with Qt's decoders, not with the script that wrote them.
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

namespace {

QImage Picture() { return QImage(QStringLiteral(VANTRELO_PICTURE)).convertToFormat(QImage::Format_ARGB32); }

QImage IconFile(int size) {
  const QString path = QStringLiteral(VANTRELO_ICON_ROOT "/%1x%1/apps/" VANTRELO_ICON_NAME ".png").arg(size);
  return QImage(path).convertToFormat(QImage::Format_ARGB32);
}

// Fully transparent pixels carry no colour worth comparing.
bool SamePixel(QRgb a, QRgb b) {
  if (qAlpha(a) == 0 && qAlpha(b) == 0) return true;
  return a == b;
}

class IconRendering : public ::testing::TestWithParam<int> {};

TEST(IconPicture, IsSixteenBySixteenWithTransparentCorners) {
  const QImage picture = Picture();
  ASSERT_FALSE(picture.isNull()) << VANTRELO_PICTURE;
  EXPECT_EQ(picture.size(), QSize(16, 16));
  EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0);
  EXPECT_EQ(qAlpha(picture.pixel(8, 8)), 255);
}

TEST_P(IconRendering, IsThePictureScaledByWholePixels) {
  const int size = GetParam();
  const QImage picture = Picture();
  const QImage icon = IconFile(size);
  ASSERT_FALSE(icon.isNull()) << size << "x" << size << " icon missing or unreadable";
  ASSERT_EQ(icon.size(), QSize(size, size));
  int wrong = 0;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const QRgb expected = picture.pixel(x * picture.width() / size, y * picture.height() / size);
      if (!SamePixel(icon.pixel(x, y), expected) && ++wrong <= 5) {
        ADD_FAILURE() << size << "x" << size << " at (" << x << ", " << y << "): " << std::hex
                      << icon.pixel(x, y) << ", expected " << expected;
      }
    }
  }
  EXPECT_EQ(wrong, 0) << "pixels that differ from the picture; run scripts/render-icons";
}

INSTANTIATE_TEST_SUITE_P(Hicolor, IconRendering, ::testing::Values(VANTRELO_ICON_SIZES),
                         [](const auto& param) { return std::to_string(param.param) + "px"; });

}  // namespace
