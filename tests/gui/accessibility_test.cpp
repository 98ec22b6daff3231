// What a screen reader is told about the window: every control has a name
// and a role, the three boxes are named in Japanese for what they hold, the
// buttons, the label and the check box by their captions; what the boxes
// show, and which controls are disabled, hidden or ticked, reaches it too.
// A box's text reads whole; every change a handler makes is announced once;
// a question box reads its question.
#include <functional>
#include <vector>

#include <QAccessible>
#include <QAccessibleInterface>

#include "announcement_recorder.hpp"
#include "table_rows.hpp"
#include "window_fixture.hpp"

namespace {

// Drives the window with clicks and keys, then reads it back through Qt's accessibility
// interfaces, so each check sees what a screen reader would be given. Fixed tables hold the
// expected names and roles of the controls. Two further tables pair a piece of input with the
// result it must lead to: the text, caret and selection of a box, or the list of announcements.
// Their input functions take the fixture as an argument, so the tables can be built before any
// window exists. Anything that listens, a recorder or a message box hook, has to be in place
// before the input runs.
struct Spoken {
  const char* control;
  const char* name;
  QAccessible::Role role;
};

const Spoken kBoxes[] = {
    {"Edit1", "成功数", QAccessible::EditableText},
    {"Edit2", "失敗数", QAccessible::EditableText},
    {"Edit3", "成功率", QAccessible::EditableText},
};

const Spoken kCaptioned[] = {
    {"Label1", "値の編集中", QAccessible::StaticText},
    {"Button1", "成功(S)", QAccessible::Button},
    {"Button2", "失敗(F)", QAccessible::Button},
    {"Button3", "元に戻す", QAccessible::Button},
    {"Button4", "やり直し", QAccessible::Button},
    {"Button7", "リセット", QAccessible::Button},
    {"Button8", "値の編集", QAccessible::Button},
    {"Button5", "適用", QAccessible::Button},
    {"Button6", "キャンセル", QAccessible::Button},
    {"CheckBox1", "常に最前面に表示", QAccessible::CheckBox},
};

class Accessibility : public WindowTest {
 protected:
  // A missing interface is reported here and handed on as null, because the ASSERT macros cannot
  // be used in a function that returns a value. Qt keeps ownership of the interface, so callers
  // must not delete it.
  QAccessibleInterface* Interface(const char* name) const {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(Control(name));
    EXPECT_NE(accessible, nullptr) << name;
    return accessible;
  }
  // The text comes back as UTF-8, the encoding of the expected literals, so the two compare byte
  // for byte.
  std::string Name(const char* name) const {
    QAccessibleInterface* accessible = Interface(name);
    return accessible ? accessible->text(QAccessible::Name).toStdString() : std::string();
  }
  // Empty is also a genuine value, that of the rate box before any record; a missing interface
  // still fails the test, through the check in Interface.
  std::string Value(const char* name) const {
    QAccessibleInterface* accessible = Interface(name);
    return accessible ? accessible->text(QAccessible::Value).toStdString() : std::string();
  }
  QAccessible::Role Role(const char* name) const {
    QAccessibleInterface* accessible = Interface(name);
    return accessible ? accessible->role() : QAccessible::NoRole;
  }
};

TEST_F(Accessibility, BoxesAreNamedForWhatTheyHold) {
  for (const Spoken& box : kBoxes) EXPECT_EQ(Name(box.control), box.name) << box.control;
  // The names stay what the boxes hold, whatever they show.
  Click("Button1");
  Click("Button2");
  // The boxes now show 1, 1 and 50.0%, so a name taken from the shown text would no longer match.
  for (const Spoken& box : kBoxes) EXPECT_EQ(Name(box.control), box.name) << box.control;
}

TEST_F(Accessibility, BoxesAreEditableText) {
  for (const Spoken& box : kBoxes) EXPECT_EQ(Role(box.control), box.role) << box.control;
}

TEST_F(Accessibility, ButtonsLabelAndCheckBoxAreNamedByTheirCaptions) {
  for (const Spoken& control : kCaptioned) {
    EXPECT_EQ(Name(control.control), control.name) << control.control;
    EXPECT_EQ(Role(control.control), control.role) << control.control;
  }
}

TEST_F(Accessibility, NoTwoControlsShareAName) {
  std::vector<std::string> names;
  for (const Spoken& control : kBoxes) names.push_back(Name(control.control));
  for (const Spoken& control : kCaptioned) names.push_back(Name(control.control));
  // Starting j at i + 1 compares each pair once and no name with itself: 13 names make 78
  // comparisons. The index printed for an empty name counts the three boxes first.
  for (std::size_t i = 0; i < names.size(); ++i) {
    EXPECT_FALSE(names[i].empty()) << i;
    for (std::size_t j = i + 1; j < names.size(); ++j) EXPECT_NE(names[i], names[j]);
  }
}

TEST_F(Accessibility, WindowIsNamedAndHoldsEveryControl) {
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(Window());
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->text(QAccessible::Name).toStdString(), "Vantrelo");
  EXPECT_EQ(window->role(), QAccessible::Window) << "a frame, not a filler";
  // The two tables are arrays of different lengths and so of different types; pointers to their
  // first rows share one type, and the length is found again from the address.
  for (const auto* table : {&kBoxes[0], &kCaptioned[0]}) {
    const std::size_t count = table == &kBoxes[0] ? std::size(kBoxes) : std::size(kCaptioned);
    for (std::size_t i = 0; i < count; ++i) {
      QAccessibleInterface* control = Interface(table[i].control);
      ASSERT_NE(control, nullptr);
      // The link is checked both ways, from the control up to the window and from the window down,
      // where indexOfChild gives -1 for a stranger. The editing label is in the table too, so it
      // must be in the tree even while hidden.
      EXPECT_EQ(control->parent(), window) << table[i].control;
      EXPECT_GE(window->indexOfChild(control), 0) << table[i].control;
    }
  }
}

