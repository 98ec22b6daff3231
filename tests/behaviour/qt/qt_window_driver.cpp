#include "qt_window_driver.hpp"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <array>
#include <utility>

#include <gtest/gtest.h>

#include "context_menu_paste.hpp"
#include "patience.hpp"

namespace behaviour {
namespace {

// More Tab presses than the window has stops.
constexpr int kLongestTabWalk = 16;

TColor ToTColor(const QColor& colour) {
  return static_cast<TColor>(colour.red() | colour.green() << 8 | colour.blue() << 16);
}

Qt::Key QtKeyOf(WORD key, TShiftState modifiers) {
  if (key >= 'A' && key <= 'Z') return static_cast<Qt::Key>(Qt::Key_A + (key - 'A'));
  if (key >= '0' && key <= '9') return static_cast<Qt::Key>(Qt::Key_0 + (key - '0'));
  switch (key) {
    case platform::VK_BACK: return Qt::Key_Backspace;
    // Shift+Tab comes from the platform as Backtab.
    case platform::VK_TAB: return modifiers.Contains(platform::ssShift) ? Qt::Key_Backtab : Qt::Key_Tab;
    case platform::VK_RETURN: return Qt::Key_Return;
    case kKeypadEnterKey: return Qt::Key_Enter;
    case platform::VK_ESCAPE: return Qt::Key_Escape;
    case platform::VK_SPACE: return Qt::Key_Space;
    case kEndKey: return Qt::Key_End;
    case kHomeKey: return Qt::Key_Home;
    case kInsertKey: return Qt::Key_Insert;
    case kF4Key: return Qt::Key_F4;
    default: ADD_FAILURE() << "no Qt key for virtual key " << key; return Qt::Key_unknown;
  }
}

Qt::KeyboardModifiers QtModifiersOf(WORD key, TShiftState modifiers) {
  Qt::KeyboardModifiers out;
  if (modifiers.Contains(platform::ssShift)) out |= Qt::ShiftModifier;
  if (modifiers.Contains(platform::ssCtrl)) out |= Qt::ControlModifier;
  if (modifiers.Contains(platform::ssAlt)) out |= Qt::AltModifier;
  if (key == kKeypadEnterKey) out |= Qt::KeypadModifier;
  return out;
}

BoxIcon IconOf(QMessageBox::Icon icon) {
  switch (icon) {
    case QMessageBox::NoIcon: return BoxIcon::kNone;
    case QMessageBox::Question: return BoxIcon::kQuestion;
    case QMessageBox::Critical: return BoxIcon::kStop;
    default: return BoxIcon::kOther;
  }
}

// The button Enter presses: the box's default one, else the focused one.
std::string DefaultButtonOf(QMessageBox& box) {
  for (QAbstractButton* button : box.buttons())
    if (auto* push = qobject_cast<QPushButton*>(button); push && push->isDefault())
      return push->text().toStdString();
  for (QAbstractButton* button : box.buttons())
    if (button->hasFocus()) return button->text().toStdString();
  return {};
}

MessageBoxSeen Converted(const MessageBoxAnswerer::Seen& qt, QMessageBox& box) {
  MessageBoxSeen seen;
  seen.shown = qt.shown;
  seen.caption = qt.title.toStdString();
  seen.text = qt.text.toStdString();
  for (const QString& button : qt.buttonsLeftToRight) seen.buttonsLeftToRight.push_back(button.toStdString());
  seen.icon = IconOf(qt.icon);
  seen.defaultButton = DefaultButtonOf(box);
  return seen;
}

}  // namespace

std::unique_ptr<WindowDriver> OpenWindow(Theme theme) { return std::make_unique<QtWindowDriver>(theme); }

QColor DesktopEditColour() { return QColor(0xF2, 0xF5, 0xFA); }

namespace {

// Before the window is made, so that its boxes start in it.
QPalette DesktopPalette() {
  QPalette palette = QApplication::palette();
  palette.setColor(QPalette::Base, DesktopEditColour());
  return palette;
}

// A palette from a colour scheme's lists, role by role in QPalette's order
// (WindowText to PlaceholderText), one list for each group, as qt6ct keeps them.
using SchemeList = std::array<QRgb, 21>;

QPalette SchemePalette(const SchemeList& active, const SchemeList& inactive, const SchemeList& disabled) {
  QPalette palette;
  for (const auto& [group, colours] :
       {std::pair{QPalette::Active, &active}, std::pair{QPalette::Inactive, &inactive},
        std::pair{QPalette::Disabled, &disabled}})
    for (int role = 0; role < static_cast<int>(colours->size()); ++role)
      palette.setColor(group, static_cast<QPalette::ColorRole>(role),
                       QColor::fromRgba((*colours)[static_cast<std::size_t>(role)]));
  return palette;
}

// qt6ct's "darker" (usr/share/qt6ct/colors/darker.conf).
QPalette DarkerPalette() {
  constexpr SchemeList kActive = {0xffffffff, 0xff424245, 0xff979797, 0xff5e5c5b, 0xff302f2e, 0xff4a4947,
                                  0xffffffff, 0xffffffff, 0xffffffff, 0xff3d3d3d, 0xff222020, 0xffe7e4e0,
                                  0xff12608a, 0xfff9f9f9, 0xff0986d3, 0xffa70b06, 0xff5c5b5a, 0xffffffff,
                                  0xff3f3f36, 0xffffffff, 0x80ffffff};
  constexpr SchemeList kDisabled = {0xff808080, 0xff424245, 0xff979797, 0xff5e5c5b, 0xff302f2e, 0xff4a4947,
                                    0xff808080, 0xffffffff, 0xff808080, 0xff3d3d3d, 0xff222020, 0xffe7e4e0,
                                    0xff12608a, 0xff808080, 0xff0986d3, 0xffa70b06, 0xff5c5b5a, 0xffffffff,
                                    0xff3f3f36, 0xffffffff, 0x80ffffff};
  return SchemePalette(kActive, kActive, kDisabled);
}

// Windows' High Contrast Black: white text on black, cyan selection, green
// disabled text, yellow links.
QPalette HighContrastBlackPalette() {
  constexpr QRgb kWhite = 0xffffffff, kBlack = 0xff000000, kGreen = 0xff3ff23f;
  constexpr SchemeList kActive = {kWhite,     kBlack,     kWhite, kBlack, kWhite, kWhite,     kWhite,
                                  kWhite,     kWhite,     kBlack, kBlack, kBlack, 0xff1aebff, kBlack,
                                  0xffffff00, 0xffffff00, kBlack, kBlack, kBlack, kWhite,     0x80ffffff};
  SchemeList disabled = kActive;
  for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    disabled[static_cast<std::size_t>(role)] = kGreen;
  return SchemePalette(kActive, kActive, disabled);
}

}  // namespace

QtWindowDriver::QtWindowDriver(Theme theme)
    : desktopPalette_(DesktopPalette()), window_((UseTheme(theme), std::make_unique<ShownWindow>())) {}

QtWindowDriver::~QtWindowDriver() {
  window_.reset();
  messageBoxes_.ExpectNoneWaiting();
  UseTheme(Theme::kDefault);
}

void QtWindowDriver::UseTheme(Theme theme) {
  switch (theme) {
    case Theme::kDefault:
      if (QApplication::palette() != desktopPalette_) QApplication::setPalette(desktopPalette_);
      break;
    case Theme::kDark: QApplication::setPalette(DarkerPalette()); break;
    case Theme::kHighContrast: QApplication::setPalette(HighContrastBlackPalette()); break;
  }
  // The windows hear of it through posted events.
  QCoreApplication::sendPostedEvents();
}

// The window draws the control's part of itself, as its backing store holds it.
Picture QtWindowDriver::Grab(const char* name) const {
  QCoreApplication::sendPostedEvents();
  QWidget* widget = Control(name);
  const QImage image = Window()->grab(QRect(widget->mapTo(Window(), QPoint(0, 0)), widget->size())).toImage();
  Picture picture{image.width(), image.height(), {}};
  picture.pixels.reserve(static_cast<std::size_t>(image.width() * image.height()));
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) picture.pixels.push_back(ToTColor(image.pixelColor(x, y)));
  return picture;
}

