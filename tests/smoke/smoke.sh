#!/bin/sh
# Starts the real program on a virtual X screen with a window manager,
# checks its window, ticks "always on top", closes it through the window
# manager and expects exit code 0.
set -eu
program=$1
unset QT_QPA_PLATFORM

exec xvfb-run -a -s "-screen 0 1024x768x24" sh -eu -c '
program=$1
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

# Close in the editing mode: no prompt, exit code 0.
xdotool mousemove --window "$window" 57 38 click --repeat 2 --delay 80 1
sleep 0.5
xdotool windowactivate --sync "$window" key --clearmodifiers alt+F4
status=0
timeout 20 sh -c "while kill -0 $app 2>/dev/null; do sleep 0.2; done" || fail "the program did not exit after closing"
wait "$app" || status=$?
[ "$status" -eq 0 ] || fail "exit code $status"
echo "smoke: window shown, kept on top and back, closed while editing with exit code 0"
' smoke "$program"
