// The window as it opens, in what only the Qt build can say (the rest is in
// the shared behaviour tests): the faces found for the designed fonts, the
// window's flags and icon, the boxes' alignment, and the stacking of the
// editing buttons.
#include "designed_controls.hpp"
#include "table_rows.hpp"
#include "window_fixture.hpp"

namespace {

class StartFace : public WindowTest, public ::testing::WithParamInterface<ControlAtStart> {};

TEST_P(StartFace, IsTheDesignedFontsStandIn) {
  EXPECT_EQ(QFontInfo(Control(GetParam().name)->font()).family().toStdString(), GetParam().family);
}

INSTANTIATE_TEST_SUITE_P(Window, StartFace, ::testing::ValuesIn(kControls), RowName());

TEST_F(WindowTest, WindowSettings) {
  EXPECT_EQ(Window()->size(), QSize(229, 195));
  EXPECT_EQ(Window()->minimumSize(), Window()->maximumSize()) << "fixed size";
  const Qt::WindowFlags flags = Window()->windowFlags();
  EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_FALSE(flags & Qt::WindowStaysOnTopHint);
  EXPECT_FALSE(Window()->windowIcon().isNull());
  EXPECT_EQ(Window()->windowIcon().availableSizes().value(0), QSize(16, 16));
}

TEST_F(WindowTest, AllThreeBoxesAreRightAligned) {
  for (const char* box : {"Edit1", "Edit2", "Edit3"})
    EXPECT_TRUE(Edit(box)->alignment() & Qt::AlignRight) << box;
}

TEST_F(WindowTest, ApplyAndCancelLieAboveSuccessAndFailure) {
  DoubleClick("Edit1");
  ASSERT_TRUE(Shown("Button5"));
  for (const char* name : {"Button1", "Button5", "Button2", "Button6"}) {
    QWidget* widget = Control(name);
    const QPoint center = widget->mapTo(Window(), widget->rect().center());
    const std::string top = Window()->childAt(center)->objectName().toStdString();
    EXPECT_EQ(top, name == std::string("Button1")   ? "Button5"
                   : name == std::string("Button2") ? "Button6"
                                                    : name);
  }
}

}  // namespace
