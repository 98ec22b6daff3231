// Fuzz target: the digit filter of the two count boxes, through the real
// window.
//
// Each input is read as a sequence of steps sent as real input to the window
// on Qt's offscreen platform, brought back to its start state first: typed
// characters, control keys, input-method commits, editing keys, focus
// changes between the boxes, entering and leaving the editing mode, records,
// and pastes from the context menu or Shift+Insert (which are allowed to
// bypass the filter). After every step that types into a count box while the
// window is editing, both boxes must satisfy:
//
//   - no box gains a character other than '0'-'9': the non-digits after the
//     step are a subsequence of those before it;
//   - no box is made longer than nine bytes, measured the way the Japanese
//     code page stores the text (one byte for ASCII and half-width katakana,
//     two for anything else): a box longer than nine bytes after the step
//     was at least as long before it.
//
// A violation prints the steps of the input and aborts.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include "app/set_up.hpp"
#include "platform/application.hpp"
#include "platform/qt/widget_of.hpp"
#include "window/form1.hpp"

namespace {

// Characters the steps draw from: digits most of all, then what a keyboard
// or an input method might deliver instead.
const char32_t kCharacters[] = {
    U'0',          U'1',  U'2',  U'3',    U'4',    U'5',  U'6',    U'7',    U'8', U'9',  //
    U'a',          U'Z',  U'-',  U'+',    U' ',    U'.',  U'%',    U'/',    U':', U'~',  //
    U'\t',         U'\b', U'\r', U'\x1B', U'\x7F', U'\0', U'\x16', U'\x03',
    U'\u00E9',      // é, two UTF-8 bytes
    U'\u3000',      // full-width space
    U'\uFF10',      // full-width digit zero
    U'\uFF19',      // full-width digit nine
    U'\u3042',      // hiragana a
    U'\u6570',      // a kanji
    U'\uFF71',      // half-width katakana a: one byte in the code page
    U'\uFF9F',      // last half-width katakana
    U'\u20AC',      // euro sign
    U'\U0001F600',  // an emoji, a surrogate pair in UTF-16
    U'\u0660',      // Arabic-Indic digit zero
};
constexpr std::size_t kCharacterCount = sizeof kCharacters / sizeof kCharacters[0];

QString TextOf(const std::u32string& characters) {
  return QString::fromUcs4(characters.data(), static_cast<qsizetype>(characters.size()));
}

std::string Escaped(const QString& text) {
  std::string shown;
  for (const char32_t c : text.toUcs4()) {
    if (c >= 0x20 && c < 0x7F && c != '\\' && c != '"') {
      shown += static_cast<char>(c);
    } else {
      char escaped[16];
      std::snprintf(escaped, sizeof escaped, "\\u{%X}", static_cast<unsigned>(c));
      shown += escaped;
    }
  }
  return shown;
}

// The length limit's measure, written here from the rule rather than taken
// from the program.
int CodePageBytes(const QString& text) {
  int bytes = 0;
  for (const char32_t c : text.toUcs4()) bytes += (c < 0x80 || (c >= 0xFF61 && c <= 0xFF9F)) ? 1 : 2;
  return bytes;
}

QString NonDigits(const QString& text) {
  QString kept;
  for (const QChar c : text)
    if (c < u'0' || c > u'9') kept += c;
  return kept;
}

bool IsSubsequence(const QString& part, const QString& whole) {
  qsizetype at = 0;
  for (const QChar c : part) {
    while (at < whole.size() && whole[at] != c) ++at;
    if (at == whole.size()) return false;
    ++at;
  }
  return true;
}

class Bytes {
 public:
  Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool Empty() const { return at_ >= size_; }
  unsigned Next() { return at_ < size_ ? data_[at_++] : 0u; }
  char32_t Character() { return kCharacters[Next() % kCharacterCount]; }
  std::u32string Characters(unsigned most) {
    std::u32string text;
    const unsigned length = 1 + Next() % most;
    for (unsigned i = 0; i < length; ++i) text += Character();
    return text;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

// One window serves every input. Before each input it is brought back to the
// state of a new window as far as typing can tell: not editing, counts 0 and
// 0, no undo or redo, both boxes showing "0" with the caret at the end and no
// edit history, the focus on Success. A window left in the error state, or
// without the focus, is replaced by a new one.
class Session {
 public:
  Session() = default;
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  void Begin() {
    steps_.clear();
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    if (Form1 && !Form1->Button1->Enabled) Replace();
    if (!Form1) Create();
    Form1->Edit1DblClick(Form1->Button8);
    Form1->Edit1->Text = "0";
    Form1->Edit2->Text = "0";
    Form1->Button5Click(Form1->Button5);
    platform::qt::Widget(Form1->Button1)->setFocus(Qt::OtherFocusReason);
    Settle();
    if (!window_->isActiveWindow() || QApplication::focusWidget() != platform::qt::Widget(Form1->Button1)) {
      Replace();
      Create();
    }
    // Whatever a paste key might bring in is easy to see: a letter and more
    // than nine bytes.
    QApplication::clipboard()->setText(QStringLiteral("12x3456789012"));
  }

  void Step(Bytes& bytes) {
    const State before = Capture();
    bool typing = false;  // whether the step goes to the focused box as typing
    const unsigned op = bytes.Next() % 16;
    switch (op) {
      case 0:
      case 1:
      case 2: {
        const char digit = static_cast<char>('0' + bytes.Next() % 10);
        const bool keypad = op == 2;
        Log(std::string("type ") + digit + (keypad ? " (keypad)" : ""));
        QTest::keyClick(Handle(), digit, keypad ? Qt::KeypadModifier : Qt::NoModifier);
        typing = true;
        break;
      }
      case 3: {
        const char c = static_cast<char>(0x20 + bytes.Next() % 0x5F);
        Log(std::string("type '") + c + "'");
        QTest::keyClick(Handle(), c);
        typing = true;
        break;
      }
      case 4:
        Log("Backspace");
        QTest::keyClick(Handle(), Qt::Key_Backspace);
        typing = true;
        break;
      case 5: {
        static const char kLetters[] = "CVXZAYCVXZABDEHIJKLMNOPQRSTUWY";
        const char letter = kLetters[bytes.Next() % (sizeof kLetters - 1)];
        const bool shift = bytes.Next() % 4 == 0;
        Log(std::string(shift ? "Ctrl+Shift+" : "Ctrl+") + letter);
        QTest::keyClick(Handle(), static_cast<Qt::Key>(Qt::Key_A + (letter - 'A')),
                        shift ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
        typing = true;
        break;
      }
      case 6: typing = InputMethodCommit(bytes); break;
      case 7: {
        // A key whose text is one character that is not plain ASCII, as a
        // keyboard layout or a dead key delivers it.
        const QString text = TextOf(std::u32string(1, bytes.Character()));
        Log("key with text \"" + Escaped(text) + "\"");
        QTest::sendKeyEvent(QTest::Click, Handle(), Qt::Key_unknown, text, Qt::NoModifier);
        typing = true;
        break;
      }
      case 8:
        EditingKey(bytes);
        typing = true;
        break;
      case 9:
      case 10: Focus(bytes); break;
      case 11: EnterEditing(bytes); break;
      case 12: LeaveEditing(bytes); break;
      case 13: PasteFromContextMenu(bytes); break;
      case 14: {
        const bool success = bytes.Next() & 1;
        Log(success ? "Alt+S" : "Alt+F");
        QTest::keyClick(Handle(), success ? Qt::Key_S : Qt::Key_F, Qt::AltModifier);
        break;
      }
      default: {
        // A classic edit box pastes on Shift+Insert without a typed
        // character; such a paste is not typing.
        Log("Shift+Insert");
        QTest::keyClick(Handle(), Qt::Key_Insert, Qt::ShiftModifier);
        break;
      }
    }
    Settle();
    const State after = Capture();
    if (!steps_.empty()) steps_.back() += "  ->  " + Describe(after);
    if (typing) Check(before, after);
  }

 private:
  struct State {
    bool editing;
    QWidget* focus;
    QString text1;
    QString text2;
  };

  QWindow* Handle() const { return window_->windowHandle(); }

  void Create() {
    platform::Application->CreateForm(Form1);
    Form1->Show();
    window_ = platform::qt::Widget(Form1);
    window_->activateWindow();
    for (int i = 0; i < 100 && !window_->isActiveWindow(); ++i) Settle();
    edit1_ = window_->findChild<QLineEdit*>(QStringLiteral("Edit1"));
    edit2_ = window_->findChild<QLineEdit*>(QStringLiteral("Edit2"));
    label1_ = window_->findChild<QLabel*>(QStringLiteral("Label1"));
    if (!window_->isActiveWindow()) Fail("the window does not become active");
    if (!edit1_ || !edit2_ || !label1_ || !window_->windowHandle()) Fail("the window has no count boxes");
  }

  void Replace() {
    platform::Application->DestroyForms();
    Form1 = nullptr;
    window_ = nullptr;
    Settle();
  }

  State Capture() const {
    return {!label1_->isHidden(), QApplication::focusWidget(), edit1_->text(), edit2_->text()};
  }

  std::string Describe(const State& state) const {
    const QWidget* focus = state.focus;
    const std::string focusName = !focus             ? "nothing"
                                  : focus == window_ ? "the window"
                                                     : focus->objectName().toStdString();
    return "Edit1 \"" + Escaped(state.text1) + "\", Edit2 \"" + Escaped(state.text2) + "\"" +
           (state.editing ? ", editing" : "") + ", focus on " + focusName;
  }

  static void Settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  void Log(std::string step) { steps_.push_back(std::move(step)); }

  [[noreturn]] void Fail(const std::string& what) const {
    std::fprintf(stderr, "key filter: %s\nsteps:\n", what.c_str());
    for (std::size_t i = 0; i < steps_.size(); ++i)
      std::fprintf(stderr, "  %zu. %s\n", i + 1, steps_[i].c_str());
    std::abort();
  }

  void Check(const State& before, const State& after) const {
    if (!before.editing || !after.editing) return;
    if (before.focus != edit1_ && before.focus != edit2_) return;
    CheckBox("Edit1", before.text1, after.text1);
    CheckBox("Edit2", before.text2, after.text2);
  }

  void CheckBox(const char* name, const QString& before, const QString& after) const {
    if (!IsSubsequence(NonDigits(after), NonDigits(before)))
      Fail(std::string(name) + " gained a non-digit by typing: \"" + Escaped(before) + "\" became \"" +
           Escaped(after) + "\"");
    const int bytesBefore = CodePageBytes(before);
    const int bytesAfter = CodePageBytes(after);
    if (bytesAfter > 9 && bytesAfter > bytesBefore)
      Fail(std::string(name) + " grew past nine bytes by typing: \"" + Escaped(before) + "\" (" +
           std::to_string(bytesBefore) + ") became \"" + Escaped(after) + "\" (" +
           std::to_string(bytesAfter) + ")");
  }

  // The input method commits a text to the focused widget, sometimes after a
  // composition, with a further composition going on, or replacing text
  // around the caret.
  bool InputMethodCommit(Bytes& bytes) {
    const QString commit = TextOf(bytes.Characters(6));
    const unsigned shape = bytes.Next() % 4;
    const QString preedit = shape == 1 ? TextOf(bytes.Characters(3)) : QString();
    const int replaceFrom = shape == 2 ? -static_cast<int>(bytes.Next() % 3) : 0;
    const int replaceLength = shape == 2 ? static_cast<int>(bytes.Next() % 3) : 0;
    Log("input method commits \"" + Escaped(commit) + "\"" +
        (preedit.isEmpty() ? "" : " with preedit \"" + Escaped(preedit) + "\"") +
        (shape == 2 ? " replacing " + std::to_string(replaceLength) + " from " + std::to_string(replaceFrom)
                    : ""));
    QObject* target = QGuiApplication::focusObject();
    if (!target) return false;
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QCoreApplication::sendEvent(target, &query);
    if (!query.value(Qt::ImEnabled).toBool()) return false;
    if (shape == 3) {
      // First a composition, then the commit that ends it.
      QInputMethodEvent composing(commit, {});
      QCoreApplication::sendEvent(target, &composing);
    }
    QInputMethodEvent event(preedit, {});
    event.setCommitString(commit, replaceFrom, replaceLength);
    QCoreApplication::sendEvent(target, &event);
    if (!preedit.isEmpty()) {
      // The composition that went on ends within the step, without a commit.
      // Left open, it would meet program steps that a real input method
      // answers by ending it (setting the text, moving the focus), which
      // Qt's offscreen platform has no input method to do.
      QInputMethodEvent ending;
      QCoreApplication::sendEvent(target, &ending);
    }
    return true;
  }

  void EditingKey(Bytes& bytes) {
    struct Key {
      const char* name;
      Qt::Key key;
      Qt::KeyboardModifiers modifiers;
    };
    static const Key kKeys[] = {
        {"Home", Qt::Key_Home, Qt::NoModifier},
        {"End", Qt::Key_End, Qt::NoModifier},
        {"Left", Qt::Key_Left, Qt::NoModifier},
        {"Right", Qt::Key_Right, Qt::NoModifier},
        {"Shift+Home", Qt::Key_Home, Qt::ShiftModifier},
        {"Shift+End", Qt::Key_End, Qt::ShiftModifier},
        {"Shift+Left", Qt::Key_Left, Qt::ShiftModifier},
        {"Shift+Right", Qt::Key_Right, Qt::ShiftModifier},
        {"Delete", Qt::Key_Delete, Qt::NoModifier},
        {"Shift+Delete", Qt::Key_Delete, Qt::ShiftModifier},
        {"Ctrl+Insert", Qt::Key_Insert, Qt::ControlModifier},
        {"Ctrl+Backspace", Qt::Key_Backspace, Qt::ControlModifier},
        {"Ctrl+Delete", Qt::Key_Delete, Qt::ControlModifier},
        {"Enter", Qt::Key_Return, Qt::NoModifier},
        {"Escape", Qt::Key_Escape, Qt::NoModifier},
        {"Space", Qt::Key_Space, Qt::NoModifier},
        {"Alt+Backspace", Qt::Key_Backspace, Qt::AltModifier},
        {"Undo key", Qt::Key_Undo, Qt::NoModifier},
        {"Redo key", Qt::Key_Redo, Qt::NoModifier},
    };
    const Key& key = kKeys[bytes.Next() % (sizeof kKeys / sizeof kKeys[0])];
    Log(key.name);
    // The text a keyboard sends with the key, given here because QTest knows
    // it only for some keys.
    QString text;
    if (key.key == Qt::Key_Return) text = QStringLiteral("\r");
    if (key.key == Qt::Key_Escape) text = QStringLiteral("\x1B");
    if (key.key == Qt::Key_Space) text = QStringLiteral(" ");
    if (key.key == Qt::Key_Delete && key.modifiers == Qt::NoModifier) text = QStringLiteral("\x7F");
    if (key.key == Qt::Key_Backspace && key.modifiers == Qt::AltModifier) text = QStringLiteral("\b");
    QTest::sendKeyEvent(QTest::Click, Handle(), key.key, text, key.modifiers);
  }

  QLineEdit* Box(unsigned choice) const { return choice & 1 ? edit2_ : edit1_; }
  static const char* BoxName(unsigned choice) { return choice & 1 ? "Edit2" : "Edit1"; }

  QPoint InBox(QLineEdit* box, unsigned where) const {
    const QRect area = box->rect();
    const int x = area.left() + 1 + static_cast<int>(where % static_cast<unsigned>(area.width() - 2));
    return box->mapTo(window_, QPoint(x, area.center().y()));
  }

  void Focus(Bytes& bytes) {
    const unsigned how = bytes.Next() % 4;
    const unsigned which = bytes.Next();
    if (how <= 1) {
      const unsigned where = bytes.Next();
      Log(std::string("click in ") + BoxName(which) + " at " + std::to_string(where));
      QTest::mouseClick(Handle(), Qt::LeftButton, Qt::NoModifier, InBox(Box(which), where));
    } else if (how == 2) {
      Log(std::string("focus on ") + BoxName(which));
      Box(which)->setFocus(Qt::OtherFocusReason);
    } else {
      Log(which & 1 ? "Shift+Tab" : "Tab");
      QTest::keyClick(Handle(), Qt::Key_Tab, which & 1 ? Qt::ShiftModifier : Qt::NoModifier);
    }
  }

  void ClickControl(const char* name) {
    auto* control = window_->findChild<QWidget*>(QString::fromLatin1(name));
    if (!control) Fail(std::string("no control ") + name);
    QTest::mouseClick(Handle(), Qt::LeftButton, Qt::NoModifier,
                      control->mapTo(window_, control->rect().center()));
  }

  void EnterEditing(Bytes& bytes) {
    const unsigned how = bytes.Next() % 3;
    if (how == 2) {
      Log("click Edit values");
      ClickControl("Button8");
      return;
    }
    const unsigned where = bytes.Next();
    Log(std::string("double-click ") + BoxName(how) + " at " + std::to_string(where));
    QTest::mouseDClick(Handle(), Qt::LeftButton, Qt::NoModifier, InBox(Box(how), where));
  }

  void LeaveEditing(Bytes& bytes) {
    const bool apply = bytes.Next() & 1;
    Log(apply ? "click Apply" : "click Cancel");
    ClickControl(apply ? "Button5" : "Button6");
  }

  // Pastes a text with the box's context menu, the one way around the
  // filter: replaces the whole text, or inserts at the caret.
  void PasteFromContextMenu(Bytes& bytes) {
    const unsigned which = bytes.Next();
    const bool selectAll = bytes.Next() & 1;
    const QString text = TextOf(bytes.Characters(12));
    Log(std::string("paste \"") + Escaped(text) + "\" into " + BoxName(which) +
        (selectAll ? " over all of it" : " at the caret"));
    QLineEdit* box = Box(which);
    QApplication::clipboard()->setText(text);
    if (selectAll) ChooseFromContextMenu(box, "select-all");
    ChooseFromContextMenu(box, "edit-paste");
  }

  void ChooseFromContextMenu(QLineEdit* box, const char* actionName) {
    const QPoint at = box->rect().center();
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, box->mapToGlobal(at));
    QCoreApplication::sendEvent(box, &request);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return;  // a disabled box shows no menu
    for (QAction* action : menu->actions()) {
      if (action->objectName() == QLatin1String(actionName)) {
        if (action->isEnabled()) action->trigger();
        break;
      }
    }
    menu->close();
    Settle();
  }

  QWidget* window_ = nullptr;
  QLineEdit* edit1_ = nullptr;
  QLineEdit* edit2_ = nullptr;
  QLabel* label1_ = nullptr;
  std::vector<std::string> steps_;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The real window, on a platform that needs no display.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  if (!getenv("LC_ALL")) setenv("LC_ALL", "C.UTF-8", 1);
  SetUpApplication();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 512) return 0;  // long inputs add time, not new sequences
  static Session session;
  session.Begin();
  Bytes bytes(data, size);
  while (!bytes.Empty()) session.Step(bytes);
  return 0;
}
