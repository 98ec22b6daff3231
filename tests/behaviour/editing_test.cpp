// Editing the counts: entering the editing mode, the digit-only typing while
// it lasts (keys, control keys, input-method text), pastes past that filter,
// reading the boxes on Apply, and Cancel. The edit box's own behaviour, with
// a filter of its test's own, is in edit_box_test.
#include <functional>
#include <utility>
#include <vector>

#include "window_steps.hpp"

namespace {

using namespace window_steps;  // NOLINT(google-build-using-namespace)

void ExpectEditing(const WindowDriver& w) {
  for (const char* name : {"Button5", "Button6", "Label1"}) EXPECT_TRUE(w.Shown(name)) << name;
  for (const char* name : {"Button3", "Button4", "Button7", "Button8"}) EXPECT_FALSE(w.Enabled(name)) << name;
  // Success and Failure stay usable under Apply and Cancel.
  for (const char* name : {"Button1", "Button2", "Edit1", "Edit2"}) EXPECT_TRUE(w.Enabled(name)) << name;
  EXPECT_EQ(w.Colour("Edit1"), kEditingYellow);
  EXPECT_EQ(w.Colour("Edit2"), kEditingYellow);
}

void ExpectEditingEnded(const WindowDriver& w) {
  for (const char* name : {"Button5", "Button6", "Label1"}) EXPECT_FALSE(w.Shown(name)) << name;
  EXPECT_TRUE(w.Enabled("Button7"));
  EXPECT_TRUE(w.Enabled("Button8"));
  EXPECT_EQ(w.Colour("Edit1"), kWhite);
  EXPECT_EQ(w.Colour("Edit2"), kWhite);
}

// Puts the caret at the end of a box and empties it with backspaces.
void Clear(WindowDriver& w, const char* box) {
  w.Focus(box);
  w.Key(behaviour::kEndKey);
  for (auto length = w.Text(box).size(); length > 0; --length) w.Key(platform::VK_BACK);
  ASSERT_EQ(w.Text(box), "");
}

// Enters editing, fills both boxes and applies. The context menu cannot paste
// an empty text, so an empty box is emptied with backspaces instead.
void ApplyBoxes(WindowDriver& w, const std::string& successes, const std::string& failures) {
  w.DoubleClick("Edit1");
  for (const auto& [box, text] : {std::pair{"Edit1", successes}, std::pair{"Edit2", failures}}) {
    if (text.empty())
      Clear(w, box);
    else
      w.PasteOver(box, text);
  }
  w.Click("Button5");
}

struct WayToEdit {
  const char* name;
  std::function<void(WindowDriver&)> enter;
};

const WayToEdit kWaysToEdit[] = {
    {"DoubleClickSuccessBox", [](WindowDriver& w) { w.DoubleClick("Edit1"); }},
    {"DoubleClickFailureBox", [](WindowDriver& w) { w.DoubleClick("Edit2"); }},
    {"ClickEditValues", [](WindowDriver& w) { w.Click("Button8"); }},
};

class EnterEditing : public Window, public ::testing::WithParamInterface<WayToEdit> {};

TEST_P(EnterEditing, ShowsTheEditingControlsAndTheCounts) {
  Clicks(w, "SSFU");  // 2 / 0, with Undo and Redo on
  // Outside editing the boxes take any typing; it is never read.
  w.Focus("Edit1");
  w.Key(behaviour::kEndKey);
  w.Type("-x");
  w.Focus("Edit2");
  w.Key(behaviour::kEndKey);
  w.Type("7");
  ASSERT_EQ(w.Text("Edit1"), "2-x");
  ASSERT_EQ(w.Text("Edit2"), "07");

  GetParam().enter(w);
  ExpectEditing(w);
  EXPECT_EQ(w.Text("Edit1"), "2");
  EXPECT_EQ(w.Text("Edit2"), "0");
  EXPECT_EQ(w.Text("Edit3"), "100.0%");
  EXPECT_TRUE(w.Enabled("CheckBox1"));
}

INSTANTIATE_TEST_SUITE_P(Handlers, EnterEditing, ::testing::ValuesIn(kWaysToEdit), RowName());

// Typed into an emptied box while editing.
struct Typing {
  const char* name;
  const char* typed;  // UTF-8
  const char* shown;
};

const Typing kTypings[] = {
    {"NineDigits", "123456789", "123456789"},
    {"TenthDigitDiscarded", "1234567890", "123456789"},
    {"Letters", "1a2B3z", "123"},
    {"MnemonicLetters", "s4f", "4"},
    {"MinusSign", "-5", "5"},
    {"PlusPointAndSpace", "+1.5 ", "15"},
    {"FullWidthDigit",
     "\xEF\xBC\x91"
     "2",
     "2"},                                      // "１2"
    {"KanaAndPercent", "\xE3\x81\x82%9", "9"},  // "あ%9"
    {"HalfWidthKanaAndEmoji",
     "\xEF\xBD\xB1"
     "1"
     "\xF0\x9F\x98\x80"
     "2",
     "12"},  // "ｱ1😀2"
    {"LeadingZeros", "007", "007"},
    {"MixedWithDotlessI",
     "1a-2 3.\xEF\xBC\x94\xC4\xB1"
     "5",
     "1235"},  // "1a-2 3.４ı5"; ı's low byte is '1'
};

class KeyFilter : public Window, public ::testing::WithParamInterface<std::tuple<const char*, Typing>> {};

TEST_P(KeyFilter, LetsOnlyDigitsIntoAShortBox) {
  const auto& [box, typing] = GetParam();
  w.DoubleClick(box);
  Clear(w, box);
  w.Type(typing.typed);
  EXPECT_EQ(w.Text(box), typing.shown);
  EXPECT_EQ(w.Text("Edit1"), box == std::string("Edit1") ? typing.shown : "0");
  EXPECT_EQ(w.Text("Edit2"), box == std::string("Edit2") ? typing.shown : "0");
  ExpectEditing(w);
}

INSTANTIATE_TEST_SUITE_P(Handlers, KeyFilter,
                         ::testing::Combine(::testing::Values("Edit1", "Edit2"),
                                            ::testing::ValuesIn(kTypings)),
                         [](const auto& param) {
                           return std::string(std::get<0>(param.param)) + std::get<1>(param.param).name;
                         });

struct FullBox {
  const char* name;  // the box typed full
  const char* other;
};

class KeyFilterPerBox : public Window, public ::testing::WithParamInterface<FullBox> {};

TEST_P(KeyFilterPerBox, BackspaceWorksInAFullBoxAndEachBoxCountsItsOwnText) {
  const char* full = GetParam().name;
  const char* other = GetParam().other;
  w.DoubleClick(full);
  Clear(w, full);
  w.Type("123456789");
  w.Type("0");
  ASSERT_EQ(w.Text(full), "123456789");
  w.Key(platform::VK_BACK);
  EXPECT_EQ(w.Text(full), "12345678");
  w.Type("05");
  EXPECT_EQ(w.Text(full), "123456780");

  // A whole selected text still counts: typing over it is discarded.
  w.Key(behaviour::kHomeKey, {ssShift});
  w.Type("4");
  EXPECT_EQ(w.Text(full), "123456780");

  Clear(w, other);
  w.Type("34");
  EXPECT_EQ(w.Text(other), "34");
}

INSTANTIATE_TEST_SUITE_P(Handlers, KeyFilterPerBox,
                         ::testing::Values(FullBox{"Edit1", "Edit2"}, FullBox{"Edit2", "Edit1"}), RowName());

TEST_F(Window, DoubleByteCharactersCountTwoTowardsTheNineTypedDigits) {
  w.DoubleClick("Edit1");
  w.PasteOver("Edit1",
              "\xEF\xBC\x91\xEF\xBC\x92\xEF\xBC\x93\xEF\xBC\x94");  // １２３４
  w.Focus("Edit1");
  w.Key(behaviour::kEndKey);
  w.Type("56");
  EXPECT_EQ(w.Text("Edit1"),
            "\xEF\xBC\x91\xEF\xBC\x92\xEF\xBC\x93\xEF\xBC\x94"
            "5");
}

// The box's own clipboard, select-all and undo keys arrive as control
// characters and are discarded while editing.
struct ControlKeys {
  const char* name;
  std::vector<std::pair<platform::WORD, TShiftState>> keys;
  const char* typedAfter;
  const char* shown;
  // Where Ctrl+A selects the box's text as a key, before the filter sees
  // its character (nullptr: as `shown`).
  const char* shownWhereCtrlASelectsAll = nullptr;
};

const ControlKeys kControlKeys[] = {
    {"CtrlV", {{'V', {ssCtrl}}}, "", "12"},
    {"CtrlZ", {{'Z', {ssCtrl}}}, "", "12"},
    {"CtrlAThenDigit", {{'A', {ssCtrl}}}, "3", "123", "3"},
    {"CtrlXOnSelection", {{behaviour::kHomeKey, {ssShift}}, {'X', {ssCtrl}}}, "", "12"},
    {"CtrlCOnSelection", {{behaviour::kHomeKey, {ssShift}}, {'C', {ssCtrl}}}, "", "12"},
    {"CtrlBackspace", {{platform::VK_BACK, {ssCtrl}}}, "", "12"},
    {"CtrlShiftBackspace", {{platform::VK_BACK, {ssCtrl, ssShift}}}, "3", "123"},
    {"CtrlAThenCtrlXThenBackspace",
     {{'A', {ssCtrl}}, {'X', {ssCtrl}}, {platform::VK_BACK, {}}},
     "",
     "1",
     ""},  // backspace always works
};

class ControlKeysWhileEditing : public Window, public ::testing::WithParamInterface<ControlKeys> {};

TEST_P(ControlKeysWhileEditing, AreDiscarded) {
  const ControlKeys& row = GetParam();
  w.DoubleClick("Edit1");
  Clear(w, "Edit1");
  w.Type("12");
  w.SetClipboard("99");
  for (const auto& [key, modifiers] : row.keys) w.Key(key, modifiers);
  w.Type(row.typedAfter);
  const bool selectedByKey = w.BoxRules().ctrlASelectsAll && row.shownWhereCtrlASelectsAll;
  EXPECT_EQ(w.Text("Edit1"), selectedByKey ? row.shownWhereCtrlASelectsAll : row.shown);
  EXPECT_EQ(w.ClipboardText(), "99");
}

INSTANTIATE_TEST_SUITE_P(Handlers, ControlKeysWhileEditing, ::testing::ValuesIn(kControlKeys), RowName());

// The keyboard's own Undo, Redo, Cut, Copy and Paste keys are their Ctrl
// with a letter, discarded as those are. A pasted text longer than the
// typed digits may be, one character erased, must not grow back by the
// box's undo, nor the selection go to the clipboard or be replaced.
struct CommandKey {
  const char* name;
  platform::EditCommand command;
};

const CommandKey kCommandKeys[] = {
    {"Undo", platform::EditCommand::Undo},   {"Redo", platform::EditCommand::Redo},
    {"Cut", platform::EditCommand::Cut},     {"Copy", platform::EditCommand::Copy},
    {"Paste", platform::EditCommand::Paste},
};

class CommandKeysWhileEditing : public Window, public ::testing::WithParamInterface<CommandKey> {};

TEST_P(CommandKeysWhileEditing, AreDiscarded) {
  w.DoubleClick("Edit1");
  w.PasteOver("Edit1", "12x3456789012");
  w.Focus("Edit1");
  w.Key(behaviour::kEndKey);
  w.Key(platform::VK_BACK);
  w.Key(behaviour::kHomeKey, {ssShift});
  w.SetClipboard("99");
  w.CommandKey(GetParam().command);
  EXPECT_EQ(w.Text("Edit1"), "12x345678901");
  EXPECT_EQ(w.ClipboardText(), "99");
}

INSTANTIATE_TEST_SUITE_P(Handlers, CommandKeysWhileEditing, ::testing::ValuesIn(kCommandKeys), RowName());

// Outside editing the boxes' filter lets everything in, even the delete
// character Ctrl+Backspace types (where the box takes it).
TEST_F(Window, OutsideEditingAnythingCanBeTyped) {
  w.Focus("Edit1");
  w.Key(behaviour::kEndKey);
  w.Type("ab-");
  EXPECT_EQ(w.Text("Edit1"), "0ab-");
  w.Key(platform::VK_BACK, {ssCtrl});
  EXPECT_EQ(w.Text("Edit1"), w.BoxRules().deleteCharacterIgnored ? "0ab-" : "0ab-\x7F");
}

// Let through, as outside editing, the keyboard's command keys do what Ctrl
// with their letter does in the box. "012" is typed and selected, "99" on
// the clipboard; Undo is pressed after a cut with Ctrl+X.
struct LetThrough {
  const char* name;
  platform::EditCommand command;
  bool cutFirst;
  const char* shown;
  const char* clipboard;
};

const LetThrough kLetThrough[] = {
    {"Paste", platform::EditCommand::Paste, false, "99", "99"},
    {"Cut", platform::EditCommand::Cut, false, "", "012"},
    {"Copy", platform::EditCommand::Copy, false, "012", "012"},
    {"Undo", platform::EditCommand::Undo, true, "012", "012"},
};

class CommandKeysOutsideEditing : public Window, public ::testing::WithParamInterface<LetThrough> {};

TEST_P(CommandKeysOutsideEditing, DoWhatCtrlWithTheLetterDoes) {
  const LetThrough& row = GetParam();
  w.Focus("Edit1");
  w.Key(behaviour::kEndKey);
  w.Type("12");
  w.Key(behaviour::kHomeKey, {ssShift});
  w.SetClipboard("99");
  if (row.cutFirst) w.Key('X', {ssCtrl});
  w.CommandKey(row.command);
  EXPECT_EQ(w.Text("Edit1"), row.shown);
  EXPECT_EQ(w.ClipboardText(), row.clipboard);
}

INSTANTIATE_TEST_SUITE_P(Handlers, CommandKeysOutsideEditing, ::testing::ValuesIn(kLetThrough), RowName());

// The count boxes are typed in digits: the user's input method, which would
// compose full-width ones, does not compose in them, in either mode; the
// rate box keeps it as the user has it.
struct BoxInputMethod {
  const char* name;
  bool takesInputMethod;
};

const BoxInputMethod kBoxInputMethods[] = {{"Edit1", false}, {"Edit2", false}, {"Edit3", true}};

TEST_F(Window, CountBoxesTakeNoInputMethod) {
  for (const bool editing : {false, true}) {
    if (editing) w.DoubleClick("Edit1");
    ASSERT_EQ(w.Shown("Label1"), editing);
    for (const BoxInputMethod& box : kBoxInputMethods) {
      w.Focus(box.name);
      ASSERT_EQ(w.FocusName(), box.name);
      EXPECT_EQ(w.FocusTakesInputMethod(), box.takesInputMethod)
          << box.name << (editing ? " while editing" : "");
    }
  }
}

// Input-method text passes the same digit filter, one character at a time,
// into the emptied success box.
struct Committed {
  const char* name;
  const char* typedFirst;
  const char* committed;  // UTF-8
  const char* shown;
};

const Committed kCommitted[] = {
    {"FullWidthDigitsDropped", "",
     "\xEF\xBC\x91"
     "2"
     "\xEF\xBC\x93"
     "4",
     "24"},  // "１2３4"
    {"TenthDigitDropped", "12345678", "90", "123456789"},
    {"BackspaceDeletes", "12", "\b3", "13"},
};

class InputMethodWhileEditing : public Window, public ::testing::WithParamInterface<Committed> {};

TEST_P(InputMethodWhileEditing, PassesTheDigitFilter) {
  const Committed& row = GetParam();
  w.DoubleClick("Edit1");
  ASSERT_TRUE(w.Shown("Label1"));
  Clear(w, "Edit1");
  w.Type(row.typedFirst);
  w.CommitFromInputMethod(row.committed);
  EXPECT_EQ(w.Text("Edit1"), row.shown);
}

INSTANTIATE_TEST_SUITE_P(Handlers, InputMethodWhileEditing, ::testing::ValuesIn(kCommitted), RowName());

// A paste leaves the caret after the pasted text, whether the filter is the
// editing one or not. The success box starts as "0" with the caret before
// it; the context menu replaces the whole text, the keys insert at the caret.
struct PasteThenType {
  const char* name;
  bool editing;
  std::function<void(WindowDriver&)> paste;  // pastes "12"
  const char* shownAfterTyping3;
};

const PasteThenType kPastesThenTyping[] = {
    {"ContextMenuWhileEditing", true, [](WindowDriver& w) { w.PasteOver("Edit1", "12"); }, "123"},
    {"ContextMenuOutsideEditing", false, [](WindowDriver& w) { w.PasteOver("Edit1", "12"); }, "123"},
    {"ShiftInsertWhileEditing", true, [](WindowDriver& w) { w.Key(behaviour::kInsertKey, {ssShift}); },
     "1230"},
    {"ShiftInsertOutsideEditing", false, [](WindowDriver& w) { w.Key(behaviour::kInsertKey, {ssShift}); },
     "1230"},
    {"CtrlVOutsideEditing", false, [](WindowDriver& w) { w.Key('V', {ssCtrl}); }, "1230"},
};

class CaretAfterPaste : public Window, public ::testing::WithParamInterface<PasteThenType> {};

TEST_P(CaretAfterPaste, StandsAfterThePastedText) {
  const PasteThenType& row = GetParam();
  if (row.editing) w.DoubleClick("Edit1");
  ASSERT_EQ(w.Shown("Label1"), row.editing);
  w.Focus("Edit1");
  w.Key(behaviour::kHomeKey);
  w.SetClipboard("12");
  row.paste(w);
  w.Type("3");
  EXPECT_EQ(w.Text("Edit1"), row.shownAfterTyping3);
}

INSTANTIATE_TEST_SUITE_P(Handlers, CaretAfterPaste, ::testing::ValuesIn(kPastesThenTyping), RowName());

TEST_F(Window, ContextMenuPasteWhileEditingIsNotFiltered) {
  w.DoubleClick("Edit1");
  w.PasteOver("Edit1", "  +00012abc");
  EXPECT_EQ(w.Text("Edit1"), "  +00012abc");
}

// Pasted texts, which the key filter never sees, applied over 3 successes and
// 5 failures.
struct Applied {
  const char* name;
  const char* successBox;  // UTF-8
  const char* failureBox;
  const char* successes;
  const char* failures;
  const char* rate;
  int points;
};

const Applied kApplied[] = {
    {"SpacesPlusZerosAndLetters", "  +00012abc", "5", "12", "5", "70.6%", 18},
    {"TwoToTheThirtySecondWraps", "4294967296", "007", "0", "7", "0.0%", 18},
    {"MinusWrapsBelowZero", "-5", "abc", "4294967291", "5", "100.0%", 15},
    {"LoneMinusAndFullWidthDigits", "-", "\xEF\xBC\x91\xEF\xBC\x92", "3", "5", "37.5%", 18},
    {"TwoSignsAndFullWidthSpace", "+-5",
     "\xE3\x80\x80"
     "5",
     "3", "5", "37.5%", 18},
    {"EmptyBoxes", "", "", "3", "5", "37.5%", 18},
    {"TabAndBeyondSixtyFourBits", "\t 42", "99999999999999999999999", "42", "4294967295", "0.0%", 15},
    {"NegativeBeyondSixtyFourBits", "-99999999999999999999999", "0", "0", "0", "", 18},
    {"ThirtyAndTen", "30", "10", "30", "10", "75.0%", 18},
    {"NineDigitsEach", "999999999", "999999999", "999999999", "999999999", "50.0%", 18},
    {"TenDigitSuccesses", "1000000000", "0", "1000000000", "0", "100.0%", 15},
    {"TenDigitFailures", "0", "1000000000", "0", "1000000000", "0.0%", 15},
    {"LargestAndOne", "4294967295", "1", "4294967295", "1", "100.0%", 15},
    {"OneAndLargest", "1", "4294967295", "1", "4294967295", "0.0%", 15},
};

class ApplyPasted : public Window, public ::testing::WithParamInterface<Applied> {};

TEST_P(ApplyPasted, ReadsEachBoxAsAnUnsignedNumber) {
  const Applied& row = GetParam();
  ApplyCounts(w, "3", "5");
  ASSERT_EQ(w.Text("Edit3"), "37.5%");
  ApplyBoxes(w, row.successBox, row.failureBox);
  EXPECT_EQ(w.Text("Edit1"), row.successes);
  EXPECT_EQ(w.Text("Edit2"), row.failures);
  EXPECT_EQ(w.Text("Edit3"), row.rate);
  EXPECT_EQ(w.FontPoints("Edit1"), row.points);
  EXPECT_EQ(w.Height("Edit1"), BoxHeightAt(row.points));
  EXPECT_EQ(w.Height("Edit2"), BoxHeightAt(row.points));
  EXPECT_FALSE(w.Enabled("Button3"));
  EXPECT_FALSE(w.Enabled("Button4"));
  ExpectEditingEnded(w);
}

INSTANTIATE_TEST_SUITE_P(Handlers, ApplyPasted, ::testing::ValuesIn(kApplied), RowName());

TEST_F(Window, TypedCountsAreAppliedWithoutTheirLeadingZeros) {
  w.Click("Button8");
  Clear(w, "Edit1");
  w.Type("007");
  Clear(w, "Edit2");
  w.Type("0021");
  w.Click("Button5");
  EXPECT_EQ(w.Text("Edit1"), "7");
  EXPECT_EQ(w.Text("Edit2"), "21");
  EXPECT_EQ(w.Text("Edit3"), "25.0%");
}

// Each size in turn: Apply sets 15 points exactly when a count has ten digits.
TEST_F(Window, ApplySetsTheFontByTheLargestCount) {
  struct Application {
    const char* successes;
    const char* failures;
    int points;
  };
  const Application kApplications[] = {
      {"1000000000", "0", 15},        {"5", "6", 18},          {"0", "4294967295", 15}, {"", "", 15},
      {"999999999", "999999999", 18}, {"12345678901", "", 15},
  };
  for (const Application& step : kApplications) {
    SCOPED_TRACE(testing::Message() << step.successes << " / " << step.failures);
    ApplyBoxes(w, step.successes, step.failures);
    EXPECT_EQ(w.FontPoints("Edit1"), step.points);
    EXPECT_EQ(w.Height("Edit1"), BoxHeightAt(step.points));
    EXPECT_EQ(w.Height("Edit2"), BoxHeightAt(step.points));
  }
}

// Ten digits shrink both count boxes to the 15-point font; their tops stay,
// and the rate box keeps its size.
TEST_F(Window, TenDigitsShrinkTheCountBoxesWithTheirTopsKept) {
  using behaviour::Bounds;
  EXPECT_EQ(w.Place("Edit1"), (Bounds{0, 22, 114, 32}));
  ApplyCounts(w, "1000000000", "0");
  ASSERT_EQ(w.FontPoints("Edit1"), 15);
  EXPECT_EQ(w.Place("Edit1"), (Bounds{0, 22, 114, 28}));
  EXPECT_EQ(w.Place("Edit2"), (Bounds{114, 22, 114, 28}));
  EXPECT_EQ(w.Place("Edit3"), (Bounds{10, 100, 74, 32}));
}

TEST_F(Window, ApplyEmptiesTheUndoHistoryButKeepsRecording) {
  Clicks(w, "SSFU");
  ApplyCounts(w, "10", "20");
  EXPECT_FALSE(w.Enabled("Button3"));
  EXPECT_FALSE(w.Enabled("Button4"));
  CtrlZ(w);
  CtrlY(w);
  EXPECT_EQ(w.Text("Edit1"), "10");
  EXPECT_EQ(w.Text("Edit2"), "20");

  w.Click("Button1");
  EXPECT_EQ(w.Text("Edit1"), "11");
  EXPECT_EQ(w.Text("Edit3"), "35.5%");
  w.Click("Button3");
  EXPECT_EQ(w.Text("Edit1"), "10");
  EXPECT_EQ(w.Text("Edit3"), "33.3%");
  EXPECT_FALSE(w.Enabled("Button3"));
  CtrlZ(w);
  EXPECT_EQ(w.Text("Edit1"), "10");
  EXPECT_EQ(w.Text("Edit2"), "20");
}

// Success or Failure recorded while editing (they stay usable under Apply and
// Cancel) enables Undo; Apply still leaves nothing to undo.
struct RecordWhileEditing {
  const char* name;
  std::function<void(WindowDriver&)> record;
  const char* box;
  const char* pastedBeforeApply;  // into the recorded box; nullptr for none
  const char* shownAfterApply;
  const char* rateAfterApply;
};

const RecordWhileEditing kRecordsWhileEditing[] = {
    {"AltS", [](WindowDriver& w) { w.Key('S', {ssAlt}); }, "Edit1", nullptr, "1", "100.0%"},
    {"AltF", [](WindowDriver& w) { w.Key('F', {ssAlt}); }, "Edit2", nullptr, "1", "0.0%"},
    {"AltSThenZeroApplied", [](WindowDriver& w) { w.Key('S', {ssAlt}); }, "Edit1", "0", "0", ""},
    {"BacktabOntoCoveredFailureAndSpace",
     [](WindowDriver& w) {
       w.Key(platform::VK_TAB, {ssShift});
       ASSERT_EQ(w.FocusName(), "Button2");
       w.Key(platform::VK_SPACE);
     },
     "Edit2", nullptr, "1", "0.0%"},
};

class RecordingWhileEditing : public Window, public ::testing::WithParamInterface<RecordWhileEditing> {};

TEST_P(RecordingWhileEditing, ApplyLeavesUndoDisabled) {
  const RecordWhileEditing& row = GetParam();
  w.DoubleClick("Edit1");
  row.record(w);
  ASSERT_EQ(w.Text(row.box), "1");
  EXPECT_TRUE(w.Enabled("Button3"));
  EXPECT_TRUE(w.Shown("Button5")) << "recording does not end editing";
  if (row.pastedBeforeApply) w.PasteOver(row.box, row.pastedBeforeApply);

  w.Click("Button5");
  EXPECT_FALSE(w.Enabled("Button3"));
  EXPECT_FALSE(w.Enabled("Button4"));
  const Display applied = Read(w);
  EXPECT_EQ(w.Text(row.box), row.shownAfterApply);
  EXPECT_EQ(applied.rate, row.rateAfterApply);

  w.Click("Button3");
  CtrlZ(w);
  w.Focus("Edit1");
  CtrlZ(w);
  EXPECT_EQ(Read(w), applied);
}

INSTANTIATE_TEST_SUITE_P(Handlers, RecordingWhileEditing, ::testing::ValuesIn(kRecordsWhileEditing),
                         RowName());

TEST_F(Window, RecordWhileEditingThenCancelStaysUndoable) {
  w.DoubleClick("Edit2");
  w.Key('S', {ssAlt});
  w.Click("Button6");
  ASSERT_TRUE(w.Enabled("Button3"));
  w.Click("Button3");
  EXPECT_EQ(w.Text("Edit1"), "0");
  EXPECT_EQ(w.Text("Edit3"), "");
  EXPECT_FALSE(w.Enabled("Button3"));
}

// Cancel discards the typing and gives Undo and Redo back by their counters.
struct Cancelled {
  const char* name;
  const char* appliedSuccesses;  // nullptr: nothing applied first
  const char* appliedFailures;
  const char* steps;
  const char* successes;
  const char* failures;
  const char* rate;
  bool undoOn;
  bool redoOn;
  int points;
};

const Cancelled kCancelled[] = {
    {"NothingToUndoOrRedo", nullptr, nullptr, "", "0", "0", "", false, false, 18},
    {"UndoOnly", nullptr, nullptr, "SF", "1", "1", "50.0%", true, false, 18},
    {"RedoOnly", nullptr, nullptr, "FU", "0", "0", "", false, true, 18},
    {"UndoAndRedo", nullptr, nullptr, "SSFU", "2", "0", "100.0%", true, true, 18},
    {"TenDigits", "1000000000", "3", "", "1000000000", "3", "100.0%", false, false, 15},
};

class Cancel : public Window, public ::testing::WithParamInterface<Cancelled> {};

TEST_P(Cancel, RestoresTheCountsAndTheButtons) {
  const Cancelled& row = GetParam();
  if (row.appliedSuccesses) ApplyCounts(w, row.appliedSuccesses, row.appliedFailures);
  Clicks(w, row.steps);
  w.Click("Button8");
  Clear(w, "Edit1");
  w.Type("77");
  w.PasteOver("Edit2", "4294967295");

  w.Click("Button6");
  EXPECT_EQ(w.Text("Edit1"), row.successes);
  EXPECT_EQ(w.Text("Edit2"), row.failures);
  EXPECT_EQ(w.Text("Edit3"), row.rate);
  EXPECT_EQ(w.Enabled("Button3"), row.undoOn);
  EXPECT_EQ(w.Enabled("Button4"), row.redoOn);
  EXPECT_EQ(w.FontPoints("Edit1"), row.points);
  ExpectEditingEnded(w);

  // Cancel read nothing: Apply now shows the same counts.
  ApplyBoxes(w, "", "");
  EXPECT_EQ(w.Text("Edit1"), row.successes);
  EXPECT_EQ(w.Text("Edit2"), row.failures);
}

INSTANTIATE_TEST_SUITE_P(Handlers, Cancel, ::testing::ValuesIn(kCancelled), RowName());

TEST_F(Window, DoubleClickWhileEditingShowsTheCountsAgain) {
  ApplyCounts(w, "4", "6");
  w.DoubleClick("Edit1");
  w.PasteOver("Edit1", "77");
  w.PasteOver("Edit2", "88");
  w.DoubleClick("Edit2");
  EXPECT_EQ(w.Text("Edit1"), "4");
  EXPECT_EQ(w.Text("Edit2"), "6");
  ExpectEditing(w);
  w.Click("Button5");
  EXPECT_EQ(w.Text("Edit1"), "4");
  EXPECT_EQ(w.Text("Edit2"), "6");
  EXPECT_EQ(w.Text("Edit3"), "40.0%");
}

}  // namespace
