// The window on a scaled screen. The suite runs this executable once per
// scale factor (1, 1.5 and 2), each time with QT_SCALE_FACTOR set before the
// application starts; the test reads the factor it should find from there.
// Everything is checked in device pixels: the window and each control must
// cover exactly their designed places times the factor, each text must fit
// the area its control draws it in, as measured by the fonts at that size and
// as actually drawn, and no two controls may overlap except Apply and Cancel
// lying on Success and Failure.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>

#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>

#include "designed_controls.hpp"
#include "text_area.hpp"
#include "window_fixture.hpp"

namespace {

double ExpectedFactor() {
  const QByteArray value = qgetenv("QT_SCALE_FACTOR");
  return value.isEmpty() ? 1.0 : value.toDouble();
}

const char* const kCaptioned[] = {"Label1",  "Button1", "Button2", "Button3", "Button4",
                                  "Button5", "Button6", "Button7", "Button8", "CheckBox1"};

// The check box's square, which is not text.
QRect IndicatorArea(QCheckBox* box) {
  QStyleOptionButton option;
  option.initFrom(box);
  option.rect = box->rect();
  return box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
}

// Dark pixels, in device coordinates of the control's own picture: the ink
// of black text (frames, gradients and focus marks are all lighter).
std::optional<QRect> DarkInk(const QImage& image, const QRect& skip) {
  std::optional<QRect> ink;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (skip.contains(x, y)) continue;
      if (qGray(image.pixel(x, y)) >= 80) continue;
      const QRect dot(x, y, 1, 1);
      ink = ink ? ink->united(dot) : dot;
    }
  }
  return ink;
}

// The ink of the text drawn in black on white with nothing to cut it off.
std::optional<QRect> FreeInk(const QFont& font, const QString& text, double ratio) {
  const QFontMetricsF metrics(font);
  const QSizeF logical(metrics.horizontalAdvance(text) + 40, metrics.height() + 40);
  QImage image((logical * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(QPointF(20, 20 + metrics.ascent()), text);
  painter.end();
  return DarkInk(image, QRect());
}

class Scaling : public WindowTest {
 protected:
  double Ratio() const { return Window()->devicePixelRatioF(); }

  // The text fits the area its control draws text in, in device pixels.
  void ExpectFits(const char* name, const QString& text) { ExpectTextFits(Control(name), text, Ratio()); }
  void ExpectShownTextFits(const char* name) { ExpectFits(name, ShownText(Control(name))); }

  // As drawn: the control's picture at the device ratio shows the whole of
  // its text, inside the text area. Text that does not fit is cut off by the
  // control, so its ink is then narrower (or lower) than the ink of the same
  // text drawn freely in the same font at the same ratio.
  void ExpectDrawnTextInside(const char* name) {
    QWidget* widget = Control(name);
    ASSERT_TRUE(widget->isEnabled()) << name << ": disabled text is not black";
    const QString text = ShownText(widget);
    const QPixmap picture = widget->grab();
    ASSERT_DOUBLE_EQ(picture.devicePixelRatio(), Ratio()) << name;
    QRect skip;
    if (auto* box = qobject_cast<QCheckBox*>(widget))
      skip = ToDevice(IndicatorArea(box), Ratio()).toAlignedRect();
    const std::optional<QRect> ink = DarkInk(picture.toImage(), skip);
    ASSERT_TRUE(ink.has_value()) << name << ": no text drawn";
    // One device pixel of slack for antialiasing at the area's edges.
    const QRectF area = ToDevice(TextArea(widget), Ratio()).adjusted(-1, -1, 1, 1);
    EXPECT_TRUE(area.contains(QRectF(*ink))) << name << " \"" << text.toStdString() << "\" ink "
                                             << Describe(QRectF(*ink)) << " outside " << Describe(area);

    const std::optional<QRect> whole = FreeInk(widget->font(), text, Ratio());
    ASSERT_TRUE(whole.has_value()) << name;
    // Two device pixels of slack for the glyphs' placement within a pixel.
    EXPECT_GE(ink->width(), whole->width() - 2)
        << name << " \"" << text.toStdString() << "\" is cut: " << ink->width() << " of " << whole->width()
        << " device pixels wide at " << Ratio() << "x";
    EXPECT_GE(ink->height(), whole->height() - 2)
        << name << " \"" << text.toStdString() << "\" is cut: " << ink->height() << " of " << whole->height()
        << " device pixels high at " << Ratio() << "x";
  }

  // Shown controls pairwise: no two overlap in device pixels, except the
  // editing buttons on the buttons they cover. All lie inside the window.
  void ExpectNoOverlaps() {
    const auto allowed = [](const std::string& a, const std::string& b) {
      const std::pair<std::string, std::string> pairs[] = {{"Button1", "Button5"}, {"Button2", "Button6"}};
      for (const auto& [x, y] : pairs)
        if ((a == x && b == y) || (a == y && b == x)) return true;
      return false;
    };
    const QRectF window(QPointF(0, 0), QSizeF(Window()->size()) * Ratio());
    for (std::size_t i = 0; i < std::size(kControls); ++i) {
      QWidget* first = Control(kControls[i].name);
      if (first->isHidden()) continue;
      const QRectF a = ToDevice(first->geometry(), Ratio());
      EXPECT_TRUE(window.contains(a)) << kControls[i].name << " " << Describe(a) << " outside the window";
      for (std::size_t j = i + 1; j < std::size(kControls); ++j) {
        QWidget* second = Control(kControls[j].name);
        if (second->isHidden() || allowed(kControls[i].name, kControls[j].name)) continue;
        const QRectF b = ToDevice(second->geometry(), Ratio());
        EXPECT_FALSE(a.intersects(b)) << kControls[i].name << " " << Describe(a) << " overlaps "
                                      << kControls[j].name << " " << Describe(b);
      }
    }
  }
};

TEST_F(Scaling, ScreenRunsAtTheRequestedFactor) {
  EXPECT_DOUBLE_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), ExpectedFactor());
  EXPECT_DOUBLE_EQ(Ratio(), ExpectedFactor());
}

