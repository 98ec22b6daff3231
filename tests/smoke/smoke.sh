#!/bin/sh
# Starts the real program on a virtual X screen with a window manager,
# checks its window, ticks "always on top", puts the reset question to Escape,
# Alt+F4 and N, closes the window through the window manager and expects
# exit code 0.
set -eu
program=$1
unset QT_QPA_PLATFORM
# The screen is kept in a file too, so that two moments can be compared.
screens=$(mktemp -d)
trap 'rm -rf "$screens"' EXIT

xvfb-run -a -s "-screen 0 1024x768x24 -fbdir $screens" sh -eu -c '
program=$1
screens=$2
fail() { echo "smoke: $*" >&2; exit 1; }

openbox >/dev/null 2>&1 &
wm=$!
trap "kill $wm 2>/dev/null || true" EXIT
sleep 1

"$program" extra arguments --are ignored &
app=$!

window=$(timeout 20 xdotool search --sync --onlyvisible --name "^Vantrelo\$" | head -n 1) ||
  fail "no window named Vantrelo"

size=$(xwininfo -id "$window" | awk "/Width:/ {w=\$2} /Height:/ {h=\$2} END {print w \"x\" h}")
[ "$size" = "229x195" ] || fail "client area is $size, not 229x195"

hints=$(xprop -id "$window" WM_NORMAL_HINTS)
echo "$hints" | grep -q "program specified minimum size: 229 by 195" || fail "no fixed minimum: $hints"
echo "$hints" | grep -q "program specified maximum size: 229 by 195" || fail "no fixed maximum: $hints"

actions=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS)
echo "$actions" | grep -q _NET_WM_ACTION_MINIMIZE || fail "cannot be minimised: $actions"
echo "$actions" | grep -q _NET_WM_ACTION_CLOSE || fail "cannot be closed: $actions"
if echo "$actions" | grep -q _NET_WM_ACTION_MAXIMIZE; then fail "can be maximised: $actions"; fi

xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
before=$(xwininfo -id "$window" | awk "/Absolute upper-left X:/ {x=\$4} /Absolute upper-left Y:/ {y=\$4} END {print x \",\" y}")
xdotool mousemove --window "$window" 122 11 click 1
sleep 1
xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE || fail "ticking the box did not keep the window on top"
after=$(xwininfo -id "$window" | awk "/Absolute upper-left X:/ {x=\$4} /Absolute upper-left Y:/ {y=\$4} END {print x \",\" y}")
[ "$before" = "$after" ] || fail "the window moved from $before to $after"
xwininfo -id "$window" | grep -q "IsViewable" || fail "the window is no longer shown"

xdotool mousemove --window "$window" 122 11 click 1
sleep 1
if xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE; then fail "unticking left the window on top"; fi

# The reset question under the window manager: Escape and a close request
# (Alt+F4) leave it open; N answers No, which leaves the window as it was.
# All by keyboard, the pointer away from the window, so that nothing but the
# answer can change the screen. The check box has the focus since its clicks:
# a success is recorded, then Shift+Tab twice reaches Reset.
xdotool mousemove 1010 750
xdotool windowactivate --sync "$window" key alt+s shift+Tab shift+Tab
sleep 0.5
cp "$screens/Xvfb_screen0" "$screens/before"
ask() {
  xdotool key space
  box=
  for attempt in $(seq 50); do
    box=$(xdotool search --onlyvisible --name "^Vantrelo\$" | grep -vx "$window" | head -n 1) || true
    [ -n "$box" ] && break
    sleep 0.2
  done
  [ -n "$box" ] || fail "Reset asked no question"
}
still_asking() {
  sleep 1
  xwininfo -id "$box" 2>/dev/null | grep -q IsViewable || fail "$1 closed the question"
}
answered() {
  for attempt in $(seq 50); do
    xwininfo -id "$box" 2>/dev/null | grep -q IsViewable || { sleep 0.5; return 0; }
    sleep 0.2
  done
  fail "$1 did not answer the question"
}
ask
xdotool windowactivate --sync "$box" key Escape
still_asking Escape
xdotool windowactivate --sync "$box" key --clearmodifiers alt+F4
still_asking Alt+F4
kill -0 $app || fail "the program ended under the question"
xdotool windowactivate --sync "$box" key n
answered N
cmp -s "$screens/before" "$screens/Xvfb_screen0" || fail "the window changed after answering No"
# Yes does change it: the comparison sees a reset.
ask
xdotool windowactivate --sync "$box" key y
answered Y
if cmp -s "$screens/before" "$screens/Xvfb_screen0"; then fail "the window looks the same after Yes"; fi

# Close in the editing mode: no prompt, exit code 0.
xdotool mousemove --window "$window" 57 38 click --repeat 2 --delay 80 1
sleep 0.5
xdotool windowactivate --sync "$window" key --clearmodifiers alt+F4
status=0
timeout 20 sh -c "while kill -0 $app 2>/dev/null; do sleep 0.2; done" || fail "the program did not exit after closing"
wait "$app" || status=$?
[ "$status" -eq 0 ] || fail "exit code $status"
echo "smoke: window shown, kept on top and back, question answered only by Yes or No, closed while editing with exit code 0"
' smoke "$program" "$screens"
