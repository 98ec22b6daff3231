#pragma once

// The program's window as a person meets it, whichever backend draws it: a
// fresh Form1, shown and active, that takes real key presses, typing, clicks
// and pastes, and is read back from what its controls show. The behaviour
// tests are written once against this, and each backend's suite runs them
// over its own driver (qt/ and win32/ beside this file).
//
// Controls are named as the window names them; "Form1" is the window itself.
// Texts are UTF-8. Every message box the window shows must be expected by
// AnswerNextMessageBox.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/edit_box_rules.hpp"
#include "platform/edit_commands.hpp"
#include "platform/types.hpp"

namespace behaviour {

using platform::TColor;
using platform::TShiftState;
using platform::WORD;

// Virtual-key codes of keys the layer has no name for.
inline constexpr WORD kEndKey = 0x23;
inline constexpr WORD kHomeKey = 0x24;
inline constexpr WORD kInsertKey = 0x2D;
inline constexpr WORD kF4Key = 0x73;
// The keypad's Enter, which reaches a program as VK_RETURN (0x0D) from the
// keypad: a code of the tests' own.
inline constexpr WORD kKeypadEnterKey = 0x10D;

// A control's place in the window's client area, in pixels at 96 per inch.
struct Bounds {
  int left, top, width, height;
  bool operator==(const Bounds&) const = default;
};

enum class BoxIcon { kNone, kQuestion, kStop, kOther };

// The desktop's colours as a person may set them. kDefault is the desktop a
// driver starts on; each driver says what its dark and high-contrast themes
// are in its own system's terms.
enum class Theme { kDefault, kDark, kHighContrast };

// What the screen shows of a control, row by row, each pixel a fixed
// blue-green-red colour.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<TColor> pixels;
  TColor At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
  bool operator==(const Picture&) const = default;
};

// A colour a picture shows, and on how many of its pixels.
struct ColourCount {
  TColor colour = 0;
  int pixels = 0;
};

// The frame an edit box draws around its text.
inline constexpr int kBoxFrame = 4;

// The colours a box's inside shows, its frame left out: the most shown
// first, and of colours shown as often, the lower value first.
inline std::vector<ColourCount> ColoursInside(const Picture& box) {
  std::map<TColor, int> counts;
  for (int y = kBoxFrame; y < box.height - kBoxFrame; ++y)
    for (int x = kBoxFrame; x < box.width - kBoxFrame; ++x) ++counts[box.At(x, y)];
  std::vector<ColourCount> ranked;
  for (const auto& [colour, pixels] : counts) ranked.push_back({colour, pixels});
  std::stable_sort(ranked.begin(), ranked.end(),
                   [](const ColourCount& a, const ColourCount& b) { return a.pixels > b.pixels; });
  return ranked;
}

// The colour most of a box's inside shows; -1, no colour, for a box with no
// inside.
inline TColor MostOf(const Picture& box) {
  const std::vector<ColourCount> ranked = ColoursInside(box);
  return ranked.empty() ? -1 : ranked.front().colour;
}

// What a message box showed when it opened.
struct MessageBoxSeen {
  bool shown = false;
  std::string caption;
  std::string text;
  std::vector<std::string> buttonsLeftToRight;  // captions, mnemonic markers kept
  BoxIcon icon = BoxIcon::kNone;
  std::string defaultButton;   // the button Enter presses as the box opens
  bool closedByInput = false;  // the input given while it was open answered it
};

class WindowDriver {
 public:
  virtual ~WindowDriver() = default;

  // Whether the window was shown and became the active one.
  virtual bool Ready() const = 0;
  // Where the backend's edit boxes decide for themselves, and differ.
  virtual model::EditBoxRules BoxRules() const = 0;

  // What a control shows: an edit box's text or a caption ("Form1": the
  // window's title), whether it is enabled and shown, its font's character
  // height in points (at the screen's density), its weight, and the colour
  // an edit box's background is painted in.
  virtual std::string Text(const char* name) const = 0;
  virtual bool Enabled(const char* name) const = 0;
  virtual bool Shown(const char* name) const = 0;
  virtual int FontPoints(const char* name) const = 0;
  virtual bool Bold(const char* name) const = 0;
  virtual TColor Colour(const char* name) const = 0;
  virtual int Height(const char* name) const = 0;
  virtual Bounds Place(const char* name) const = 0;
  // The edit colour the desktop gives boxes that do not choose their own.
  virtual TColor DesktopEditColour() const = 0;
  // The colour the desktop draws a disabled box's text in.
  virtual TColor DisabledTextColour() const = 0;
  virtual bool Checked() const = 0;  // the check box
  virtual bool OnTop() const = 0;    // the window stays above others
  // Whether the window is the active one, once a box that was over it has gone.
  virtual bool Active() const = 0;
  // The focused control's name, "Form1" when the focus rests on the window.
  virtual std::string FocusName() const = 0;
  // Whether the user's input method may compose in the focused control, as
  // the input method finds out when the focus comes.
  virtual bool FocusTakesInputMethod() const = 0;
  // The control's pixels on the screen, once everything pending is drawn
  // ("Form1": the window's client area).
  virtual Picture Grab(const char* name) const = 0;

  // Sets the desktop's colours while the window is open, as a person
  // switching themes does; the driver puts the desktop back when it ends.
  virtual void UseTheme(Theme theme) = 0;

  // Input through the keyboard and the mouse, as a person gives it. A key
  // goes to whatever is active: the window, or a message box over it.
  virtual void Key(WORD key, TShiftState modifiers = {}) = 0;
  virtual void Type(const std::string& text) = 0;
  // The keyboard's own key for an editing command, as some keyboards have
  // them beside the letters, in the form the system reports it.
  virtual void CommandKey(platform::EditCommand command) = 0;
  // Text an input method commits to the focused control.
  virtual void CommitFromInputMethod(const std::string& text) = 0;
  virtual void Click(const char* name) = 0;
  virtual void DoubleClick(const char* name) = 0;
  // Gives a control the focus: an edit box by a click, another control by
  // Tab from wherever the focus is; "Form1" directly, as no input can.
  virtual void Focus(const char* name) = 0;

  virtual void SetClipboard(const std::string& text) = 0;
  virtual std::string ClipboardText() const = 0;
  // Puts `text` on the clipboard and pastes it over the whole box as its
  // context menu does: select all, then paste (or delete, for no text).
  virtual void PasteOver(const char* box, const std::string& text) = 0;

  // Answers the next message box by a click on the button whose caption
  // starts with `answer`, after noting what it showed in `seen`. `whileOpen`,
  // when given, runs first with the box open; if its input closes the box,
  // `seen->closedByInput` says so. A box that never shows fails the test.
  virtual void AnswerNextMessageBox(const std::string& answer, MessageBoxSeen* seen = nullptr,
                                    std::function<void()> whileOpen = {}) = 0;
  // Asks the open message box to close, as its title bar's close box does.
  virtual void CloseOpenMessageBox() = 0;
};

// The window of the backend this test program is built for, opened on a
// desktop in the theme.
std::unique_ptr<WindowDriver> OpenWindow(Theme theme = Theme::kDefault);

}  // namespace behaviour
