// The layer's edit box on a small window of its own, with a key-press filter
// that records every character it sees and drops one chosen character: no
// select-all on Tab, every typed character through the filter one at a time
// (keys, control keys, input-method text), pastes outside it, no middle-click
// paste, and the height that follows the font. What the count boxes' filter
// lets in is the handlers' rule, in editing_test.
#include <algorithm>
#include <array>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include "context_menu_paste.hpp"
#include "patience.hpp"
#include "platform/application.hpp"
#include "platform/form.hpp"
#include "platform/qt/widget_of.hpp"
#include "table_rows.hpp"

namespace {

using platform::AnsiChar;

// Two boxes and a button, made as the program's window makes its controls.
class BoxForm : public platform::TForm {
 public:
  BoxForm() {
    SetClientSize(240, 100);
    Button = CreateControl<platform::TButton>("Button");
    Button->SetBounds(10, 57, 104, 37);
    Button->Caption = "OK";
    Button->TabOrder = 0;

    Box1 = CreateControl<platform::TEdit>("Box1");
    Box1->SetBounds(0, 22, 114, 32);
    Box1->Text = "0";
    Box1->Font->Name = "MS UI Gothic";
    Box1->Font->Height = -24;
    Box1->TabOrder = 1;

    Box2 = CreateControl<platform::TEdit>("Box2");
    Box2->SetBounds(114, 22, 114, 32);
    Box2->Text = "";
    Box2->Font->Name = "MS UI Gothic";
    Box2->Font->Height = -24;
    Box2->TabOrder = 2;

    for (platform::TEdit* box : {Box1, Box2})
      box->OnKeyPress = [this](platform::TObject*, AnsiChar& key) {
        Seen += static_cast<char>(key);
        if (key == Dropped) key = 0;
      };
  }
  platform::TButton* Button;
  platform::TEdit* Box1;
  platform::TEdit* Box2;
  std::string Seen;        // every character the filter saw, in order
  AnsiChar Dropped = '#';  // the one character the filter drops
};

class EditBox : public ::testing::Test {
 public:
  void SetUp() override {
    QApplication::clipboard()->clear();
    platform::Application->CreateForm(form_);
    form_->Show();
    window_ = platform::qt::Widget(form_);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_, kPatienceMs));
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_, kPatienceMs));
  }
  void TearDown() override {
    platform::Application->DestroyForms();
    QApplication::clipboard()->clear();
  }

  BoxForm& Form() { return *form_; }
  QLineEdit* Box1() const { return qobject_cast<QLineEdit*>(platform::qt::Widget(form_->Box1)); }
  QLineEdit* Box2() const { return qobject_cast<QLineEdit*>(platform::qt::Widget(form_->Box2)); }
  QWidget* Button() const { return platform::qt::Widget(form_->Button); }

  // QTest knows the text of ASCII keys only; the others (the keyboard's
  // command keys among them) go without one, as no key of theirs types.
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    if (key <= Qt::Key_AsciiTilde || key == Qt::Key_Backspace || key == Qt::Key_Tab)
      QTest::keyClick(window_->windowHandle(), key, modifiers);
    else
      QTest::sendKeyEvent(QTest::Click, window_->windowHandle(), key, QString(), modifiers);
  }
  void Type(const QString& text) {
    for (const QChar c : text) {
      const char16_t code = c.unicode();
      if (code >= 0x20 && code < 0x7F)
        QTest::keyClick(window_->windowHandle(), static_cast<char>(code));
      else
        QTest::sendKeyEvent(QTest::Click, window_->windowHandle(), Qt::Key_unknown, QString(c),
                            Qt::NoModifier);
    }
  }
  void CommitFromInputMethod(const QString& text) {
    QInputMethodEvent event(QString(), {});
    event.setCommitString(text);
    QApplication::sendEvent(QApplication::focusWidget(), &event);
  }
  // Into the empty second box, from a fresh record of what the filter saw.
  void FocusEmptyBox() {
    Box2()->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(Box2()->text(), "");
    Form().Seen.clear();
  }

 private:
  BoxForm* form_ = nullptr;
  QWidget* window_ = nullptr;
};

