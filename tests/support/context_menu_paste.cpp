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
  QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(*action).center());
}

}  // namespace

void PasteWithContextMenu(QLineEdit* box, const QString& text) {
  QApplication::clipboard()->setText(text);
  ChooseFromContextMenu(box, "select-all");
  ChooseFromContextMenu(box, text.isEmpty() ? "edit-delete" : "edit-paste");
}
