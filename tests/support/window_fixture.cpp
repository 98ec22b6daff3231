/*
 * Enters both counts by double-clicking Edit1, pasting over each box and clicking Button5.
 */
#include "window_fixture.hpp"

void WindowTest::ApplyCounts(const QString& successes, const QString& failures) {
  DoubleClick("Edit1");
  PasteWithContextMenu("Edit1", successes);
  PasteWithContextMenu("Edit2", failures);
  Click("Button5");
}