TEST_F(EditBox, TabIntoABoxKeepsItsTextUnselected) {
  Button()->setFocus(Qt::OtherFocusReason);
  Key(Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), Box1());
  EXPECT_FALSE(Box1()->hasSelectedText());
}

// Input into the empty box, and what the filter saw of it, one character at
// a time; the filter drops '#'.
struct TypedInput {
  const char* name;
  std::function<void(EditBox&)> input;
  const char* seen;   // nullptr: what a character outside ASCII looks like to the filter is not checked here
  const char* shown;  // UTF-8
};

const TypedInput kTypedInputs[] = {
    {"Keys", [](EditBox& t) { t.Type("ab-#c"); }, "ab-#c", "ab-c"},
    {"CtrlBackspaceTypesTheDeleteCharacter",
     [](EditBox& t) { t.Key(Qt::Key_Backspace, Qt::ControlModifier); }, "\x7F", "\x7F"},
    {"AltWithALetterTypesNothing", [](EditBox& t) { t.Key(Qt::Key_Q, Qt::AltModifier); }, "", ""},
    {"InputMethodText", [](EditBox& t) { t.CommitFromInputMethod("a#b"); }, "a#b", "ab"},
    {"BackspaceFromAnInputMethodDeletes",
     [](EditBox& t) {
       t.Type("12");
       t.CommitFromInputMethod(QStringLiteral("\b3"));
     },
     "12\b3", "13"},
    {"InputMethodTextOutsideAscii", [](EditBox& t) { t.CommitFromInputMethod(QStringLiteral("成功")); },
     nullptr, "成功"},
};

class EveryCharacter : public EditBox, public ::testing::WithParamInterface<TypedInput> {};

TEST_P(EveryCharacter, PassesTheFilterOneAtATime) {
  const TypedInput& row = GetParam();
  FocusEmptyBox();
  row.input(*this);
  EXPECT_EQ(Box2()->text().toStdString(), row.shown);
  if (row.seen) {
    EXPECT_EQ(Form().Seen, row.seen);
  }
}

INSTANTIATE_TEST_SUITE_P(EditBox, EveryCharacter, ::testing::ValuesIn(kTypedInputs), RowName());

// The box's clipboard, undo and redo keys arrive as control characters:
// Ctrl with a letter, and the keys some keyboards have for the same commands,
// which type their Ctrl+letter's character. One the filter drops does
// nothing. "12" is typed, "1" deleted and typed again (so that the box has
// something to undo and to redo), all of it selected, "77" on the clipboard.
struct ControlKey {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  char character;
};

const ControlKey kControlKeys[] = {
    {"CtrlC", Qt::Key_C, Qt::ControlModifier, '\x03'},   {"CtrlV", Qt::Key_V, Qt::ControlModifier, '\x16'},
    {"CtrlX", Qt::Key_X, Qt::ControlModifier, '\x18'},   {"CtrlY", Qt::Key_Y, Qt::ControlModifier, '\x19'},
    {"CtrlZ", Qt::Key_Z, Qt::ControlModifier, '\x1A'},   {"CopyKey", Qt::Key_Copy, Qt::NoModifier, '\x03'},
    {"PasteKey", Qt::Key_Paste, Qt::NoModifier, '\x16'}, {"CutKey", Qt::Key_Cut, Qt::NoModifier, '\x18'},
    {"RedoKey", Qt::Key_Redo, Qt::NoModifier, '\x19'},   {"UndoKey", Qt::Key_Undo, Qt::NoModifier, '\x1A'},
};

class DroppedControlKey : public EditBox, public ::testing::WithParamInterface<ControlKey> {};

TEST_P(DroppedControlKey, DoesNothing) {
  const ControlKey& row = GetParam();
  FocusEmptyBox();
  Type("12");
  Key(Qt::Key_Home);
  Key(Qt::Key_Delete);
  Key(Qt::Key_Z, Qt::ControlModifier);  // the deleted "1" back, by the box's undo
  Key(Qt::Key_Home);
  Key(Qt::Key_End, Qt::ShiftModifier);
  ASSERT_EQ(Box2()->text(), "12");
  ASSERT_EQ(Box2()->selectedText(), "12");
  QApplication::clipboard()->setText(QStringLiteral("77"));
  Form().Seen.clear();
  Form().Dropped = row.character;
  Key(row.key, row.modifiers);
  EXPECT_EQ(Form().Seen, std::string(1, row.character));
  EXPECT_EQ(Box2()->text(), "12");
  EXPECT_EQ(Box2()->selectedText(), "12");
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("77"));
}

