#include "window_fixture.hpp"

#include "context_menu_paste.hpp"

void WindowTest::SetUp() {
  window_ = std::make_unique<ShownWindow>();
  ASSERT_TRUE(window_->Ready());
}

void WindowTest::TearDown() {
  window_.reset();
  messageBoxes_.ExpectNoneWaiting();
}

QWidget* WindowTest::Window() const { return window_->Widget(); }

QWidget* WindowTest::Control(const char* name) const {
  if (std::string(name) == "Form1") return Window();
  auto* widget = Window()->findChild<QWidget*>(QString::fromLatin1(name));
  EXPECT_NE(widget, nullptr) << name;
  return widget;
}

QLineEdit* WindowTest::Edit(const char* name) const { return qobject_cast<QLineEdit*>(Control(name)); }
QCheckBox* WindowTest::CheckBox() const { return qobject_cast<QCheckBox*>(Control("CheckBox1")); }

std::string WindowTest::Text(const char* name) const {
  QWidget* widget = Control(name);
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) return edit->text().toStdString();
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text().toStdString();
  if (auto* label = qobject_cast<QLabel*>(widget)) return label->text().toStdString();
  return {};
}

std::string WindowTest::FocusName() const { return window_->FocusName(); }

void WindowTest::Key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(Window()->windowHandle(), key, modifiers);
}

void WindowTest::Type(const QString& text) {
  for (const QChar c : text) {
    const char16_t code = c.unicode();
    if (code >= 0x20 && code < 0x7F)
      QTest::keyClick(Window()->windowHandle(), static_cast<char>(code));
    else
      QTest::sendKeyEvent(QTest::Click, Window()->windowHandle(), Qt::Key_unknown, QString(c),
                          Qt::NoModifier);
  }
}

void WindowTest::Click(const char* name) {
  QWidget* widget = Control(name);
  const QPoint center = widget->mapTo(Window(), widget->rect().center());
  QTest::mouseClick(Window()->windowHandle(), Qt::LeftButton, Qt::NoModifier, center);
}

void WindowTest::DoubleClick(const char* name) {
  QWidget* widget = Control(name);
  const QPoint center = widget->mapTo(Window(), widget->rect().center());
  QTest::mouseDClick(Window()->windowHandle(), Qt::LeftButton, Qt::NoModifier, center);
}

void WindowTest::Focus(const char* name) { Control(name)->setFocus(Qt::OtherFocusReason); }

void WindowTest::PasteWithContextMenu(const char* box, const QString& text) {
  ::PasteWithContextMenu(Edit(box), text);
}

void WindowTest::ApplyCounts(const QString& successes, const QString& failures) {
  DoubleClick("Edit1");
  PasteWithContextMenu("Edit1", successes);
  PasteWithContextMenu("Edit2", failures);
  Click("Button5");
}

int WindowTest::CountFontPoints() const { return Edit("Edit1")->font().pixelSize() * 72 / 96; }
