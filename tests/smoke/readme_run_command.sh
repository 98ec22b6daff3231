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

cd "$root"
exec "$root/scripts/virtual-desktop" -- "$root/scripts/lib/shows-window" 600 - sh -c "$command"