QWidget* QtWindowDriver::Control(const char* name) const {
  if (std::string(name) == "Form1") return Window();
  auto* widget = Window()->findChild<QWidget*>(QString::fromLatin1(name));
  EXPECT_NE(widget, nullptr) << name;
  return widget;
}

std::string QtWindowDriver::Text(const char* name) const {
  QWidget* widget = Control(name);
  if (widget == Window()) return Window()->windowTitle().toStdString();
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) return edit->text().toStdString();
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text().toStdString();
  if (auto* label = qobject_cast<QLabel*>(widget)) return label->text().toStdString();
  return {};
}

bool QtWindowDriver::Enabled(const char* name) const { return Control(name)->isEnabled(); }
bool QtWindowDriver::Shown(const char* name) const { return !Control(name)->isHidden(); }

int QtWindowDriver::FontPoints(const char* name) const {
  return (Control(name)->font().pixelSize() * 72 + 48) / 96;
}

bool QtWindowDriver::Bold(const char* name) const { return Control(name)->font().bold(); }

TColor QtWindowDriver::Colour(const char* name) const {
  return ToTColor(Control(name)->palette().color(QPalette::Base));
}

int QtWindowDriver::Height(const char* name) const { return Control(name)->height(); }

Bounds QtWindowDriver::Place(const char* name) const {
  const QRect place = Control(name)->geometry();
  return {place.x(), place.y(), place.width(), place.height()};
}

