#include "platform/controls.hpp"

#include <algorithm>

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

#include "platform/application.hpp"
#include "platform/form.hpp"
#include "platform/qt/colors.hpp"
#include "platform/qt/edit_widget.hpp"
#include "platform/qt/fonts.hpp"

namespace platform {
namespace {

QWidget* ParentWidget(TForm* owner) { return owner ? owner->Widget() : nullptr; }

QString ToQString(const String& text) { return QString::fromStdString(text.Utf8()); }
String FromQString(const QString& text) { return String(text.toStdString()); }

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

TControl::TControl(TForm* owner, std::string name, QWidget* widget)
    : Name(std::move(name)),
      Handle(this),
      Enabled([this] { return widget_->isEnabled(); }, [this](const bool& on) { widget_->setEnabled(on); }),
      Visible([this] { return !widget_->isHidden(); }, [this](const bool& on) { widget_->setVisible(on); }),
      Color([this] { return color_; },
            [this](const TColor& color) {
              color_ = color;
              ApplyColor();
            }),
      TabOrder([this] { return tabOrder_; }, [this](const int& order) { tabOrder_ = order; }),
      AccessibleName([this] { return FromQString(widget_->accessibleName()); },
                     [this](const String& text) { widget_->setAccessibleName(ToQString(text)); }),
      Font(new TFont([this] { ApplyFont(); })),
      widget_(widget),
      font_(Font),
      color_(dynamic_cast<QLineEdit*>(widget) ? clWindow : clBtnFace) {
  widget_->setObjectName(QString::fromStdString(Name));
  if (owner) Font->Assign(*owner->Font);
}

TControl::~TControl() = default;

void TControl::SetBounds(int left, int top, int width, int height) {
  widget_->setGeometry(left, top, width, height);
}

void TControl::ApplyFont() {
  QFont font = qt::ResolveFont(*Font, qt::FontUse::Caption);
  widget_->setFont(font);
  QPalette palette = widget_->palette();
  palette.setColor(QPalette::WindowText, qt::ToQColor(Font->Color));
  widget_->setPalette(palette);
}

void TControl::ApplyColor() { qt::PaintBackground(*widget_, color_); }

// --- TEdit -----------------------------------------------------------------

TEdit::TEdit(TForm* owner, std::string name)
    : TControl(owner, std::move(name), new qt::EditWidget(*this, ParentWidget(owner))),
      Text([this] { return FromQString(static_cast<QLineEdit*>(Widget())->text()); },
           [this](const String& text) { static_cast<QLineEdit*>(Widget())->setText(ToQString(text)); }) {
  TabOrder = 0;
  ApplyFont();
}

void TEdit::SetStyle(LONG style) {
  TControl::SetStyle(style);
  const Qt::Alignment horizontal = (style & ES_RIGHT)    ? Qt::AlignRight
                                   : (style & ES_CENTER) ? Qt::AlignHCenter
                                                         : Qt::AlignLeft;
  static_cast<QLineEdit*>(Widget())->setAlignment(horizontal | Qt::AlignVCenter);
}

// An edit box is as high as its font plus its border, its top staying put.
void TEdit::ApplyFont() {
  Widget()->setFont(qt::ResolveFont(*Font, qt::FontUse::EditBox));
  constexpr int kBorderPixels = 8;
  Widget()->resize(Widget()->width(), Font->PixelHeight() + kBorderPixels);
}

// --- TButton, TLabel, TCheckBox -------------------------------------------

TButton::TButton(TForm* owner, std::string name)
    : TControl(owner, std::move(name), new ButtonWidget(ParentWidget(owner))),
      Caption([this] { return FromQString(static_cast<QPushButton*>(Widget())->text()); },
              [this](const String& text) { static_cast<QPushButton*>(Widget())->setText(ToQString(text)); }) {
  auto* button = static_cast<QPushButton*>(Widget());
  // No button is the window's default: Enter clicks only the focused one.
  button->setAutoDefault(false);
  button->setDefault(false);
  QObject::connect(button, &QPushButton::clicked, [this] {
    if (OnClick) CallHandler([this] { OnClick(this); });
  });
  TabOrder = 0;
}

char TButton::Mnemonic() const {
  const std::string text = Caption.get().Utf8();
  for (std::size_t at = 0; at + 1 < text.size(); ++at) {
    if (text[at] != '&') continue;
    const char next = text[at + 1];
    if (next == '&') {
      ++at;  // "&&" is a literal ampersand
      continue;
    }
    if (next >= 'a' && next <= 'z') return static_cast<char>(next - 'a' + 'A');
    if ((next >= 'A' && next <= 'Z') || (next >= '0' && next <= '9')) return next;
    return '\0';
  }
  return '\0';
}

TLabel::TLabel(TForm* owner, std::string name)
    : TControl(owner, std::move(name), new LabelWidget(ParentWidget(owner))),
      Caption([this] { return FromQString(static_cast<QLabel*>(Widget())->text()); },
              [this](const String& text) { static_cast<QLabel*>(Widget())->setText(ToQString(text)); }) {
  static_cast<QLabel*>(Widget())->setTextFormat(Qt::PlainText);
}

TCheckBox::TCheckBox(TForm* owner, std::string name)
    : TControl(owner, std::move(name), new QCheckBox(ParentWidget(owner))),
      Caption([this] { return FromQString(static_cast<QCheckBox*>(Widget())->text()); },
              [this](const String& text) { static_cast<QCheckBox*>(Widget())->setText(ToQString(text)); }),
      Checked([this] { return static_cast<QCheckBox*>(Widget())->isChecked(); },
              [this](const bool& on) { static_cast<QCheckBox*>(Widget())->setChecked(on); }) {
  QObject::connect(static_cast<QCheckBox*>(Widget()), &QCheckBox::toggled, [this] {
    if (OnClick) CallHandler([this] { OnClick(this); });
  });
  TabOrder = 0;
}

}  // namespace platform
