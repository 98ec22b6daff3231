#pragma once

class QWidget;

namespace platform::qt {

// A window draws its focus frame while Qt holds that its focus was last
// moved by keys (WA_KeyboardFocusChange). Qt 6.11 drops that as the window
// becomes active again after a message box over it, and the frame goes
// (Qt 6.4 keeps it); a classic window keeps its focus frame through the box.
// Called as the box has closed, this sets it again, once the window is
// active, if it was set before the box.
void KeepKeyboardCues(QWidget& window, bool shownBeforeTheBox);

}  // namespace platform::qt
