#pragma once

// What the application object asks of the system, kept apart from
// application.cpp so that file can do without the system's headers.
namespace platform::win32 {

// Registers the themed controls of Common Controls 6 (which the program's
// manifest asks for); before the first window.
void SetUpControls();

// Dispatches the thread's messages until the program is told to quit.
void RunMessageLoop();

}  // namespace platform::win32
