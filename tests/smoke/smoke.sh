#!/bin/sh
# Starts the real program on a virtual X screen with a window manager,
# checks its window, ticks "always on top", puts the reset question to Escape,
# Alt+F4 and N, closes the window through the window manager and expects
# exit code 0.
set -eu
program=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
unset QT_QPA_PLATFORM
# The screen is kept in a file too, so that two moments can be compared.
screens=$(mktemp -d)
trap 'rm -rf "$screens"' EXIT

"$root/scripts/virtual-desktop" --screen-dir "$screens" -- sh -eu -c '
program=$1
screens=$2
fail() { echo "smoke: $*" >&2; exit 1; }
# within and throughout; the window shown, managed and active
. "$3/polling.sh"
. "$3/x11_window.sh"
above() { xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE; }
not_above() { ! above; }
# The screen as a file: a copy to compare with later, and whether it now
# shows what a copy showed.
snapshot() { cp "$screens/Xvfb_screen0" "$screens/$1"; }
screen_is() { cmp -s "$screens/$1" "$screens/Xvfb_screen0"; }
screen_is_not() { ! screen_is "$1"; }
# Unchanged over a fifth of a second: whatever was drawing has drawn.
settled() {
  snapshot settling
  sleep 0.2
  screen_is settling
}
settled_and_not() { settled && screen_is_not "$1"; }
viewable() { xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }
gone() { ! viewable "$1"; }

"$program" extra arguments --are ignored &
app=$!

shown_managed_active

size=$(xwininfo -id "$window" | awk "/Width:/ {w=\$2} /Height:/ {h=\$2} END {print w \"x\" h}")
[ "$size" = "229x195" ] || fail "client area is $size, not 229x195"

hints=$(xprop -id "$window" WM_NORMAL_HINTS)
echo "$hints" | grep -q "program specified minimum size: 229 by 195" || fail "no fixed minimum: $hints"
echo "$hints" | grep -q "program specified maximum size: 229 by 195" || fail "no fixed maximum: $hints"

actions=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS)
echo "$actions" | grep -q _NET_WM_ACTION_MINIMIZE || fail "cannot be minimised: $actions"
echo "$actions" | grep -q _NET_WM_ACTION_CLOSE || fail "cannot be closed: $actions"
if echo "$actions" | grep -q _NET_WM_ACTION_MAXIMIZE; then fail "can be maximised: $actions"; fi

before=$(xwininfo -id "$window" | awk "/Absolute upper-left X:/ {x=\$4} /Absolute upper-left Y:/ {y=\$4} END {print x \",\" y}")
xdotool mousemove --window "$window" 122 11 click 1
within "ticking the box did not keep the window on top" above
after=$(xwininfo -id "$window" | awk "/Absolute upper-left X:/ {x=\$4} /Absolute upper-left Y:/ {y=\$4} END {print x \",\" y}")
[ "$before" = "$after" ] || fail "the window moved from $before to $after"
viewable "$window" || fail "the window is no longer shown"

xdotool mousemove --window "$window" 122 11 click 1
within "unticking left the window on top" not_above

# The reset question under the window manager: Escape and a close request
# (Alt+F4) leave it open; N answers No, which leaves the window as it was.
# All by keyboard, the pointer away from the window, so that nothing but the
# answer can change the screen. The check box has the focus since its clicks:
# a success is recorded, then Shift+Tab twice reaches Reset.
xdotool mousemove 1010 750
within "the window did not settle" settled
snapshot unrecorded
xdotool windowactivate --sync "$window" key alt+s
within "Alt+S recorded nothing" settled_and_not unrecorded
# One key at a time, each seen to move the focus before the next: a
# snapshot taken while the second was still being drawn would never match.
snapshot recorded
xdotool key shift+Tab
within "Shift+Tab did not move the focus" settled_and_not recorded
snapshot moved
xdotool key shift+Tab
within "Shift+Tab did not move the focus to Reset" settled_and_not moved
snapshot before
question() {
  box=$(vantrelo_windows | grep -vx "$window" | head -n 1) || true
  [ -n "$box" ]
}
ask() {
  xdotool key space
  within "Reset asked no question" question
}
ask
xdotool windowactivate --sync "$box" key Escape
throughout "Escape closed the question" viewable "$box"
xdotool windowactivate --sync "$box" key --clearmodifiers alt+F4
throughout "Alt+F4 closed the question" viewable "$box"
kill -0 $app || fail "the program ended under the question"
xdotool windowactivate --sync "$box" key n
within "N did not answer the question" gone "$box"
within "the window changed after answering No" screen_is before
# Yes does change it: the comparison sees a reset.
ask
xdotool windowactivate --sync "$box" key y
within "Y did not answer the question" gone "$box"
# Back to the window as before the question, its frame drawn active again.
within "the window was not made active again after Yes" window_active
within "the window looks the same after Yes" settled_and_not before

# Close in the editing mode: no prompt, exit code 0.
# The focus is on Reset since the question: Tab moves it to Edit values,
# whose Space must change the screen beyond that. (By keyboard, since a
# caret blinking in a box would change the screen by itself.)
snapshot reset
xdotool windowactivate --sync "$window" key Tab
within "Tab did not move the focus" settled_and_not reset
snapshot counting
xdotool key space
within "Space on Edit values did not start editing" settled_and_not counting
xdotool windowactivate --sync "$window" key --clearmodifiers alt+F4
status=0
ended() { ! kill -0 "$app" 2>/dev/null; }
within "the program did not exit after closing" ended
wait "$app" || status=$?
[ "$status" -eq 0 ] || fail "exit code $status"
echo "smoke: window shown, kept on top and back, question answered only by Yes or No, closed while editing with exit code 0"
' smoke "$program" "$screens" "$root/tests/support"
