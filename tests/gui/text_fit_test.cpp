// Every text the window shows fits whole inside its control: the widest
// counts at both sizes, the full rate, and every caption.
#include <QStyle>
#include <QStyleOption>

#include "window_fixture.hpp"

namespace {

QRect TextArea(QWidget* widget) {
  QStyle* style = widget->style();
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    option.lineWidth = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
    option.state |= QStyle::State_Sunken;
    // A line edit keeps two pixels beside its text and one above and below.
    const QMargins margins = edit->textMargins();
    return style->subElementRect(QStyle::SE_LineEditContents, &option, edit)
        .adjusted(2 + margins.left(), 1 + margins.top(), -2 - margins.right(), -1 - margins.bottom());
  }
  if (auto* button = qobject_cast<QPushButton*>(widget)) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.rect = button->rect();
    option.text = button->text();
    return style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
  }
  if (auto* box = qobject_cast<QCheckBox*>(widget)) {
    QStyleOptionButton option;
    option.initFrom(box);
    option.rect = box->rect();
    option.text = box->text();
    return style->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
  }
  return widget->contentsRect();
}

QString ShownText(QWidget* widget) {
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) return edit->text();
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) return QString(button->text()).remove(QLatin1Char('&'));
  if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
  return {};
}

class TextFit : public WindowTest {
 protected:
  void ExpectFits(const char* name) {
    QWidget* widget = Control(name);
    const QString text = ShownText(widget);
    const QFontMetrics metrics(widget->font());
    const QRect area = TextArea(widget);
    EXPECT_LE(metrics.horizontalAdvance(text), area.width()) << name << " \"" << text.toStdString() << "\"";
    EXPECT_LE(metrics.height(), area.height()) << name << " \"" << text.toStdString() << "\"";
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
  for (const char* name : {"Label1", "Button1", "Button2", "Button3", "Button4", "Button5", "Button6", "Button7",
                           "Button8", "CheckBox1"})
    ExpectFits(name);
}

TEST_F(TextFit, CaptionsUseAFaceWithJapaneseGlyphs) {
  for (const char* name : {"Label1", "Button1", "Button6", "Button7", "CheckBox1"}) {
    const QFontMetrics metrics(Control(name)->font());
    const QString text = ShownText(Control(name));
    for (const QChar c : text) EXPECT_TRUE(metrics.inFont(c)) << name << " lacks " << QString(c).toStdString();
  }
}

}  // namespace
