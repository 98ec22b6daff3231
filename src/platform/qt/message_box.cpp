#include "platform/qt/message_box.hpp"

#include <QMessageBox>
#include <QPushButton>

namespace platform::qt {
namespace {

constexpr UINT kButtonMask = 0x0F;
constexpr UINT kIconMask = 0xF0;

QMessageBox::Icon IconOf(UINT flags) {
  switch (flags & kIconMask) {
    case MB_ICONSTOP:
      return QMessageBox::Critical;
    case MB_ICONQUESTION:
      return QMessageBox::Question;
    case 0x30:
      return QMessageBox::Warning;
    case 0x40:
      return QMessageBox::Information;
    default:
      return QMessageBox::NoIcon;
  }
}

}  // namespace

int ShowMessageBox(QWidget* owner, const QString& text, const QString& caption, UINT flags) {
  QMessageBox box(owner);
  box.setObjectName(QStringLiteral("MessageBox"));
  box.setWindowModality(Qt::ApplicationModal);
  box.setWindowTitle(caption);
  box.setText(text);
  box.setIcon(IconOf(flags));

  if ((flags & kButtonMask) == MB_YESNO) {
    QPushButton* yes = box.addButton(QMessageBox::Yes);
    QPushButton* no = box.addButton(QMessageBox::No);
    yes->setText(QStringLiteral("はい(&Y)"));
    no->setText(QStringLiteral("いいえ(&N)"));
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes ? IDYES : IDNO;
  }
  box.addButton(QMessageBox::Ok)->setText(QStringLiteral("OK"));
  box.exec();
  return IDOK;
}

}  // namespace platform::qt