TEST_F(Accessibility, BoxesTellWhatTheyShow) {
  EXPECT_EQ(Value("Edit1"), "0");
  EXPECT_EQ(Value("Edit2"), "0");
  EXPECT_EQ(Value("Edit3"), "");
  Click("Button1");
  Click("Button2");
  // One success and two failures: 1 / 3 is shown as 33.3%. Before any record there is no rate,
  // hence the empty text above.
  Click("Button2");
  EXPECT_EQ(Value("Edit1"), "1");
  EXPECT_EQ(Value("Edit2"), "2");
  EXPECT_EQ(Value("Edit3"), "33.3%");
}

TEST_F(Accessibility, StatesFollowTheWindow) {
  // state() returns a copy of the flags at that moment, so every check asks for it again instead
  // of keeping one from before the input.
  EXPECT_TRUE(Interface("Button3")->state().disabled) << "Undo starts disabled";
  EXPECT_FALSE(Interface("Button1")->state().disabled);
  EXPECT_TRUE(Interface("Label1")->state().invisible) << "the editing label starts hidden";
  EXPECT_TRUE(Interface("Button1")->state().focused) << "the focus starts on Success";
  EXPECT_FALSE(Interface("CheckBox1")->state().checked);

  Click("Button1");
  EXPECT_FALSE(Interface("Button3")->state().disabled) << "Undo after a record";
  Click("CheckBox1");
  EXPECT_TRUE(Interface("CheckBox1")->state().checked);
  Click("CheckBox1");
  DoubleClick("Edit1");
  EXPECT_FALSE(Interface("Label1")->state().invisible) << "the editing label while editing";
  EXPECT_FALSE(Interface("Button5")->state().invisible) << "Apply while editing";
}

// --- A box's text as a screen reader reads it --------------------------
//
// A reader speaks a line run of attributes by run; a run must cover the
// whole text at every offset, or characters drop out ("12" heard as "1").

struct ReadCase {
  const char* name;
  std::function<void(WindowTest&)> reach;
  const char* box;
  const char* text;
  // Counted in characters from 0; a caret behind the last character equals the length, as 5 does
  // for "75.0%".
  int caret;
  int selectionStart;  // -1: nothing selected
  // One past the last selected character: 1 to 3 in "456" selects "56".
  int selectionEnd;
};

