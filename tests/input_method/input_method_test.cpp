// Digits typed through a Japanese input method that is on, in hiragana
// mode: fcitx5 with mozc, on a real X screen, the keys pressed through the
// X server (xdotool). Composing, mozc would turn 1 2 3 into the full-width
// "１２３", which the count boxes' key filter drops whole; the count boxes
// take no input method, so the keys reach them as the digits they are. The
// rate box keeps the user's input method, before and after.
//
// mozc.sh starts the input method and runs this; without it (no
// VANTRELO_INPUT_METHOD) the cases are skipped, which ctest counts as a
// failure.
#include <QCoreApplication>
#include <QLineEdit>
#include <QProcess>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <cstdlib>

#include "patience.hpp"
#include "window_fixture.hpp"

namespace {

class MozcTyping : public WindowTest {
 public:
  void SetUp() override {
    if (!std::getenv("VANTRELO_INPUT_METHOD"))
      GTEST_SKIP() << "no input method running (tests/input_method/mozc.sh)";
    WindowTest::SetUp();
  }

 protected:
  // xdotool, the event loop going on meanwhile: the input method answers the
  // program over D-Bus while it types.
  void Xdotool(const QStringList& arguments) {
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    ASSERT_TRUE(tool.waitForStarted()) << "no xdotool";
    ASSERT_TRUE(QTest::qWaitFor([&] { return tool.state() == QProcess::NotRunning; }, kPatienceMs));
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
  }
  void Keys(const QStringList& keys) { Xdotool(QStringList{QStringLiteral("key")} + keys); }
  // A click (or two) on the control, through the X server.
  void ClickOn(const char* name, int clicks = 1) {
    QWidget* control = Control(name);
    const QPoint center = control->mapTo(Window(), control->rect().center());
    Xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), QString::number(Window()->winId()),
             QString::number(center.x()), QString::number(center.y()), QStringLiteral("click"),
             QStringLiteral("--repeat"), QString::number(clicks), QStringLiteral("1")});
  }
  // What fcitx5-remote says of the input method in the focused window.
  QString Remote(const QStringList& arguments) {
    QProcess remote;
    remote.start(QStringLiteral("fcitx5-remote"), arguments);
    if (!remote.waitForStarted() ||
        !QTest::qWaitFor([&] { return remote.state() == QProcess::NotRunning; }, kPatienceMs))
      return QStringLiteral("(no fcitx5-remote)");
    return QString::fromUtf8(remote.readAllStandardOutput()).trimmed();
  }
  // mozc is the input method of the focused box, and on (2: active).
  bool MozcIsOn() {
    return QTest::qWaitFor(
        [&] {
          return Remote({}) == QStringLiteral("2") &&
                 Remote({QStringLiteral("-n")}) == QStringLiteral("mozc");
        },
        kPatienceMs);
  }
  bool Becomes(const char* box, const QString& text) {
    return QTest::qWaitFor([&] { return Edit(box)->text() == text; }, kPatienceMs);
  }
  bool FocusReaches(const char* name) {
    return QTest::qWaitFor([&] { return FocusName() == name; }, kPatienceMs);
  }

  bool CaretAtEnd(const char* box) { return Edit(box)->cursorPosition() == Edit(box)->text().size(); }

  // In the rate box mozc composes the digits full-width and commits them on
  // Return: the input method is on, in hiragana mode.
  void ExpectMozcComposesInTheRateBox(const QString& before) {
    ClickOn("Edit3");
    ASSERT_TRUE(FocusReaches("Edit3"));
    ASSERT_TRUE(MozcIsOn()) << "fcitx5 says " << Remote({}).toStdString() << ", "
                            << Remote({QStringLiteral("-n")}).toStdString();
    // The caret to the end, seen there before the digits, as a person
    // looks: fcitx5 hands a key it does not use (End) back to the box only
    // after a round trip, and one that came back while the digits were
    // being composed would commit them half-way at the old caret.
    if (!CaretAtEnd("Edit3")) {
      Keys({QStringLiteral("End")});
      ASSERT_TRUE(QTest::qWaitFor([&] { return CaretAtEnd("Edit3"); }, kPatienceMs)) << "End moved no caret";
    }
    Keys({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("Return")});
    EXPECT_TRUE(Becomes("Edit3", before + QStringLiteral("１２３")))
        << "the rate box shows \"" << Edit("Edit3")->text().toStdString() << "\"";
  }
};

TEST_F(MozcTyping, CountBoxesGetTheDigitKeysAsDigits) {
  ExpectMozcComposesInTheRateBox(QString());
  ClickOn("Edit1", 2);
  ASSERT_TRUE(QTest::qWaitFor([&] { return Shown("Label1"); }, kPatienceMs))
      << "the double-click began no editing";
  for (const char* box : {"Edit1", "Edit2"}) {
    SCOPED_TRACE(box);
    ClickOn(box);
    ASSERT_TRUE(FocusReaches(box));
    // Away with the "0" the box shows, then the digits.
    Keys({QStringLiteral("End"), QStringLiteral("BackSpace"), QStringLiteral("1"), QStringLiteral("2"),
          QStringLiteral("3")});
    EXPECT_TRUE(Becomes(box, QStringLiteral("123"))) << "shows \"" << Edit(box)->text().toStdString() << "\"";
  }
  // And the rate box still has the user's input method, as it was.
  ExpectMozcComposesInTheRateBox(QStringLiteral("１２３"));
}

}  // namespace
