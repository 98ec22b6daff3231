#pragma once

#include "platform/colour_rules.hpp"
#include "platform/win32/native.hpp"

namespace platform::win32 {

// Whether the system asks programs to keep to its own colours: high
// contrast is on. Off when the system cannot say.
bool HighContrastOn();

// The colours the control is painted in now, by the layer's colour rules.
PaintColours ColoursOf(const TControl& control);

// After the system's colours or settings changed: the form and its controls
// are drawn again in what they now make, the system's controls told first.
void FollowSystemColours(HWND form);

}  // namespace platform::win32
