#pragma once

namespace platform::qt {

// Puts the layer's own accessible interfaces in front of Qt's: the edit
// boxes' text (edit_accessible.hpp), the window as a frame, and the object
// that announcements appear on. Called once the application object exists,
// since Qt asks the factories installed last first.
void InstallAccessibleInterfaces();

}  // namespace platform::qt