INSTANTIATE_TEST_SUITE_P(EditBox, DroppedControlKey, ::testing::ValuesIn(kControlKeys), RowName());

// Let through, they do what Ctrl with the letter does in a classic edit box,
// whichever key sends them.
struct ControlKeySet {
  const char* name;
  std::array<std::pair<Qt::Key, Qt::KeyboardModifiers>, 3> pasteCutUndo;
};

const ControlKeySet kControlKeySets[] = {
    {"CtrlWithALetter",
     {{{Qt::Key_V, Qt::ControlModifier},
       {Qt::Key_X, Qt::ControlModifier},
       {Qt::Key_Z, Qt::ControlModifier}}}},
    {"KeysOfTheirOwn",
     {{{Qt::Key_Paste, Qt::NoModifier}, {Qt::Key_Cut, Qt::NoModifier}, {Qt::Key_Undo, Qt::NoModifier}}}},
};

class KeptControlKey : public EditBox, public ::testing::WithParamInterface<ControlKeySet> {};

TEST_P(KeptControlKey, DoesWhatCtrlWithTheLetterDoes) {
  const auto& [paste, cut, undo] = GetParam().pasteCutUndo;
  QApplication::clipboard()->setText(QStringLiteral("77"));
  FocusEmptyBox();
  Key(paste.first, paste.second);
  EXPECT_EQ(Box2()->text(), "77");
  Key(Qt::Key_A, Qt::ControlModifier);
  Key(cut.first, cut.second);
  EXPECT_EQ(Box2()->text(), "");
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("77"));
  Key(undo.first, undo.second);  // the box's own undo
  EXPECT_EQ(Box2()->text(), "77");
  EXPECT_EQ(Form().Seen, "\x16\x01\x18\x1A");
}

INSTANTIATE_TEST_SUITE_P(EditBox, KeptControlKey, ::testing::ValuesIn(kControlKeySets), RowName());

// Qt binds its standard editing commands to keys of its own choosing, which
// differ between desktops and grow with its releases (the keyboard's Undo
// key, for one). None of them may change the box's text or the clipboard
// behind the filter: with every character dropped, only the box's own
// editing keys, which Delete and the Insert keys are, change either.
TEST_F(EditBox, NoStandardKeyEditsPastTheFilter) {
  const QKeySequence owned[] = {Qt::Key_Delete, Qt::SHIFT | Qt::Key_Delete, Qt::CTRL | Qt::Key_Delete,
                                Qt::SHIFT | Qt::Key_Insert, Qt::CTRL | Qt::Key_Insert};
  Form().Dropped = 0;
  for (platform::TEdit* box : {Form().Box1, Form().Box2})
    box->OnKeyPress = [this](platform::TObject*, AnsiChar& key) {
      Form().Seen += static_cast<char>(key);
      key = 0;
    };
  int tried = 0;
  for (int standard = QKeySequence::UnknownKey + 1; standard <= QKeySequence::Cancel + 64; ++standard) {
    for (const QKeySequence& binding :
         QKeySequence::keyBindings(static_cast<QKeySequence::StandardKey>(standard))) {
      if (binding.isEmpty() || std::find(std::begin(owned), std::end(owned), binding) != std::end(owned))
        continue;
      SCOPED_TRACE(binding.toString().toStdString() + " (standard key " + std::to_string(standard) + ")");
      Box2()->setFocus(Qt::OtherFocusReason);
      Box2()->setText(QStringLiteral("12 34"));
      Box2()->setCursorPosition(1);
      Box2()->insert(QStringLiteral("5"));  // something to undo
      Box2()->setSelection(1, 3);
      QApplication::clipboard()->setText(QStringLiteral("77"));
      const QKeyCombination combination = binding[0];
      Key(combination.key(), combination.keyboardModifiers());
      EXPECT_EQ(Box2()->text(), "152 34");
      EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("77"));
      ++tried;
    }
  }
  EXPECT_GT(tried, 0) << "Qt named no standard key binding";
}