const ReadCase kReads[] = {
    {"CountAfterRecords",
     [](WindowTest& w) {
       for (int i = 0; i < 3; ++i) w.Click("Button1");
     },
     "Edit1", "3", 1, -1, -1},
    {"CountAfterApply", [](WindowTest& w) { w.ApplyCounts("12", "4"); }, "Edit1", "12", 2, -1, -1},
    {"RateAfterApply", [](WindowTest& w) { w.ApplyCounts("12", "4"); }, "Edit3", "75.0%", 5, -1, -1},
    {"EmptyRate", [](WindowTest&) {}, "Edit3", "", 0, -1, -1},
    {"CaretInsideTypedCount",
     [](WindowTest& w) {
       w.DoubleClick("Edit2");
       // Removes the 0 the box starts with, so that the typed digits are the whole text; Left then
       // takes the caret from 3 to 2.
       w.Key(Qt::Key_Backspace);
       w.Type("456");
       w.Key(Qt::Key_Left);
     },
     "Edit2", "456", 2, -1, -1},
    {"SelectionInTypedCount",
     [](WindowTest& w) {
       w.DoubleClick("Edit2");
       w.Key(Qt::Key_Backspace);
       w.Type("456");
       // Two steps left with Shift move the caret from 3 to 1 and leave the selection between
       // them, so the caret sits at its start.
       w.Key(Qt::Key_Left, Qt::ShiftModifier);
       w.Key(Qt::Key_Left, Qt::ShiftModifier);
     },
     "Edit2", "456", 1, 1, 3},
};

class ReadWhole : public Accessibility, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ReadWhole, OneRunCoversTheTextAtEveryOffset) {
  const ReadCase& row = GetParam();
  row.reach(*this);
  // Stops here if the input did not lead to the expected text, since every offset below is
  // measured against it.
  ASSERT_EQ(Text(row.box), row.text);
  QAccessibleTextInterface* text = Interface(row.box)->textInterface();
  ASSERT_NE(text, nullptr);
  const int length = static_cast<int>(QString::fromUtf8(row.text).size());
  EXPECT_EQ(text->characterCount(), length);
  EXPECT_EQ(text->text(0, length).toStdString(), row.text);
  // The end position is included because the caret can stand there. For an empty text the loop
  // still runs once, and the run must be 0 to 0.
  for (int offset = 0; offset <= length; ++offset) {
    // No valid offset is -2, so a call that leaves the variables unwritten fails the checks.
    int start = -2;
    int end = -2;
    text->attributes(offset, &start, &end);
    EXPECT_EQ(start, 0) << "offset " << offset;
    EXPECT_EQ(end, length) << "offset " << offset;
  }
  // The line as a reader asks for it, from the caret.
  int lineStart = -1;
  int lineEnd = -1;
  EXPECT_EQ(text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &lineStart, &lineEnd)
                .toStdString(),
            row.text);
  EXPECT_EQ(text->cursorPosition(), row.caret);
  EXPECT_EQ(text->selectionCount(), row.selectionStart < 0 ? 0 : 1);
  if (row.selectionStart >= 0) {
    int start = -1;
    int end = -1;
    text->selection(0, &start, &end);
    EXPECT_EQ(start, row.selectionStart);
    EXPECT_EQ(end, row.selectionEnd);
  }
}

INSTANTIATE_TEST_SUITE_P(Boxes, ReadWhole, ::testing::ValuesIn(kReads), RowName());

// --- What is announced -------------------------------------------------

struct AnnounceCase {
  const char* name;
  std::function<void(WindowTest&)> input;
  // The complete list in order; an empty one means that nothing may be announced.
  std::vector<std::string> announced;
};

const QString kYes = QString::fromUtf8("はい");
const QString kNo = QString::fromUtf8("いいえ");

