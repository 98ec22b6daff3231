#include "context_menu_paste.hpp"

#include <algorithm>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

namespace {

void ChooseFromContextMenu(QLineEdit* box, const char* actionName) {
  const QPoint at = box->rect().center();
  QContextMenuEvent request(QContextMenuEvent::Mouse, at, box->mapToGlobal(at));
  QApplication::sendEvent(box, &request);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr) << "no context menu";
  ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
  const QList<QAction*> actions = menu->actions();
  const auto action = std::find_if(actions.begin(), actions.end(), [actionName](const QAction* a) {
    return a->objectName() == QLatin1String(actionName);
  });
  ASSERT_NE(action, actions.end()) << actionName;
  // The pointer goes to the item before it clicks, as a hand does: from
  // Qt 6.8 on, a menu closes without choosing when pressed where the pointer
  // has not moved since the menu opened (the click that opened it).
  const QPoint item = menu->actionGeometry(*action).center();
  QTest::mouseMove(menu, item);
  QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, item);
}

}  // namespace

void PasteWithContextMenu(QLineEdit* box, const QString& text) {
  QApplication::clipboard()->setText(text);
  ChooseFromContextMenu(box, "select-all");
  ChooseFromContextMenu(box, text.isEmpty() ? "edit-delete" : "edit-paste");
}