TEST_F(Scaling, WindowCoversItsDesignedSizeTimesTheFactor) {
  const QSizeF expected = QSizeF(229, 195) * ExpectedFactor();
  EXPECT_EQ(QSizeF(Window()->size()) * Ratio(), expected);
  // What is actually drawn for the window: whole pixels, rounded.
  const QPixmap picture = Window()->grab();
  EXPECT_EQ(picture.size(), expected.toSize());
}

TEST_F(Scaling, EveryControlCoversItsDesignedPlaceTimesTheFactor) {
  for (const ControlAtStart& design : kControls) {
    QWidget* widget = Control(design.name);
    const QRectF expected =
        ToDevice(QRect(design.place.left, design.place.top, design.place.width, design.place.height),
                 ExpectedFactor());
    const QRectF actual = ToDevice(widget->geometry(), widget->devicePixelRatioF());
    if (std::string(design.name) == "Label1") {
      // The label may grow to its text; its corner stays where it was drawn.
      EXPECT_EQ(actual.topLeft(), expected.topLeft()) << design.name;
      EXPECT_GE(actual.width(), expected.width()) << design.name;
      EXPECT_GE(actual.height(), expected.height()) << design.name;
    } else {
      EXPECT_EQ(actual, expected) << design.name << " is " << Describe(actual) << ", expected "
                                  << Describe(expected);
    }
  }
}

TEST_F(Scaling, EveryFontGrowsByTheFactor) {
  for (const ControlAtStart& design : kControls) {
    QWidget* widget = Control(design.name);
    const double devicePixels = QFontInfo(widget->font()).pixelSize() * widget->devicePixelRatioF();
    EXPECT_DOUBLE_EQ(devicePixels, design.pixelSize * ExpectedFactor()) << design.name;
  }
}

TEST_F(Scaling, EveryCaptionFits) {
  DoubleClick("Edit1");  // the label and the editing buttons show only while editing
  for (const char* name : kCaptioned) ExpectShownTextFits(name);
}

