#pragma once

#include "platform/win32/native.hpp"

namespace platform::win32 {

// The system's windows of a form are made together once its constructor has
// defined them (TForm::CompleteCreation), or before, should a window of it
// be asked for (WindowOf); each with the settings its control has by then
// (bindings.hpp).

// Makes the form's window and those of its controls not made yet.
void MakeWindows(TForm& form);
// Makes a control's window on its form's window: on top of the controls
// made before it, or beneath them (the form's own making goes from the last
// control to the first).
void MakeControlWindow(TControl& control, bool onTop);
// A control made on a form whose windows are made gets its window at once.
void MakeIfFormMade(TControl& control);

}  // namespace platform::win32
