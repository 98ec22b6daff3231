// The count boxes as classic edit boxes: no select-all on Tab, every typed
// character through the key-press filter (keys, control keys, input-method
// text), the context menu's paste outside it, and the height that follows
// the font.
#include <functional>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QMenu>

#include "handler_steps.hpp"

namespace {

class EditBox : public WindowTest {
 protected:
  void CommitFromInputMethod(const QString& text) {
    QInputMethodEvent event(QString(), {});
    event.setCommitString(text);
    QApplication::sendEvent(QApplication::focusWidget(), &event);
  }
  void StartEditingWithEmptySuccessBox() {
    DoubleClick("Edit1");
    ASSERT_TRUE(Shown("Label1"));
    Focus("Edit1");
    Key(Qt::Key_End);
    Key(Qt::Key_Backspace);
    ASSERT_EQ(Text("Edit1"), "");
  }
};

TEST_F(EditBox, TabIntoABoxKeepsItsTextUnselected) {
  Focus("Button2");
  Key(Qt::Key_Tab);
  ASSERT_EQ(FocusName(), "Edit1");
  EXPECT_FALSE(Edit("Edit1")->hasSelectedText());
}

TEST_F(EditBox, OutsideEditingAnythingCanBeTyped) {
  Focus("Edit1");
  Key(Qt::Key_End);
  Type("ab-");
  EXPECT_EQ(Text("Edit1"), "0ab-");
  Key(Qt::Key_Backspace, Qt::ControlModifier);  // types the delete character
  EXPECT_EQ(Text("Edit1"), "0ab-\x7F");
}

TEST_F(EditBox, WhileEditingOnlyDigitsAreTyped) {
  StartEditingWithEmptySuccessBox();
  Type("1a-2 3.４ı5");  // full-width four; dotless i, whose low byte is '1'
  EXPECT_EQ(Text("Edit1"), "1235");
}

TEST_F(EditBox, InputMethodTextPassesTheSameFilter) {
  StartEditingWithEmptySuccessBox();
  CommitFromInputMethod(QStringLiteral("１2３4"));
  EXPECT_EQ(Text("Edit1"), "24");
}

TEST_F(EditBox, InputMethodTextIsFilteredOneCharacterAtATime) {
  StartEditingWithEmptySuccessBox();
  Type("12345678");
  CommitFromInputMethod(QStringLiteral("90"));  // the second digit would be the tenth
  EXPECT_EQ(Text("Edit1"), "123456789");
}

TEST_F(EditBox, BackspaceFromAnInputMethodDeletes) {
  StartEditingWithEmptySuccessBox();
  Type("12");
  CommitFromInputMethod(QStringLiteral("\b3"));
  EXPECT_EQ(Text("Edit1"), "13");
}

TEST_F(EditBox, InputMethodTextOutsideEditingIsKept) {
  Focus("Edit3");
  CommitFromInputMethod(QStringLiteral("成功"));
  EXPECT_EQ(Text("Edit3"), "成功");
}

TEST_F(EditBox, ControlKeysAreCharactersTheFilterCanDrop) {
  QApplication::clipboard()->setText(QStringLiteral("77"));
  StartEditingWithEmptySuccessBox();
  Type("12");
  Key(Qt::Key_V, Qt::ControlModifier);  // paste: dropped while editing
  EXPECT_EQ(Text("Edit1"), "12");
  Key(Qt::Key_A, Qt::ControlModifier);
  Key(Qt::Key_X, Qt::ControlModifier);  // cut: dropped too
  EXPECT_EQ(Text("Edit1"), "12");
  Key(Qt::Key_Backspace);  // backspace always works
  EXPECT_EQ(Text("Edit1"), "1");
}

TEST_F(EditBox, ControlKeysWorkOutsideEditing) {
  QApplication::clipboard()->setText(QStringLiteral("77"));
  Focus("Edit3");
  Key(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Text("Edit3"), "77");
  Key(Qt::Key_A, Qt::ControlModifier);
  Key(Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(Text("Edit3"), "");
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("77"));
  Key(Qt::Key_Z, Qt::ControlModifier);  // the box's own undo
  EXPECT_EQ(Text("Edit3"), "77");
}

TEST_F(EditBox, AltWithALetterTypesNothing) {
  Focus("Edit3");
  Key(Qt::Key_Q, Qt::AltModifier);
  EXPECT_EQ(Text("Edit3"), "");
}

TEST_F(EditBox, ContextMenuPasteIsNotFiltered) {
  DoubleClick("Edit1");
  PasteWithContextMenu("Edit1", QStringLiteral("  +00012abc"));
  EXPECT_EQ(Text("Edit1"), "  +00012abc");
}

// A paste leaves the caret after the pasted text, so typing goes on from
// there. The success box starts as "0" with the caret before it; the context
// menu replaces the whole text, the keys insert at the caret.
struct PasteThenType {
  const char* name;
  bool editing;
  std::function<void(WindowTest&)> paste;  // pastes "12"
  const char* shownAfterTyping3;
};

const PasteThenType kPastesThenTyping[] = {
    {"ContextMenuWhileEditing", true, [](WindowTest& w) { w.PasteWithContextMenu("Edit1", "12"); }, "123"},
    {"ContextMenuOutsideEditing", false, [](WindowTest& w) { w.PasteWithContextMenu("Edit1", "12"); }, "123"},
    {"ShiftInsertWhileEditing", true, [](WindowTest& w) { w.Key(Qt::Key_Insert, Qt::ShiftModifier); },
     "1230"},
    {"ShiftInsertOutsideEditing", false, [](WindowTest& w) { w.Key(Qt::Key_Insert, Qt::ShiftModifier); },
     "1230"},
    {"CtrlVOutsideEditing", false, [](WindowTest& w) { w.Key(Qt::Key_V, Qt::ControlModifier); }, "1230"},
};

class CaretAfterPaste : public EditBox, public ::testing::WithParamInterface<PasteThenType> {};

TEST_P(CaretAfterPaste, StandsAfterThePastedText) {
  const PasteThenType& row = GetParam();
  if (row.editing) DoubleClick("Edit1");
  ASSERT_EQ(Shown("Label1"), row.editing);
  Focus("Edit1");
  Key(Qt::Key_Home);
  QApplication::clipboard()->setText(QStringLiteral("12"));
  row.paste(*this);
  Type("3");
  EXPECT_EQ(Text("Edit1"), row.shownAfterTyping3);
}

INSTANTIATE_TEST_SUITE_P(EditBox, CaretAfterPaste, ::testing::ValuesIn(kPastesThenTyping), RowName());

TEST_F(EditBox, ContextMenuSpeaksJapanese) {
  const QPoint at = Edit("Edit1")->rect().center();
  QContextMenuEvent request(QContextMenuEvent::Mouse, at, Edit("Edit1")->mapToGlobal(at));
  QApplication::sendEvent(Edit("Edit1"), &request);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  QStringList texts;
  for (const QAction* action : menu->actions())
    if (!action->isSeparator()) texts << action->text();
  menu->close();
  EXPECT_EQ(texts, (QStringList{"元に戻す(&U)", "切り取り(&T)", "コピー(&C)", "貼り付け(&P)", "削除(&D)",
                                "すべて選択(&A)"}));
}

// Text selected anywhere is the X selection, which the middle button would
// paste past the typing filter. Only a platform with a selection (xcb) can
// show it; the suite also runs this case on Xvfb.
TEST_F(EditBox, MiddleClickDoesNotPaste) {
  if (!QApplication::clipboard()->supportsSelection()) GTEST_SKIP() << "this platform has no selection";
  Key(Qt::Key_S, Qt::AltModifier);
  Focus("Edit3");
  Key(Qt::Key_End);
  Key(Qt::Key_Home, Qt::ShiftModifier);
  ASSERT_TRUE(QTest::qWaitFor(
      [] { return QApplication::clipboard()->text(QClipboard::Selection) == QStringLiteral("100.0%"); }));
  DoubleClick("Edit1");
  ASSERT_TRUE(Shown("Label1"));
  const std::string before = Text("Edit1");
  for (const char* box : {"Edit1", "Edit2", "Edit3"}) {
    QWidget* widget = Control(box);
    const QPoint center = widget->mapTo(Window(), widget->rect().center());
    QTest::mouseClick(Window()->windowHandle(), Qt::MiddleButton, Qt::NoModifier, center);
  }
  QTest::qWait(100);
  EXPECT_EQ(Text("Edit1"), before);
  EXPECT_EQ(Text("Edit2"), "0");
  EXPECT_EQ(Text("Edit3"), "100.0%");
}

TEST_F(EditBox, HeightFollowsTheFontWithTheTopKept) {
  EXPECT_EQ(Edit("Edit1")->geometry(), QRect(0, 22, 114, 32));
  ApplyCounts(QStringLiteral("1000000000"), QStringLiteral("0"));
  ASSERT_EQ(CountFontPoints(), 15);
  EXPECT_EQ(Edit("Edit1")->geometry(), QRect(0, 22, 114, 28));
  EXPECT_EQ(Edit("Edit2")->geometry(), QRect(114, 22, 114, 28));
  EXPECT_EQ(Edit("Edit3")->geometry(), QRect(10, 100, 74, 32));
}

}  // namespace