TColor QtWindowDriver::DesktopEditColour() const {
  return ToTColor(QApplication::palette().color(QPalette::Base));
}

TColor QtWindowDriver::DisabledTextColour() const {
  return ToTColor(QApplication::palette().color(QPalette::Disabled, QPalette::Text));
}

bool QtWindowDriver::Checked() const { return qobject_cast<QCheckBox*>(Control("CheckBox1"))->isChecked(); }

bool QtWindowDriver::OnTop() const { return Window()->windowFlags() & Qt::WindowStaysOnTopHint; }

bool QtWindowDriver::Active() const { return QTest::qWaitForWindowActive(Window(), kPatienceMs); }

QWindow* QtWindowDriver::KeyTarget() const {
  QWidget* box = QApplication::activeModalWidget();
  return box ? box->windowHandle() : Window()->windowHandle();
}

void QtWindowDriver::Key(WORD key, TShiftState modifiers) {
  Key(QtKeyOf(key, modifiers), QtModifiersOf(key, modifiers));
}

void QtWindowDriver::Key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(KeyTarget(), key, modifiers);
}

void QtWindowDriver::CommandKey(platform::EditCommand command) {
  using platform::EditCommand;
  static constexpr std::array<std::pair<EditCommand, Qt::Key>, 5> kKeys{{
      {EditCommand::Undo, Qt::Key_Undo},
      {EditCommand::Redo, Qt::Key_Redo},
      {EditCommand::Cut, Qt::Key_Cut},
      {EditCommand::Copy, Qt::Key_Copy},
      {EditCommand::Paste, Qt::Key_Paste},
  }};
  for (const auto& [known, key] : kKeys)
    if (known == command) QTest::sendKeyEvent(QTest::Click, KeyTarget(), key, QString(), Qt::NoModifier);
}

// A character off the keyboard comes as an input method's key event with
// its text, a surrogate pair whole.
void QtWindowDriver::Type(const QString& text) {
  for (const char32_t c : text.toUcs4()) {
    if (c >= 0x20 && c < 0x7F)
      QTest::keyClick(KeyTarget(), static_cast<char>(c));
    else
      QTest::sendKeyEvent(QTest::Click, KeyTarget(), Qt::Key_unknown, QString::fromUcs4(&c, 1),
                          Qt::NoModifier);
  }
}

