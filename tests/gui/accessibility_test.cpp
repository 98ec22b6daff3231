// What a screen reader is told about the window: every control has a name
// and a role, the three boxes are named in Japanese for what they hold, the
// buttons, the label and the check box by their captions; what the boxes
// show, and which controls are disabled, hidden or ticked, reaches it too.
#include <QAccessible>
#include <QAccessibleInterface>

#include "window_fixture.hpp"

namespace {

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
  QAccessibleInterface* Interface(const char* name) const {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(Control(name));
    EXPECT_NE(accessible, nullptr) << name;
    return accessible;
  }
  std::string Name(const char* name) const {
    QAccessibleInterface* accessible = Interface(name);
    return accessible ? accessible->text(QAccessible::Name).toStdString() : std::string();
  }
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
  for (std::size_t i = 0; i < names.size(); ++i) {
    EXPECT_FALSE(names[i].empty()) << i;
    for (std::size_t j = i + 1; j < names.size(); ++j) EXPECT_NE(names[i], names[j]);
  }
}

TEST_F(Accessibility, WindowIsNamedAndHoldsEveryControl) {
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(Window());
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->text(QAccessible::Name).toStdString(), "Vantrelo");
  EXPECT_NE(window->role(), QAccessible::NoRole);
  for (const auto* table : {&kBoxes[0], &kCaptioned[0]}) {
    const std::size_t count = table == &kBoxes[0] ? std::size(kBoxes) : std::size(kCaptioned);
    for (std::size_t i = 0; i < count; ++i) {
      QAccessibleInterface* control = Interface(table[i].control);
      ASSERT_NE(control, nullptr);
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
  Click("Button2");
  EXPECT_EQ(Value("Edit1"), "1");
  EXPECT_EQ(Value("Edit2"), "2");
  EXPECT_EQ(Value("Edit3"), "33.3%");
}

TEST_F(Accessibility, StatesFollowTheWindow) {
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

}  // namespace
