// The window as it opens: every control's place, caption, font size and
// weight, whether it is shown and enabled; the title, the box colours, the
// check box, and the focus on Success.
#include "designed_controls.hpp"
#include "window_test.hpp"

namespace {

using behaviour::Bounds;

class StartState : public Window, public ::testing::WithParamInterface<ControlAtStart> {};

TEST_P(StartState, ControlIsAsDesigned) {
  const ControlAtStart& expected = GetParam();
  const Bounds place = w.Place(expected.name);
  if (std::string(expected.name) == "Label1") {
    // A label grows to fit its text, from its designed corner.
    EXPECT_EQ(place.left, expected.place.left);
    EXPECT_EQ(place.top, expected.place.top);
    EXPECT_GE(place.width, expected.place.width);
    EXPECT_GE(place.height, expected.place.height);
    EXPECT_LE(place.top + place.height, w.Place("Edit1").top) << "clear of the count boxes";
  } else {
    EXPECT_EQ(place, expected.place);
  }
  EXPECT_EQ(w.Text(expected.name), expected.text);
  EXPECT_EQ(w.FontPoints(expected.name), PointsAt96(expected.pixelSize));
  EXPECT_EQ(w.Bold(expected.name), expected.bold);
  EXPECT_EQ(w.Shown(expected.name), expected.shown);
  EXPECT_EQ(w.Enabled(expected.name), expected.enabled);
}

INSTANTIATE_TEST_SUITE_P(Window, StartState, ::testing::ValuesIn(kControls), RowName());

TEST_F(Window, TitleAndCheckBox) {
  EXPECT_EQ(w.Text("Form1"), "Vantrelo");
  EXPECT_FALSE(w.Checked());
  EXPECT_FALSE(w.OnTop());
}

TEST_F(Window, FocusStartsOnSuccess) { EXPECT_EQ(w.FocusName(), "Button1"); }

TEST_F(Window, BoxesStartInTheDesktopEditColour) {
  for (const char* box : {"Edit1", "Edit2", "Edit3"}) EXPECT_EQ(w.Colour(box), w.DesktopEditColour()) << box;
}

}  // namespace
