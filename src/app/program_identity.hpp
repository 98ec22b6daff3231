#pragma once

// What the desktop knows Vantrelo by: its name, its desktop entry (the app id
// the build sets) and its 16 x 16 picture, which is XPM and so C source.
#include "platform/application.hpp"
#include "vantrelo.xpm"

inline platform::TProgramIdentity VantreloIdentity() { return {"vantrelo", VANTRELO_APP_ID, vantrelo_icon}; }
