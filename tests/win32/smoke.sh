#!/bin/sh
# The real vantrelo.exe under wine (DISPLAY, WINEPREFIX and a window manager
# set up by run-under-wine.sh): its window shows with a 229 x 195 client
# area, Alt+S from the keyboard records a success, and a close through the
# window manager ends the program with exit code 0.
set -u
build=$1
exe="$build/bin/vantrelo.exe"
texts="$build/tests/win32/window_texts.exe"
fail() {
  echo "smoke: $*" >&2
  [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null
  exit 1
}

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

shown=$(wine "$texts" | tr -d '\r')
echo "$shown" | grep -qx "client 229x195" || fail "client area: $(echo "$shown" | head -1)"
echo "$shown" | grep -qx "Edit 0" || fail "no count box showing 0"

xdotool key --window "$window" alt+s
sleep 0.5
shown=$(wine "$texts" | tr -d '\r')
echo "$shown" | grep -qx "Edit 100.0%" || fail "Alt+S did not record: $(echo "$shown" | grep Edit | tr '\n' ' ')"

# Openbox closes the active window on Alt+F4: a close through the window manager.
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
[ -n "$code" ] || fail "still running after the close"
[ "$code" -eq 0 ] || fail "exit code $code"
echo "smoke: window 229x195, Alt+S recorded, closed with exit code 0"