TEST_F(Scaling, CountsFitAtEighteenPoints) {
  ApplyCounts(QStringLiteral("999999999"), QStringLiteral("888888888"));
  ASSERT_EQ(CountFontPoints(), 18);
  ASSERT_EQ(Text("Edit1"), "999999999");
  for (const char* box : {"Edit1", "Edit2"}) {
    ExpectShownTextFits(box);
    for (const QChar digit : QStringLiteral("0123456789")) ExpectFits(box, QString(9, digit));
  }
}

TEST_F(Scaling, CountsAndErrorFitAtFifteenPoints) {
  ApplyCounts(QStringLiteral("4294967295"), QStringLiteral("4000000000"));
  ASSERT_EQ(CountFontPoints(), 15);
  ASSERT_EQ(Text("Edit1"), "4294967295");
  for (const char* box : {"Edit1", "Edit2"}) {
    ExpectShownTextFits(box);
    ExpectFits(box, QStringLiteral("Error"));
    for (const QChar digit : QStringLiteral("0123456789")) ExpectFits(box, QString(10, digit));
  }
}

TEST_F(Scaling, FullRateFits) {
  Click("Button1");
  ASSERT_EQ(Text("Edit3"), "100.0%");
  ExpectShownTextFits("Edit3");
}

TEST_F(Scaling, CaptionsAreDrawnInsideTheirControls) {
  // Two records and one undo: Undo and Redo are both enabled, so that every
  // caption is drawn in black.
  Click("Button1");
  Click("Button1");
  Click("Button3");
  for (const char* name : {"Button1", "Button2", "Button3", "Button4", "Button7", "Button8", "CheckBox1"})
    ExpectDrawnTextInside(name);
  DoubleClick("Edit1");
  ASSERT_TRUE(Shown("Label1"));
  for (const char* name : {"Label1", "Button5", "Button6"}) ExpectDrawnTextInside(name);
}

TEST_F(Scaling, CountsAndRateAreDrawnInsideTheirBoxes) {
  Click("Button1");
  ASSERT_EQ(Text("Edit3"), "100.0%");
  ExpectDrawnTextInside("Edit3");
  ApplyCounts(QStringLiteral("999999999"), QStringLiteral("888888888"));
  ExpectDrawnTextInside("Edit1");
  ExpectDrawnTextInside("Edit2");
  Click("Button1");
  ASSERT_EQ(CountFontPoints(), 15);
  ASSERT_EQ(Text("Edit1"), "1000000000");
  ExpectDrawnTextInside("Edit1");
}

TEST_F(Scaling, NothingOverlapsAtStart) { ExpectNoOverlaps(); }

TEST_F(Scaling, NothingOverlapsWhileEditing) {
  DoubleClick("Edit1");
  ASSERT_TRUE(Shown("Label1"));
  ASSERT_TRUE(Shown("Button5"));
  ExpectNoOverlaps();
  // Apply and Cancel are the ones seen where they cover Success and Failure.
  for (const auto& [covered, above] : {std::pair{"Button1", "Button5"}, std::pair{"Button2", "Button6"}}) {
    QWidget* widget = Control(covered);
    EXPECT_EQ(Window()->childAt(widget->geometry().center()), Control(above)) << covered;
  }
}

TEST_F(Scaling, LabelAndCheckBoxSitAboveTheCountBoxes) {
  DoubleClick("Edit1");
  ASSERT_TRUE(Shown("Label1"));
  for (const char* top : {"Label1", "CheckBox1"}) {
    const QRectF upper = ToDevice(Control(top)->geometry(), Ratio());
    for (const char* box : {"Edit1", "Edit2"}) {
      const QRectF lower = ToDevice(Control(box)->geometry(), Ratio());
      EXPECT_LE(upper.bottom(), lower.top())
          << top << " " << Describe(upper) << " reaches into " << box << " " << Describe(lower);
    }
  }
}

}  // namespace
