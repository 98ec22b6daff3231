// The window as it opens: every control's place, caption, font and state,
// the stacking of the editing buttons, and the focus on Success.
#include <QApplication>
#include <QStyle>
#include <QStyleOption>

#include "designed_controls.hpp"
#include "table_rows.hpp"
#include "window_fixture.hpp"

namespace {

// Each row of the control table runs as a test of its own on a fresh fixture, so a wrong place or
// font in one control hides nothing about the others.
class StartState : public WindowTest, public ::testing::WithParamInterface<ControlAtStart> {};

TEST_P(StartState, ControlIsAsDesigned) {
  const ControlAtStart& expected = GetParam();
  QWidget* widget = Control(expected.name);
  if (std::string(expected.name) == "Label1") {
    // A label grows to fit its text, from its designed corner.
    EXPECT_EQ(widget->pos(), expected.geometry.topLeft());
    EXPECT_GE(widget->width(), expected.geometry.width());
    EXPECT_GE(widget->height(), expected.geometry.height());
    // bottom() is the last pixel row the label covers (top + height - 1), so strictly less means
    // that the label and Edit1 share no row.
    EXPECT_LT(widget->geometry().bottom(), Control("Edit1")->y()) << "clear of the count boxes";
  } else {
    EXPECT_EQ(widget->geometry(), expected.geometry);
  }
  EXPECT_EQ(Text(expected.name), expected.text);
  // QFontInfo names the face the system really matched, while font() only repeats the one asked
  // for, so a substituted family shows here.
  EXPECT_EQ(QFontInfo(widget->font()).family().toStdString(), expected.family);
  // pixelSize() is -1 for a font sized in points, so the size must have been set in pixels.
  EXPECT_EQ(widget->font().pixelSize(), expected.pixelSize);
  EXPECT_EQ(widget->font().bold(), expected.bold);
  EXPECT_EQ(Shown(expected.name), expected.shown);
  EXPECT_EQ(Enabled(expected.name), expected.enabled);
}

INSTANTIATE_TEST_SUITE_P(Window, StartState, ::testing::ValuesIn(kControls), RowName());

TEST_F(WindowTest, WindowSettings) {
  EXPECT_EQ(Window()->windowTitle(), QStringLiteral("Vantrelo"));
  EXPECT_EQ(Window()->size(), QSize(229, 195));
  EXPECT_EQ(Window()->minimumSize(), Window()->maximumSize()) << "fixed size";
  const Qt::WindowFlags flags = Window()->windowFlags();
  EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_FALSE(flags & Qt::WindowStaysOnTopHint);
  EXPECT_FALSE(Window()->windowIcon().isNull());
  // value(0) gives an invalid size for an empty list, so an icon without sizes fails the check.
  EXPECT_EQ(Window()->windowIcon().availableSizes().value(0), QSize(16, 16));
  EXPECT_FALSE(CheckBox()->isChecked());
}

TEST_F(WindowTest, FocusStartsOnSuccess) { EXPECT_EQ(FocusName(), "Button1"); }

TEST_F(WindowTest, AllThreeBoxesAreRightAligned) {
  for (const char* box : {"Edit1", "Edit2", "Edit3"})
    EXPECT_TRUE(Edit(box)->alignment() & Qt::AlignRight) << box;
}

// Compared with the application palette, not a fixed colour, so the test holds under any desktop
// theme.
TEST_F(WindowTest, BoxesStartInTheDesktopEditColour) {
  for (const char* box : {"Edit1", "Edit2", "Edit3"})
    EXPECT_EQ(Edit(box)->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base))
        << box;
}

TEST_F(WindowTest, ApplyAndCancelLieAboveSuccessAndFailure) {
  DoubleClick("Edit1");
  ASSERT_TRUE(Shown("Button5"));
  for (const char* name : {"Button1", "Button5", "Button2", "Button6"}) {
    QWidget* widget = Control(name);
    // childAt() takes window coordinates and skips hidden children, which is why editing has to be
    // on first.
    const QPoint center = widget->mapTo(Window(), widget->rect().center());
    const std::string top = Window()->childAt(center)->objectName().toStdString();
    // Button1's centre must find Button5 and Button2's must find Button6; the other two find
    // themselves.
    EXPECT_EQ(top, name == std::string("Button1")   ? "Button5"
                   : name == std::string("Button2") ? "Button6"
                                                    : name);
  }
}

}  // namespace