TEST_F(EditBox, ContextMenuPasteIsNotFiltered) {
  FocusEmptyBox();
  PasteWithContextMenu(Box2(), QStringLiteral("  +00#12abc"));
  EXPECT_EQ(Box2()->text(), "  +00#12abc");
  EXPECT_EQ(Form().Seen, "");
}

// A paste leaves the caret after the pasted text, so typing goes on from
// there. The first box shows "0" with the caret before it; the context menu
// replaces the whole text, the keys insert at the caret. "1#" is pasted, with
// '#' dropped when typed.
struct PasteThenType {
  const char* name;
  AnsiChar dropped;
  std::function<void(EditBox&)> paste;
  const char* seen;
  const char* shownAfterTyping3;
};

const PasteThenType kPastesThenTyping[] = {
    {"ContextMenu", '#', [](EditBox& t) { PasteWithContextMenu(t.Box1(), "1#"); }, "3", "1#3"},
    {"ShiftInsert", '#', [](EditBox& t) { t.Key(Qt::Key_Insert, Qt::ShiftModifier); }, "3", "1#30"},
    {"ShiftInsertWithCtrlVDropped", '\x16', [](EditBox& t) { t.Key(Qt::Key_Insert, Qt::ShiftModifier); }, "3",
     "1#30"},
    {"CtrlV", '#', [](EditBox& t) { t.Key(Qt::Key_V, Qt::ControlModifier); },
     "\x16"
     "3",
     "1#30"},
};

class CaretAfterPaste : public EditBox, public ::testing::WithParamInterface<PasteThenType> {};

TEST_P(CaretAfterPaste, StandsAfterThePastedText) {
  const PasteThenType& row = GetParam();
  Form().Dropped = row.dropped;
  Box1()->setFocus(Qt::OtherFocusReason);
  Key(Qt::Key_Home);
  QApplication::clipboard()->setText(QStringLiteral("1#"));
  Form().Seen.clear();
  row.paste(*this);
  Type("3");
  EXPECT_EQ(Box1()->text().toStdString(), row.shownAfterTyping3);
  EXPECT_EQ(Form().Seen, row.seen);
}

INSTANTIATE_TEST_SUITE_P(EditBox, CaretAfterPaste, ::testing::ValuesIn(kPastesThenTyping), RowName());

TEST_F(EditBox, ContextMenuSpeaksJapanese) {
  const QPoint at = Box1()->rect().center();
  QContextMenuEvent request(QContextMenuEvent::Mouse, at, Box1()->mapToGlobal(at));
  QApplication::sendEvent(Box1(), &request);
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
  FocusEmptyBox();
  Type("abc");
  Key(Qt::Key_Home, Qt::ShiftModifier);
  ASSERT_TRUE(QTest::qWaitFor(
      [] { return QApplication::clipboard()->text(QClipboard::Selection) == QStringLiteral("abc"); },
      kPatienceMs));
  Form().Seen.clear();
  for (QLineEdit* box : {Box1(), Box2()}) {
    const QPoint center = box->mapTo(box->window(), box->rect().center());
    QTest::mouseClick(box->window()->windowHandle(), Qt::MiddleButton, Qt::NoModifier, center);
  }
  // A paste would be done by now: the clicks are delivered before they
  // return, the selection is this program's own, and what they posted is
  // handled here.
  QCoreApplication::processEvents();
  EXPECT_EQ(Box1()->text(), "0");
  EXPECT_EQ(Box2()->text(), "abc");
  EXPECT_EQ(Form().Seen, "");
}

TEST_F(EditBox, HeightFollowsTheFontWithTheTopKept) {
  EXPECT_EQ(Box1()->geometry(), QRect(0, 22, 114, 32));
  Form().Box1->Font->Height = -20;
  EXPECT_EQ(Box1()->geometry(), QRect(0, 22, 114, 28));
  EXPECT_EQ(Box2()->geometry(), QRect(114, 22, 114, 32));
}

}  // namespace
