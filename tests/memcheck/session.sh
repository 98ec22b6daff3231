#!/bin/sh
# A scripted session of the real program under valgrind memcheck. Runs on a
# virtual desktop of its own (scripts/memcheck starts it with
# scripts/virtual-desktop): starts the program under valgrind, drives it
# with xdotool through real mouse clicks and keys, and closes it through the
# window manager as a user would.
#
#   session.sh <program> <valgrind log> <suppression file>
#
# Exits with the exit status of valgrind (the program's own, or 99 when
# memcheck found an error or a definite leak), or 2 when the session could
# not be driven as planned.
set -eu
program=$1
log=$2
suppressions=$3

say() { echo "session: $*"; }
fail() { say "$*"; exit 2; }

valgrind_pid=""
cleanup() { [ -n "$valgrind_pid" ] && kill "$valgrind_pid" 2>/dev/null || true; }
trap cleanup EXIT

valgrind --tool=memcheck --leak-check=full --show-leak-kinds=definite --errors-for-leak-kinds=definite \
  --error-exitcode=99 --child-silent-after-fork=yes --num-callers=40 --gen-suppressions=all \
  --suppressions="$suppressions" \
  --log-file="$log" "$program" &
valgrind_pid=$!

# Windows titled like the main window; the question box shares its title.
windows() { xdotool search --onlyvisible --name '^Vantrelo$' 2>/dev/null || true; }

# shellcheck source=tests/support/polling.sh
. "$(dirname "$0")/../support/polling.sh"
# Polls until "$@" holds, for two minutes at most: valgrind makes the
# program many times slower than it is.
alive_and() {
  kill -0 "$valgrind_pid" 2>/dev/null || fail "the program ended early"
  "$@"
}
wait_until() {
  what=$1
  shift
  within_seconds 120 "$what" alive_and "$@"
}
windows_up() { [ "$(windows | wc -l)" -eq "$1" ]; }
# Waits until the window list has the given number of entries.
wait_for_windows() { wait_until "expected $1 window(s) named Vantrelo" windows_up "$1"; }

wait_for_windows 1
window=$(windows | head -n 1)
say "window $window is up"
xdotool windowactivate --sync "$window"

# X hands the program its input in order, with the places and times it was
# given, however far behind valgrind keeps it; so input is not held back
# for the program, but for two things. Keys go to the window the window
# manager has made active, so each waits until that is the one meant
# ($keys_to: the window, or the question while it is open). And clicks come
# at a person's pace, half a second apart, so that two on one spot are two
# clicks and not a double-click.
keys_to=$window
has_keyboard() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$keys_to" ]; }
keyboard() { wait_until "window $keys_to did not become active" has_keyboard; }

# A left click at a point of the client area (229 x 195).
click() {
  xdotool mousemove --window "$window" "$1" "$2" click 1
  sleep 0.5
}
double_click() {
  xdotool mousemove --window "$window" "$1" "$2" click --repeat 2 --delay 80 1
  sleep 0.5
}
key() { keyboard && xdotool key --clearmodifiers "$@"; }
type_text() { keyboard && xdotool type --delay 120 "$1"; }

success() { click 62 75; }   # Success, 10,57 104 x 37 (Apply lies on top while editing)
failure() { click 166 75; }  # Failure, 114,57 (Cancel while editing)
undo() { click 38 148; }     # Undo, 10,137 57 x 22
redo() { click 38 176; }     # Redo, 10,165 57 x 23
edit_values() { click 134 176; }  # Edit values, 97,165 75 x 23
reset() { click 200 176; }   # Reset, 178,165 45 x 23
success_box() { click 57 38; }    # Edit1, 0,22 114 x 32
failure_box() { click 171 38; }   # Edit2, 114,22 114 x 32
always_on_top() { click 171 11; } # CheckBox1, 115,3 113 x 17

# Answers the reset question with a key once the box has come up.
answer_reset() {
  reset
  wait_for_windows 2
  keys_to=$(windows | grep -vx "$window" | head -n 1)
  key "$1"
  wait_for_windows 1
  keys_to=$window
}

say "recording, undoing and redoing"
success; success; success; failure; failure
undo; undo; redo
key ctrl+z; key ctrl+z; key ctrl+y
key alt+s; key alt+f; key alt+s
for _ in 1 2 3 4 5 6 7 8 9 10 11; do key alt+s; done
key ctrl+z

say "editing and applying"
edit_values
success_box; key End; type_text 12345
failure_box; key End; type_text 678
type_text x-9
success         # Apply

say "editing and cancelling"
double_click 57 38
success_box; key End; type_text 999999999999
key BackSpace BackSpace
failure_box; type_text 42
failure         # Cancel
key ctrl+z; key ctrl+y

say "the always-on-top box"
always_on_top; always_on_top

say "reset, answered No (N) and then Yes (Enter)"
answer_reset n
answer_reset Return
success; failure

say "closing through the window manager while editing"
double_click 171 38
type_text 7
xdotool windowactivate --sync "$window"
key alt+F4

status=0
ended() { ! kill -0 "$valgrind_pid" 2>/dev/null; }
within_seconds 180 "the program did not end after the window was closed" ended
wait "$valgrind_pid" || status=$?
valgrind_pid=""
say "the program ended, valgrind exit status $status"
exit "$status"
