#include "platform/controls.hpp"

#include <algorithm>

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

#include "platform/application.hpp"
#include "platform/colour_rules.hpp"
#include "platform/form.hpp"
#include "platform/qt/colors.hpp"
#include "platform/qt/edit_widget.hpp"
#include "platform/qt/fonts.hpp"
#include "platform/qt/qstring.hpp"
#include "platform/qt/widget_of.hpp"

namespace platform {

using qt::FromQString;
using qt::ToQString;
using qt::Widget;

namespace {

QWidget* ParentWidget(TForm* owner) { return owner ? Widget(owner) : nullptr; }

// A button that clicks at once on its mnemonic, whichever way Qt delivers it.
class ButtonWidget : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  bool event(QEvent* event) override {
    if (event->type() == QEvent::Shortcut) {
      click();
      return true;
    }
    return QPushButton::event(event);
  }
};

// A label that grows to fit its text whenever it is shown or its text or
// font changes while shown. Measuring only when shown keeps start-up from
// loading every font the label passes through while it is being defined.
class LabelWidget : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void showEvent(QShowEvent* event) override {
    FitToText();
    QLabel::showEvent(event);
  }
  void changeEvent(QEvent* event) override {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange && isVisible()) FitToText();
  }

 private:
  void FitToText() {
    const QSize needed = sizeHint();
    resize(std::max(needed.width(), width()), std::max(needed.height(), height()));
  }
};

}  // namespace

// --- TControl --------------------------------------------------------------

TControl::TControl(TForm* owner, std::string name, void* native)
    : Name(std::move(name)),
      Handle(this),
      Enabled([this] { return Widget(this)->isEnabled(); },
              [this](const bool& on) { Widget(this)->setEnabled(on); }),
      Visible([this] { return !Widget(this)->isHidden(); },
              [this](const bool& on) { Widget(this)->setVisible(on); }),
      Color([this] { return color_; },
            [this](const TColor& color) {
              color_ = color;
              ApplyColor();
            }),
      TabOrder([this] { return tabOrder_; }, [this](const int& order) { tabOrder_ = order; }),
      AccessibleName([this] { return FromQString(Widget(this)->accessibleName()); },
                     [this](const String& text) { Widget(this)->setAccessibleName(ToQString(text)); }),
      Font(new TFont([this] { ApplyFont(); })),
      native_(native),
      font_(Font),
      color_(DesktopBackgroundFor(dynamic_cast<QLineEdit*>(static_cast<QWidget*>(native)) != nullptr)) {
  Widget(this)->setObjectName(QString::fromStdString(Name));
  if (owner) Font->Assign(*owner->Font);
}

TControl::~TControl() = default;

void TControl::SetBounds(int left, int top, int width, int height) {
  Widget(this)->setGeometry(left, top, width, height);
}

void TControl::ApplyFont() {
  QFont font = qt::ResolveFont(*Font, FontUse::Caption);
  Widget(this)->setFont(font);
  ApplyColor();
}

// Qt 6.4 tells a program of no high-contrast setting: the window keeps its
// own colours, in text that reads on them.
void TControl::ApplyColor() {
  const PaintColours colours = ColoursToPaint({.background = color_,
                                               .text = Font->Color,
                                               .desktopBackground = qt::DesktopBackgroundOf(*Widget(this)),
                                               .systemColoursOnly = false});
  qt::PaintColours(*Widget(this), colours.background, colours.text);
}

// --- TEdit -----------------------------------------------------------------

TEdit::TEdit(TForm* owner, std::string name)
    : TControl(owner, std::move(name), static_cast<QWidget*>(new qt::EditWidget(*this, ParentWidget(owner)))),
      Text([this] { return FromQString(static_cast<QLineEdit*>(Widget(this))->text()); },
           [this](const String& text) { static_cast<QLineEdit*>(Widget(this))->setText(ToQString(text)); }),
      ImeMode(
          [this] {
            return static_cast<qt::EditWidget*>(Widget(this))->TakesInputMethod() ? imDontCare : imDisable;
          },
          [this](const TImeMode& mode) {
            static_cast<qt::EditWidget*>(Widget(this))->SetTakesInputMethod(mode != imDisable);
          }) {
  TabOrder = 0;
  // TControl's constructor could only reach its own ApplyFont (no virtual
  // calls from a base constructor): an edit box has its own face and height.
  ApplyFont();
}

void TEdit::SetStyle(LONG style) {
  TControl::SetStyle(style);
  const Qt::Alignment horizontal = (style & ES_RIGHT) ? Qt::AlignRight : Qt::AlignLeft;
  static_cast<QLineEdit*>(Widget(this))->setAlignment(horizontal | Qt::AlignVCenter);
}

// An edit box's height follows its font, its top staying put (resize keeps it).
void TEdit::ApplyFont() {
  Widget(this)->setFont(qt::ResolveFont(*Font, FontUse::EditBox));
  Widget(this)->resize(Widget(this)->width(), EditBoxHeight(Font->PixelHeight()));
  ApplyColor();
}

// --- TButton, TLabel, TCheckBox -------------------------------------------

TButton::TButton(TForm* owner, std::string name)
    : TControl(owner, std::move(name), static_cast<QWidget*>(new ButtonWidget(ParentWidget(owner)))),
      Caption(
          [this] { return FromQString(static_cast<QPushButton*>(Widget(this))->text()); },
          [this](const String& text) { static_cast<QPushButton*>(Widget(this))->setText(ToQString(text)); }) {
  auto* button = static_cast<QPushButton*>(Widget(this));
  // No button is the window's default: Enter clicks only the focused one.
  button->setAutoDefault(false);
  button->setDefault(false);
  QObject::connect(button, &QPushButton::clicked, [this] {
    if (OnClick) CallHandler([this] { OnClick(this); });
  });
  TabOrder = 0;
}

TLabel::TLabel(TForm* owner, std::string name)
    : TControl(owner, std::move(name), static_cast<QWidget*>(new LabelWidget(ParentWidget(owner)))),
      Caption([this] { return FromQString(static_cast<QLabel*>(Widget(this))->text()); },
              [this](const String& text) { static_cast<QLabel*>(Widget(this))->setText(ToQString(text)); }) {
  static_cast<QLabel*>(Widget(this))->setTextFormat(Qt::PlainText);
}

TCheckBox::TCheckBox(TForm* owner, std::string name)
    : TControl(owner, std::move(name), static_cast<QWidget*>(new QCheckBox(ParentWidget(owner)))),
      Caption(
          [this] { return FromQString(static_cast<QCheckBox*>(Widget(this))->text()); },
          [this](const String& text) { static_cast<QCheckBox*>(Widget(this))->setText(ToQString(text)); }),
      Checked([this] { return static_cast<QCheckBox*>(Widget(this))->isChecked(); },
              [this](const bool& on) { static_cast<QCheckBox*>(Widget(this))->setChecked(on); }) {
  QObject::connect(static_cast<QCheckBox*>(Widget(this)), &QCheckBox::toggled, [this] {
    if (OnClick) CallHandler([this] { OnClick(this); });
  });
  TabOrder = 0;
}

}  // namespace platform
