#!/bin/sh
# Runs the README's run command exactly as the README gives it, from the top
# of the tree, on a virtual X screen with a window manager: the window must
# show, and closing it through the window manager must end the command with
# exit code 0.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
command=$("$root/scripts/lib/readme-command" run)
echo "readme_run_command: running '$command'"
unset QT_QPA_PLATFORM

exec "$root/scripts/virtual-desktop" -- sh -eu -c '
root=$1 command=$2
fail() { echo "readme_run_command: $*" >&2; exit 1; }
. "$root/tests/support/polling.sh" # within
cd "$root"
sh -c "$command" </dev/null &
app=$!

window=$(timeout 600 xdotool search --sync --onlyvisible --name "^Vantrelo\$" | head -n 1) ||
  fail "the run command showed no window named Vantrelo"
xdotool windowactivate --sync "$window" key --clearmodifiers alt+F4
ended() { ! kill -0 "$app" 2>/dev/null; }
within "the program did not end after closing" ended
status=0
wait "$app" || status=$?
[ "$status" -eq 0 ] || fail "the run command ended with exit code $status"
echo "readme_run_command: the window showed and closed through the window manager with exit code 0"
' readme_run_command "$root" "$command"
