// Every text the window shows fits whole inside its control: the widest
// counts at both sizes, the full rate, and every caption.
#include "text_area.hpp"
#include "window_fixture.hpp"

namespace {

class TextFit : public WindowTest {
 protected:
  // At the window's own scale: the scaling test measures the same way at others.
  void ExpectFits(const char* name) {
    ExpectTextFits(Control(name), ShownText(Control(name)), Window()->devicePixelRatioF());
  }
};

TEST_F(TextFit, NineDigitCountsAtEighteenPoints) {
  ApplyCounts(QStringLiteral("999999999"), QStringLiteral("888888888"));
  ASSERT_EQ(CountFontPoints(), 18);
  ASSERT_EQ(Text("Edit1"), "999999999");
  ExpectFits("Edit1");
  ExpectFits("Edit2");
  ExpectFits("Edit3");
}

TEST_F(TextFit, TenDigitCountsAtFifteenPoints) {
  ApplyCounts(QStringLiteral("4294967295"), QStringLiteral("4000000000"));
  ASSERT_EQ(CountFontPoints(), 15);
  ASSERT_EQ(Text("Edit1"), "4294967295");
  ExpectFits("Edit1");
  ExpectFits("Edit2");
}

TEST_F(TextFit, FullRate) {
  Click("Button1");
  ASSERT_EQ(Text("Edit3"), "100.0%");
  ExpectFits("Edit3");
}

TEST_F(TextFit, EveryCaption) {
  DoubleClick("Edit1");  // the label and the editing buttons show only while editing
  ASSERT_TRUE(Shown("Label1"));
  for (const char* name : {"Label1", "Button1", "Button2", "Button3", "Button4", "Button5", "Button6",
                           "Button7", "Button8", "CheckBox1"})
    ExpectFits(name);
}

TEST_F(TextFit, CaptionsUseAFaceWithJapaneseGlyphs) {
  for (const char* name : {"Label1", "Button1", "Button6", "Button7", "CheckBox1"}) {
    const QFontMetrics metrics(Control(name)->font());
    const QString text = ShownText(Control(name));
    for (const QChar c : text)
      EXPECT_TRUE(metrics.inFont(c)) << name << " lacks " << QString(c).toStdString();
  }
}

}  // namespace
