// What a user can throw at the window: huge and strange pastes, a long run of
// records, bursts of undo and redo faster than they are handled, and closing
// the window at awkward moments. Each must end with the counts the reading
// and recording rules give, without a crash or a hang.
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/application.hpp"
#include "table_rows.hpp"
#include "window_fixture.hpp"

namespace {

class BadInput : public WindowTest {
 protected:
  // From 3 successes and 2 failures, pastes `text` over the success box in
  // the editing mode and applies it.
  void PasteOverThreeSuccessesAndApply(const QString& text) {
    ApplyCounts(QStringLiteral("3"), QStringLiteral("2"));
    ASSERT_EQ(Text("Edit1"), "3");
    DoubleClick("Edit1");
    PasteWithContextMenu("Edit1", text);
    Click("Button5");
  }

  void ExpectDisplay(const std::string& successes, const std::string& failures, const std::string& rate,
                     int points) {
    EXPECT_EQ(Text("Edit1"), successes);
    EXPECT_EQ(Text("Edit2"), failures);
    EXPECT_EQ(Text("Edit3"), rate);
    EXPECT_EQ(CountFontPoints(), points);
    EXPECT_FALSE(Shown("Button5"));
    EXPECT_FALSE(Enabled("Button3"));
    EXPECT_FALSE(Enabled("Button4"));
  }
};

// --- pasted text -------------------------------------------------------------

struct PasteCase {
  const char* name;
  QString pasted;
  const char* successes;  // after Apply, from 3
  const char* rate;       // with 2 failures
  int points;
};

QString WithNul(const char16_t* before, const char16_t* after) {
  return QString::fromUtf16(before) + QChar(u'\0') + QString::fromUtf16(after);
}

const PasteCase kPasteCases[] = {
    {"OnlySpaces", QStringLiteral("          "), "3", "60.0%", 18},
    {"OnlyWhiteSpaceOfEveryKind", QStringLiteral(" \t\n\v\f\r "), "3", "60.0%", 18},
    {"FullWidthSpaceIsNoWhiteSpace", QStringLiteral("\u300012"), "3", "60.0%", 18},
    {"FullWidthDigits", QStringLiteral("\uFF11\uFF12\uFF13"), "3", "60.0%", 18},
    {"FullWidthDigitAfterAsciiDigits", QStringLiteral("12\uFF13"), "12", "85.7%", 18},
    {"EmojiBeforeDigits",
     QStringLiteral("\U0001F600"
                    "12"),
     "3", "60.0%", 18},
    {"DigitsBeforeEmoji", QStringLiteral("12\U0001F600"), "12", "85.7%", 18},
    {"ThirtyDigits", QStringLiteral("123456789012345678901234567890"), "4294967295", "100.0%", 15},
    {"ThirtyDigitsAfterAMinus", QStringLiteral("-123456789012345678901234567890"), "0", "0.0%", 18},
    {"ThirtyDigitsMostlyLeadingZeros", QStringLiteral("000000000000000000000000000042"), "42", "95.5%", 18},
    {"LargestSixtyFourBitNumber", QStringLiteral("18446744073709551615"), "4294967295", "100.0%", 15},
    // Only a multiplication by ten that would pass 64 bits stops the reading;
    // the digit added after it wraps the 64-bit sum, and reading goes on.
    {"TwoToTheSixtyFourWrapsToZero", QStringLiteral("18446744073709551616"), "0", "0.0%", 18},
    {"DigitsAfterTheSixtyFourBitWrapAreRead", QStringLiteral("1844674407370955161642"), "42", "95.5%", 18},
    {"MultiplyingPastSixtyFourBitsStops", QStringLiteral("184467440737095516150"), "4294967295", "100.0%",
     15},
    {"NulAfterDigits", WithNul(u"12", u"34"), "12", "85.7%", 18},
    {"NulBeforeDigits", WithNul(u"", u"12"), "3", "60.0%", 18},
    {"NulAlone", WithNul(u"", u""), "3", "60.0%", 18},
};

class PastedText : public BadInput, public ::testing::WithParamInterface<PasteCase> {};

TEST_P(PastedText, IsReadByTheCountRules) {
  const PasteCase& c = GetParam();
  PasteOverThreeSuccessesAndApply(c.pasted);
  ExpectDisplay(c.successes, "2", c.rate, c.points);
}

INSTANTIATE_TEST_SUITE_P(BadInput, PastedText, ::testing::ValuesIn(kPasteCases), RowName());

constexpr int kMegabyte = 1 << 20;

QString Repeated(const QString& piece, int length) {
  QString text;
  text.reserve(length);
  while (text.size() < length) text += piece;
  text.truncate(length);
  return text;
}

// Long runs: in the suite for what they end with; how long they take and
// how much memory they use is the benchmark's business. Labelled "slow".
class LongRun : public BadInput {};

TEST_F(LongRun, AMegabyteOfDigitsIsReadAsTheLargestCount) {
  const QString megabyte = Repeated(QStringLiteral("1234567890"), kMegabyte);
  ApplyCounts(QStringLiteral("3"), QStringLiteral("2"));
  DoubleClick("Edit1");
  PasteWithContextMenu("Edit1", megabyte);
  Click("Button5");
  ExpectDisplay("4294967295", "2", "100.0%", 15);
}

// Everything pasted is in the box: a number after a megabyte of white space
// is still found.
TEST_F(BadInput, AMegabyteOfSpaceBeforeANumberIsPastedWhole) {
  const QString pasted = Repeated(QStringLiteral(" "), kMegabyte - 2) + QStringLiteral("42");
  ApplyCounts(QStringLiteral("3"), QStringLiteral("2"));
  DoubleClick("Edit1");
  PasteWithContextMenu("Edit1", pasted);
  EXPECT_EQ(Edit("Edit1")->text().size(), kMegabyte);
  Click("Button5");
  ExpectDisplay("42", "2", "95.5%", 18);
}

// --- long runs and bursts ----------------------------------------------------

TEST_F(LongRun, AHundredThousandRecordsInARowEndWithTheLastTenUndoable) {
  Focus("Button1");
  for (int i = 0; i < 101'000; ++i) Key(Qt::Key_Return);
  EXPECT_EQ(Text("Edit1"), "101000");
  EXPECT_EQ(Text("Edit2"), "0");
  EXPECT_EQ(Text("Edit3"), "100.0%");
  // Only the last ten can be taken back.
  for (int i = 0; i < 12; ++i) Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Text("Edit1"), "100990");
  EXPECT_FALSE(Enabled("Button3"));
  EXPECT_TRUE(Enabled("Button4"));
}

// Posts key presses to the window faster than they are handled; they are all
// handled afterwards, in order, as a burst from the keyboard would be.
void PostBurst(QWindow* window, const std::vector<Qt::Key>& keys) {
  for (Qt::Key key : keys) {
    QCoreApplication::postEvent(window, new QKeyEvent(QEvent::KeyPress, key, Qt::ControlModifier));
    QCoreApplication::postEvent(window, new QKeyEvent(QEvent::KeyRelease, key, Qt::ControlModifier));
  }
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
}

class UndoRedoBurst : public BadInput, public ::testing::WithParamInterface<const char*> {};

TEST_P(UndoRedoBurst, EndsWhereTheCountersSay) {
  // Seven records: S S F S F F S, so 4 successes and 3 failures.
  for (Qt::Key key : {Qt::Key_S, Qt::Key_S, Qt::Key_F, Qt::Key_S, Qt::Key_F, Qt::Key_F, Qt::Key_S})
    Key(key, Qt::AltModifier);
  ASSERT_EQ(Text("Edit1"), "4");
  ASSERT_EQ(Text("Edit2"), "3");
  Focus(GetParam());
  ASSERT_EQ(FocusName(), GetParam());

  std::vector<Qt::Key> alternating;
  for (int i = 0; i < 5000; ++i) {
    alternating.push_back(Qt::Key_Z);
    alternating.push_back(Qt::Key_Y);
  }
  PostBurst(Window()->windowHandle(), alternating);
  EXPECT_EQ(Text("Edit1"), "4");
  EXPECT_EQ(Text("Edit2"), "3");
  EXPECT_EQ(Text("Edit3"), "57.1%");
  EXPECT_TRUE(Enabled("Button3"));
  EXPECT_FALSE(Enabled("Button4"));

  // Twenty undos where seven can be done, then twenty redos: all the way
  // back and forth, the surplus presses doing nothing.
  PostBurst(Window()->windowHandle(), std::vector<Qt::Key>(20, Qt::Key_Z));
  EXPECT_EQ(Text("Edit1"), "0");
  EXPECT_EQ(Text("Edit2"), "0");
  EXPECT_EQ(Text("Edit3"), "");
  EXPECT_FALSE(Enabled("Button3"));
  PostBurst(Window()->windowHandle(), std::vector<Qt::Key>(20, Qt::Key_Y));
  EXPECT_EQ(Text("Edit1"), "4");
  EXPECT_EQ(Text("Edit2"), "3");
  EXPECT_EQ(Text("Edit3"), "57.1%");
  EXPECT_TRUE(Enabled("Button3"));
  EXPECT_FALSE(Enabled("Button4"));
}

INSTANTIATE_TEST_SUITE_P(BadInput, UndoRedoBurst, ::testing::Values("Button1", "Edit3", "Button7", "Form1"),
                         RowName());

// --- closing at awkward moments ----------------------------------------------

struct LoopWatch {
  int turnsLeft = 50;
  bool active = true;
  bool stoppedFromOutside = false;
};

// One turn of the event loop gone by; after the last one the loop is
// stopped from here.
void WatchTurn(const std::shared_ptr<LoopWatch>& watch) {
  if (!watch->active) return;
  if (--watch->turnsLeft > 0) {
    QMetaObject::invokeMethod(
        qApp, [watch] { WatchTurn(watch); }, Qt::QueuedConnection);
    return;
  }
  watch->stoppedFromOutside = true;
  QCoreApplication::exit(0);
}

// Runs the event loop with the window up, as the program runs it, with
// `script` started from inside the loop, and then destroys the windows as the
// program does when its loop ends. Tells whether the loop ended by itself
// once the script said it was done: it gets a fixed number of turns of the
// loop for that, not a time.
bool RunsToTheEnd(const std::function<void(std::function<void()> done)>& script) {
  auto watch = std::make_shared<LoopWatch>();
  QTimer::singleShot(0, [&script, watch] {
    script([watch] {
      QMetaObject::invokeMethod(
          qApp, [watch] { WatchTurn(watch); }, Qt::QueuedConnection);
    });
  });
  QApplication::exec();
  watch->active = false;
  platform::Application->DestroyForms();
  return !watch->stoppedFromOutside;
}

TEST_F(BadInput, ClosingWhileEditingEndsTheProgram) {
  QPointer<QWidget> window = Window();
  std::string typed;
  const bool ended = RunsToTheEnd([&](std::function<void()> done) {
    Key(Qt::Key_S, Qt::AltModifier);
    DoubleClick("Edit1");
    Key(Qt::Key_End);
    Type("12");
    typed = Text("Edit1");
    Window()->close();
    done();
  });
  EXPECT_EQ(typed, "112");
  EXPECT_TRUE(ended) << "the event loop went on after the window was closed";
  EXPECT_TRUE(window.isNull()) << "the window was not freed when the loop ended";
}

TEST_F(BadInput, ClosingInTheErrorStateEndsTheProgram) {
  ApplyCounts(QStringLiteral("4294967295"), QStringLiteral("5"));
  QPointer<QWidget> window = Window();
  std::string shown;
  const bool ended = RunsToTheEnd([&](std::function<void()> done) {
    Key(Qt::Key_S, Qt::AltModifier);
    shown = Text("Edit1");
    Window()->close();
    done();
  });
  EXPECT_EQ(shown, "Error");
  EXPECT_TRUE(ended) << "the event loop went on after the window was closed";
  EXPECT_TRUE(window.isNull()) << "the window was not freed when the loop ended";
}

struct Answer {
  const char* name;
  const char* button;  // the start of its text
};

class ClosingUnderTheQuestion : public BadInput, public ::testing::WithParamInterface<Answer> {};

// The window is closed while the reset question waits; the question is
// answered afterwards and the handler that asked it finishes on a window
// that is no longer shown.
TEST_P(ClosingUnderTheQuestion, EndsTheProgramOnceAnswered) {
  QPointer<QWidget> window = Window();
  std::string countWhenClosed;
  bool asked = false;
  bool answered = false;
  const bool ended = RunsToTheEnd([&](std::function<void()> done) {
    Key(Qt::Key_S, Qt::AltModifier);
    Key(Qt::Key_S, Qt::AltModifier);
    InputToNextMessageBox(
        [&, done](QMessageBox& box) {
          asked = true;
          countWhenClosed = Text("Edit1");
          Window()->close();
          answered = ClickButtonStartingWith(box, QString::fromUtf8(GetParam().button));
          done();
        },
        QString::fromUtf8(GetParam().button), nullptr);
    Click("Button7");
  });
  EXPECT_TRUE(asked);
  EXPECT_TRUE(answered);
  EXPECT_EQ(countWhenClosed, "2");
  EXPECT_TRUE(ended) << "the event loop went on after the window and the question were closed";
  EXPECT_TRUE(window.isNull()) << "the window was not freed when the loop ended";
}

INSTANTIATE_TEST_SUITE_P(BadInput, ClosingUnderTheQuestion,
                         ::testing::Values(Answer{"Yes", "はい"}, Answer{"No", "いいえ"}), RowName());

}  // namespace
