#pragma once

#include "platform/types.hpp"

// Which colours a control is painted in, the same over every toolkit. The
// window gives a control a background and its font a colour; either may be
// one of the desktop's own (clWindow, clWindowText, clBtnFace), which the
// user's theme decides, or a fixed colour the window chose. A fixed
// background under the theme's text colour reads only where the theme
// happens to be light, so text over a fixed background is drawn in black or
// white, whichever reads on it; and where the system asks programs to keep
// to its own colours (Windows' high contrast), every control does. A
// disabled edit box may still say something the user must read (a count
// box shows "Error" so), so its text, in the theme's colour for disabled
// text, is darkened or lightened as far as it takes to read on the box.
// The backends give the facts and paint the answer.
namespace platform {

// Whether a colour is one of the desktop's own, resolved when painted.
constexpr bool IsDesktopColour(TColor colour) { return colour < 0; }

// The desktop colour a control stands on when it chooses none: the window
// colour under an edit box's text, the face colour under the rest.
constexpr TColor DesktopBackgroundFor(bool editBox) { return editBox ? clWindow : clBtnFace; }

// The WCAG 2 contrast ratio of two fixed colours: 1 (the same) to 21 (black
// and white). Text reads at 4.5 or more.
double ContrastRatio(TColor a, TColor b);
inline constexpr double kReadableContrast = 4.5;

inline constexpr TColor kBlack = 0x000000;

// What a control was given, and what the system says.
struct ColourFacts {
  TColor background = clWindow;
  TColor text = clWindowText;
  // The desktop colour the control stands on when it chooses none: clWindow
  // for an edit box, clBtnFace for the window and its other controls.
  TColor desktopBackground = clWindow;
  // The system asks for its own colours only (high contrast).
  bool systemColoursOnly = false;
};

struct PaintColours {
  TColor background;
  TColor text;
  bool operator==(const PaintColours&) const = default;
};

// The colours to paint the control in: desktop colours stay the backend's
// to resolve. Under the system's colours only, a fixed background gives way
// to the desktop background and a fixed text colour to clWindowText. Else a
// fixed background keeps its colour and text in a desktop colour turns black
// or white, whichever contrasts more with it; text the window fixed itself
// stays as it is.
PaintColours ColoursToPaint(const ColourFacts& facts);

// The colour a disabled edit box's text is drawn in over the box's
// background, both fixed colours (as the backend resolved them): the
// theme's disabled-text colour where it reads on the background; else that
// colour mixed with black or white, whichever reads on the background, in
// the least share that makes it read, so that it still looks disabled.
TColor ReadableDisabledText(TColor disabledText, TColor background);

}  // namespace platform
