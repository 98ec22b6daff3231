#pragma once

namespace platform::qt {

// Puts the layer's own accessible interfaces in front of Qt's: the edit
// boxes' text (edit_accessible.hpp), the window as a frame, the object
// that announcements appear on, and a message box's text (message_box.hpp).
// Called once the application object exists, since Qt asks the factories
// installed last first.
void InstallAccessibleInterfaces();

}  // namespace platform::qt
