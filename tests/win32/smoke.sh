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
fail() {
  echo "smoke: $*" >&2
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  exit 1
}

start() {
  wine "$exe" &
  pid=$!
  window=""
  for _ in $(seq 100); do
    window=$(xdotool search --name '^Vantrelo$' 2>/dev/null | head -1)
    [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || fail "no window"
  xdotool windowactivate --sync "$window" >/dev/null 2>&1
  sleep 0.5
}

shown() { wine "$texts" | tr -d '\r'; }

# Openbox closes the active window on Alt+F4: a close through the window manager.
close_with_exit_code_0() {
  xdotool windowactivate --sync "$window" key alt+F4
  code=""
  for _ in $(seq 100); do
    if ! kill -0 "$pid" 2>/dev/null; then
      wait "$pid"
      code=$?
      break
    fi
    sleep 0.1
  done
  [ -n "$code" ] || fail "still running after the close ($1)"
  [ "$code" -eq 0 ] || fail "exit code $code ($1)"
  pid=""
}

start
now=$(shown)
echo "$now" | grep -qx "client 229x195" || fail "client area: $(echo "$now" | head -1)"
echo "$now" | grep -qx "icon MAINICON" || fail "the executable's icon: $(echo "$now" | grep icon)"
echo "$now" | grep -qx "Edit 0" || fail "no count box showing 0"
xdotool key --window "$window" alt+s
sleep 0.5
now=$(shown)
echo "$now" | grep -qx "Edit 100.0%" || fail "Alt+S did not record: $(echo "$now" | grep Edit | tr '\n' ' ')"
close_with_exit_code_0 "counting"

# The focus starts on Success; five tabs reach 値の編集, whose Space opens
# the editing mode.
start
xdotool key --window "$window" Tab Tab Tab Tab Tab space
sleep 0.5
now=$(shown)
echo "$now" | grep -qx "Button 適用" || fail "not editing: $(echo "$now" | grep Button | tr '\n' ' ')"
close_with_exit_code_0 "editing"
echo "smoke: window 229x195, Alt+S recorded, closed with exit code 0 while counting and while editing"
