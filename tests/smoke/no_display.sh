#!/bin/sh
# Starts the real program where there is no display, or no window-system
# plugin that can start: it must say so in one line on standard error, print
# nothing else, and end with exit code 69.
set -u
program=$1
fail() { echo "no_display: $*" >&2; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Runs the program with the display variables given as arguments and no others.
try() {
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE -u QT_QPA_PLATFORM \
    XDG_RUNTIME_DIR="$scratch" "$@" "$program" >"$scratch/out" 2>"$scratch/err" </dev/null || status=$?
  [ "$status" -eq 69 ] || fail "$*: exit code $status, not 69; it printed: $(cat "$scratch/err")"
  [ ! -s "$scratch/out" ] || fail "$*: printed on standard output: $(cat "$scratch/out")"
  [ "$(wc -l <"$scratch/err")" -eq 1 ] || fail "$*: not one line on standard error: $(cat "$scratch/err")"
}

try
grep -qx "vantrelo: cannot show its window: no X display and no Wayland display: DISPLAY and WAYLAND_DISPLAY are unset" "$scratch/err" ||
  fail "unset: $(cat "$scratch/err")"

# A display number nobody serves (no socket, no lock file).
try DISPLAY=:65000
grep -q 'the X display ":65000" cannot be reached' "$scratch/err" || fail "unreachable X: $(cat "$scratch/err")"

try WAYLAND_DISPLAY=wayland-absent
grep -q 'the Wayland display "wayland-absent" cannot be reached' "$scratch/err" || fail "unreachable Wayland: $(cat "$scratch/err")"

# A platform that needs no display, but whose plugin is not installed.
try QT_QPA_PLATFORM=absent-platform
grep -q 'no window-system plugin could be started: .*"absent-platform"' "$scratch/err" ||
  fail "absent plugin: $(cat "$scratch/err")"

echo "no_display: one line and exit code 69 without a display, an unreachable X display, an unreachable Wayland display and a platform plugin not installed"
