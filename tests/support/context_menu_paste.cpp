#include "context_menu_paste.hpp"

#include <algorithm>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// As a hand does it: the pointer on the box, the right button, the pointer
// on the item until the menu marks it, the left button. From Qt 6.8 on a
// menu closes without choosing when it is pressed where the pointer has not
// moved since the menu opened (the click that opened it), so the pointer
// goes to the box and to the item before each click. A greyed item is not
// clicked: Escape leaves the menu instead.
void ChooseFromContextMenu(QLineEdit* box, const char* actionName) {
  const QPoint at = box->rect().center();
  QTest::mouseMove(box, at);
  QContextMenuEvent request(QContextMenuEvent::Mouse, at, box->mapToGlobal(at));
  QApplication::sendEvent(box, &request);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr) << "no context menu";
  ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
  const QList<QAction*> actions = menu->actions();
  const auto found = std::find_if(actions.begin(), actions.end(), [actionName](const QAction* a) {
    return a->objectName() == QLatin1String(actionName);
  });
  ASSERT_NE(found, actions.end()) << actionName;
  QAction* const action = *found;
  const QPointer<QMenu> open(menu);
  if (!action->isEnabled()) {
    QTest::keyClick(menu, Qt::Key_Escape);
  } else {
    const QPoint item = menu->actionGeometry(action).center();
    QTest::mouseMove(menu, item);
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->activeAction() == action; }))
        << "the menu did not mark " << actionName << " under the pointer";
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, item);
  }
  ASSERT_TRUE(QTest::qWaitFor([&] { return !open || !open->isVisible(); })) << "the menu stayed open";
}

}  // namespace

void PasteWithContextMenu(QLineEdit* box, const QString& text) {
  QApplication::clipboard()->setText(text);
  ChooseFromContextMenu(box, "select-all");
  ChooseFromContextMenu(box, text.isEmpty() ? "edit-delete" : "edit-paste");
}
