#pragma once

#include <functional>
#include <vector>

#include "platform/string.hpp"

namespace platform {

class TForm;
class TControl;

// What a screen-reader user is told of a window's values: each edit box by
// its accessible name and text, each label by its caption and whether it
// shows, in reading order (top to bottom, then left to right).
struct TShownItem {
  String name;
  String text;  // an edit box's text; a label's is empty
  bool isLabel = false;
  bool shown = false;
  friend bool operator==(const TShownItem&, const TShownItem&) = default;
};
using TShownWindow = std::vector<TShownItem>;

TShownWindow ShownWindow(const TForm& form);

// What a run of the window's handlers changed, in the window's own words.
// Nothing when the run changed nothing (typing is the screen reader's own
// to echo). Otherwise each box whose text differs from before the run, or
// from what was last announced (so that a typed value is told when a
// handler takes it up), as "成功数 3"; a label that appeared by its
// caption, one that went away by its caption and "終了"; joined with "、".
String ChangesToAnnounce(const TShownWindow& lastAnnounced, const TShownWindow& before,
                         const TShownWindow& after);

// Runs a handler and then tells a screen reader, once, what it changed in
// the main window. Runs nested in another announce nothing: the outermost
// tells everything.
void AnnounceChangesOf(const std::function<void()>& run) noexcept;

// The window is going: what was announced of it is forgotten.
void ForgetAnnounced(const TForm& form) noexcept;

// The backend's part. Where a control's top-left corner lies in its window.
struct TPlace {
  int top = 0;
  int left = 0;
};
TPlace PlaceOf(const TControl& control);
// Says the text politely (without cutting off other speech) to a screen
// reader, through the window; nothing a sighted user sees changes.
void Announce(TForm& form, const String& text);

}  // namespace platform
