#!/bin/sh
# Starts the real program where there is no display, or no window-system
# plugin that can start: it must say so in one line on standard error, print
# nothing else, and end with exit code 69; what the user asked Qt for
# (its plugin diagnostics, warnings that end the program) still comes.
set -u
program=$1
fail() { echo "no_display: $*" >&2; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Runs the program with the display variables given as arguments and no
# others (nor any of Qt's for its messages); sets $status.
run() {
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE -u QT_QPA_PLATFORM -u QT_DEBUG_PLUGINS \
    -u QT_FATAL_WARNINGS -u QT_LOGGING_RULES XDG_RUNTIME_DIR="$scratch" "$@" "$program" \
    >"$scratch/out" 2>"$scratch/err" </dev/null || status=$?
  [ ! -s "$scratch/out" ] || fail "$*: printed on standard output: $(cat "$scratch/out")"
}

# The same, expecting the one line and exit code 69.
try() {
  run "$@"
  [ "$status" -eq 69 ] || fail "$*: exit code $status, not 69; it printed: $(cat "$scratch/err")"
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

# A Wayland session whose X display is gone too: no window system answers.
try DISPLAY=:65000 WAYLAND_DISPLAY=wayland-absent
grep -q 'the X display ":65000" cannot be reached and the Wayland display "wayland-absent" cannot be reached' \
  "$scratch/err" || fail "unreachable X and Wayland: $(cat "$scratch/err")"

# A platform that needs no display, but whose plugin is not installed.
try QT_QPA_PLATFORM=absent-platform
grep -q 'no window-system plugin could be started: .*"absent-platform"' "$scratch/err" ||
  fail "absent plugin: $(cat "$scratch/err")"

# Qt's plugin diagnostics, asked for, come before the one line and exit
# code 69, which stay.
run QT_QPA_PLATFORM=absent-platform QT_DEBUG_PLUGINS=1
[ "$status" -eq 69 ] || fail "plugin diagnostics: exit code $status, not 69; it printed: $(cat "$scratch/err")"
grep -q '^qt\.core\.plugin\..*platforms' "$scratch/err" || fail "plugin diagnostics: none printed: $(cat "$scratch/err")"
[ "$(grep -c '^vantrelo: ' "$scratch/err")" -eq 1 ] && tail -n 1 "$scratch/err" | grep -q '"absent-platform"' ||
  fail "plugin diagnostics: not the one line last: $(tail -n 3 "$scratch/err")"

# Warnings made fatal end the program as Qt ends it, once the user has read
# the warning.
run QT_QPA_PLATFORM=absent-platform QT_FATAL_WARNINGS=1
[ "$status" -eq 134 ] || fail "fatal warnings: exit code $status, not Qt's abort; it printed: $(cat "$scratch/err")"
grep -q 'Could not find the Qt platform plugin "absent-platform"' "$scratch/err" ||
  fail "fatal warnings: the warning was not printed: $(cat "$scratch/err")"

echo "no_display: one line and exit code 69 without a display, an unreachable X display, an unreachable Wayland display, both, and a platform plugin not installed (with Qt's plugin diagnostics when asked); Qt's abort, after the warning, when warnings are fatal"
