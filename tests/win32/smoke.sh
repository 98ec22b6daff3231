#!/bin/sh
# The real vantrelo.exe under wine (DISPLAY, WINEPREFIX and a window manager
# set up by run-under-wine.sh): its window shows with a 229 x 195 client
# area, the executable carries its icon, Alt+S from the keyboard records a success, and a close through the
# window manager ends the program with exit code 0, once from the counting
# display and once from the editing mode.
set -u
build=$1
exe=${2:-"$build/bin/vantrelo.exe"} # or an installed one
texts="$build/tests/win32/window_texts.exe"
pid=""
now=""
fail() {
  echo "smoke: $*" >&2
  [ -z "$now" ] || echo "$now" | sed 's/^/  the window showed: /' >&2
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  exit 1
}
# shellcheck source=tests/support/polling.sh
. "$(dirname "$0")/../support/polling.sh"

# What the window shows now (window_texts.exe), kept in $now for a failure
# to print, and whether it shows a line.
shown() { now=$(wine "$texts" | tr -d '\r'); }
shows() { shown && echo "$now" | grep -qx "$1"; }

found() {
  window=$(xdotool search --name '^Vantrelo$' 2>/dev/null | head -1)
  [ -n "$window" ]
}
# Keys reach the program once wine has taken the window manager's
# activation: the window is wine's foreground window, the focus on Success
# as the program starts.
has_keyboard() { shows "foreground yes" && echo "$now" | grep -qx "focus Button 成功(&S)"; }

start() {
  wine "$exe" &
  pid=$!
  within "no window" found
  xdotool windowactivate --sync "$window" >/dev/null 2>&1
  within "the window did not take the keyboard" has_keyboard
}

ended() { ! kill -0 "$pid" 2>/dev/null; }

# Openbox closes the active window on Alt+F4: a close through the window manager.
close_with_exit_code_0() {
  xdotool windowactivate --sync "$window" key alt+F4
  within "still running after the close ($1)" ended
  code=0
  wait "$pid" || code=$?
  [ "$code" -eq 0 ] || fail "exit code $code ($1)"
  pid=""
}

start
echo "$now" | grep -qx "client 229x195" || fail "client area: $(echo "$now" | head -1)"
echo "$now" | grep -qx "icon MAINICON" || fail "the executable's icon: $(echo "$now" | grep icon)"
echo "$now" | grep -qx "Edit 0" || fail "no count box showing 0"
xdotool key --window "$window" alt+s
within "Alt+S did not record" shows "Edit 100.0%"
close_with_exit_code_0 "counting"

# The focus starts on Success; five tabs reach 値の編集, whose Space opens
# the editing mode.
start
xdotool key --window "$window" Tab Tab Tab Tab Tab space
within "not editing" shows "Button 適用"
close_with_exit_code_0 "editing"
echo "smoke: window 229x195, Alt+S recorded, closed with exit code 0 while counting and while editing"