const AnnounceCase kAnnouncements[] = {
    {"SuccessButton", [](WindowTest& w) { w.Click("Button1"); }, {"成功数 1、成功率 100.0%"}},
    {"AltSOnSuccess", [](WindowTest& w) { w.Key(Qt::Key_S, Qt::AltModifier); }, {"成功数 1、成功率 100.0%"}},
    {"BareFOnSuccess", [](WindowTest& w) { w.Key(Qt::Key_F); }, {"失敗数 1、成功率 0.0%"}},
    {"UndoByCtrlZ",
     [](WindowTest& w) {
       w.Click("Button1");
       // Undoing the only record leaves 0 and 0, which has no rate, so the announcement calls it
       // blank. The failure count did not change and is not mentioned.
       w.Key(Qt::Key_Z, Qt::ControlModifier);
     },
     {"成功数 1、成功率 100.0%", "成功数 0、成功率 空欄"}},
    {"RedoByButton",
     [](WindowTest& w) {
       w.Click("Button2");
       w.Click("Button3");
       w.Click("Button4");
     },
     {"失敗数 1、成功率 0.0%", "失敗数 0、成功率 空欄", "失敗数 1、成功率 0.0%"}},
    {"EditingBegun", [](WindowTest& w) { w.Click("Button8"); }, {"値の編集中"}},
    {"TypingIsNotAnnounced",
     [](WindowTest& w) {
       w.DoubleClick("Edit1");
       w.Type("12");
     },
     {"値の編集中"}},
    {"ApplyTellsTheTypedCount",
     [](WindowTest& w) {
       w.DoubleClick("Edit1");
       w.Type("12");
       w.Click("Button5");
     },
     {"値の編集中", "値の編集中 終了、成功数 12、成功率 100.0%"}},
    {"CancelTellsTheRestoredCount",
     [](WindowTest& w) {
       w.DoubleClick("Edit1");
       w.Type("12");
       // The success box goes from the typed text back to 0 and is told; the rate was blank
       // throughout, so it is left out.
       w.Click("Button6");
     },
     {"値の編集中", "値の編集中 終了、成功数 0"}},
    {"ResetAnsweredYes",
     [](WindowTest& w) {
       w.Click("Button1");
       // Arranged before the click, because the click opens the question and its handler waits
       // there for the answer.
       w.AnswerNextMessageBox(kYes);
       w.Click("Button7");
     },
     {"成功数 1、成功率 100.0%", "成功数 0、成功率 空欄"}},
    {"ResetAnsweredNo",
     [](WindowTest& w) {
       w.Click("Button1");
       w.AnswerNextMessageBox(kNo);
       w.Click("Button7");
     },
     {"成功数 1、成功率 100.0%"}},
    {"CheckBoxChangesNoValue", [](WindowTest& w) { w.Click("CheckBox1"); }, {}},
    {"ErrorState",
     [](WindowTest& w) {
       // The largest 32-bit count, so one more success does not fit and the box turns to Error.
       // Applying passes through the editing mode, which accounts for the first two announcements.
       w.ApplyCounts("4294967295", "0");
       w.Click("Button1");
     },
     {"値の編集中", "値の編集中 終了、成功数 4294967295、成功率 100.0%", "成功数 Error"}},
};

class Announced : public Accessibility, public ::testing::WithParamInterface<AnnounceCase> {};

TEST_P(Announced, OnceInTheWindowsWords) {
  // Created before the input so that it hears the first announcement. Comparing whole lists makes
  // a repeated announcement fail as well as a missing one.
  const AnnouncementRecorder recorder;
  GetParam().input(*this);
  EXPECT_EQ(recorder.Announced(), GetParam().announced);
}

INSTANTIATE_TEST_SUITE_P(Inputs, Announced, ::testing::ValuesIn(kAnnouncements), RowName());

// --- What a question box reads as ----------------------------------------
//
// An alert named by its caption whose own text is the question, read whole
// in one run: a reader that passes over a label as short as a Japanese
// sentence without spaces still speaks it.
TEST_F(Accessibility, QuestionIsAnAlertWhoseTextIsTheQuestion) {
  // These starting values match none of the expectations below, so the test fails if the question
  // never appears or has no interface.
  QAccessible::Role role = QAccessible::NoRole;
  std::string name;
  std::string text;
  int runStart = -2;
  int runEnd = -2;
  // Set up before the click that asks. The results are copied out while the box is open and
  // checked after it has closed.
  InputToNextMessageBox(
      [&](QMessageBox& box) {
        QAccessibleInterface* alert = QAccessible::queryAccessibleInterface(&box);
        if (alert) {
          role = alert->role();
          name = alert->text(QAccessible::Name).toStdString();
          if (QAccessibleTextInterface* read = alert->textInterface()) {
            text = read->text(0, read->characterCount()).toStdString();
            read->attributes(0, &runStart, &runEnd);
          }
        }
        // Answering lets the waiting handler return.
        ClickButtonStartingWith(box, kNo);
      },
      kNo, nullptr);
  Click("Button7");
  EXPECT_EQ(role, QAccessible::AlertMessage);
  EXPECT_EQ(name, "Vantrelo");
  EXPECT_EQ(text, "値をリセットしますか？");
  EXPECT_EQ(runStart, 0);
  // Counted in UTF-16 units, as Qt counts offsets: the question has 11, though it takes 33 bytes
  // in UTF-8.
  EXPECT_EQ(runEnd, static_cast<int>(QString::fromUtf8("値をリセットしますか？").size()));
}

}  // namespace