void QtWindowDriver::CommitFromInputMethod(const std::string& text) {
  QInputMethodEvent event(QString(), {});
  event.setCommitString(QString::fromUtf8(text));
  QApplication::sendEvent(QApplication::focusWidget(), &event);
}

void QtWindowDriver::Click(const char* name) {
  QWidget* widget = Control(name);
  const QPoint center = widget->mapTo(Window(), widget->rect().center());
  QTest::mouseClick(Window()->windowHandle(), Qt::LeftButton, Qt::NoModifier, center);
}

void QtWindowDriver::DoubleClick(const char* name) {
  QWidget* widget = Control(name);
  const QPoint center = widget->mapTo(Window(), widget->rect().center());
  QTest::mouseDClick(Window()->windowHandle(), Qt::LeftButton, Qt::NoModifier, center);
}

void QtWindowDriver::Focus(const char* name) {
  const std::string wanted = name;
  if (wanted == "Form1") {
    Window()->setFocus(Qt::OtherFocusReason);
    return;
  }
  if (qobject_cast<QLineEdit*>(Control(name))) {
    Click(name);
    return;
  }
  for (int step = 0; step < kLongestTabWalk && FocusName() != wanted; ++step) Key(Qt::Key_Tab, {});
}

// Qt says whether a widget takes an input method in two ways: its answer to
// the ImEnabled question a platform input context asks the focus object
// (fcitx5 and IBus go by it alone; a line edit gives it as true whatever the
// attribute), and its WA_InputMethodEnabled, which the rest of Qt reads.
// The answer is what counts; the attribute must say the same.
bool QtWindowDriver::FocusTakesInputMethod() const {
  QObject* focus = QGuiApplication::focusObject();
  if (!focus) return false;
  QInputMethodQueryEvent query(Qt::ImEnabled);
  QCoreApplication::sendEvent(focus, &query);
  const bool takes = query.value(Qt::ImEnabled).toBool();
  const auto* widget = qobject_cast<QWidget*>(focus);
  if (widget && widget->testAttribute(Qt::WA_InputMethodEnabled) != takes) {
    ADD_FAILURE() << widget->objectName().toStdString() << " answers ImEnabled " << (takes ? "yes" : "no")
                  << ", but its WA_InputMethodEnabled says " << (takes ? "no" : "yes");
  }
  return takes;
}

void QtWindowDriver::SetClipboard(const std::string& text) {
  QApplication::clipboard()->setText(QString::fromUtf8(text));
}

std::string QtWindowDriver::ClipboardText() const { return QApplication::clipboard()->text().toStdString(); }

void QtWindowDriver::PasteOver(const char* box, const std::string& text) {
  PasteWithContextMenu(qobject_cast<QLineEdit*>(Control(box)), QString::fromUtf8(text));
}

void QtWindowDriver::AnswerNextMessageBox(const std::string& answer, MessageBoxSeen* seen,
                                          std::function<void()> whileOpen) {
  const QString button = QString::fromStdString(answer);
  auto read = std::make_shared<MessageBoxAnswerer::Seen>();
  messageBoxes_.InputToNext(
      [button, seen, read, whileOpen = std::move(whileOpen)](QMessageBox& box) {
        if (seen) *seen = Converted(*read, box);
        QPointer<QMessageBox> open(&box);
        // Test input is handled before it returns, and the box answers a
        // key or a click at once: what is open after it stays open.
        if (whileOpen) whileOpen();
        const auto closed = [&open] { return !open || !open->isVisible(); };
        if (seen) seen->closedByInput = closed();
        if (closed()) return;
        if (!ClickButtonStartingWith(*open, button))
          ADD_FAILURE() << "the box has no button \"" << button.toStdString() << "\"";
        else if (!closed())
          ADD_FAILURE() << "the box stayed open after \"" << button.toStdString() << "\" was clicked";
      },
      button, read.get());
}

void QtWindowDriver::CloseOpenMessageBox() {
  QWidget* box = QApplication::activeModalWidget();
  ASSERT_NE(box, nullptr) << "no message box is open";
  box->windowHandle()->close();
}

}  // namespace behaviour
