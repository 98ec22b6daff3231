#!/bin/sh
# The real program on a Wayland desktop (scripts/wayland-desktop: weston,
# headless). Without XWayland the window must be a Wayland toplevel that is
# mapped and the program must run on until it is ended, and so it must where
# DISPLAY names an X server that is not there (left from an earlier session);
# with XWayland the program must choose X (only X lets the window stay on
# top), and its window must show there; and a window-system plugin that
# cannot load must end it with one line and exit code 69, never an abort.
#
#   on_weston.sh PROGRAM wayland|stale-display|xwayland|broken-plugin
#
# The script moves itself onto a desktop of its own, whatever the caller's
# session is: the desktop sets DISPLAY and WAYLAND_DISPLAY as a user's
# session would, and, as there, no Qt platform is chosen. Once the desktop
# has ended, nothing of it may be left: no process, and no socket or lock
# of its XWayland display in the folders every X server shares.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
program=$1 case=$2
# shellcheck source=tests/support/polling.sh
. "$root/tests/support/polling.sh"

if [ "${3:-}" != on-desktop ]; then
  fail() {
    echo "on_weston ($case): $*" >&2
    exit 1
  }
  option=""
  [ "$case" = xwayland ] && option=--xwayland
  session=$(mktemp)
  trap 'rm -f "$session"' EXIT
  # shellcheck disable=SC2086 # an option or nothing
  "$root/scripts/wayland-desktop" $option -- "$0" "$program" "$case" on-desktop "$session"
  read -r group display <"$session" || fail "the desktop did not say what it ran"
  group_ended "$group" || fail "a process of the desktop was left running: $(ps -e -o pid=,pgid=,args= | awk -v g="$group" '$2 == g')"
  number=${display#:}
  [ -z "$display" ] || [ ! -e "/tmp/.X$number-lock" ] || [ "$(tr -d ' ' <"/tmp/.X$number-lock")" != "$group" ] ||
    fail "the lock of XWayland's display $display was left"
  # A socket with no lock beside it is no server's.
  [ -z "$display" ] || [ ! -S "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ] ||
    fail "the socket of XWayland's display $display was left"
  exit 0
fi
unset QT_QPA_PLATFORM
echo "$VANTRELO_WAYLAND_DESKTOP ${DISPLAY:-}" >"$4"

scratch=$(mktemp -d)
app=""
finish() {
  [ -z "$app" ] || kill -KILL "$app" 2>/dev/null || true
  rm -rf "$scratch"
}
trap finish EXIT
fail() {
  echo "on_weston ($case): $*" >&2
  [ ! -s "$scratch/err" ] || tail -n 20 "$scratch/err" >&2
  exit 1
}
# shellcheck source=tests/support/x11_window.sh
. "$root/tests/support/x11_window.sh"

running() { kill -0 "$app" 2>/dev/null; }

# Ends the program as a session's end does, and expects that to be what
# ended it: a program that had died already, or crashed, fails.
end_program() {
  running || fail "the program ended by itself"
  kill -TERM "$app"
  status=0
  wait "$app" || status=$?
  app=""
  [ "$status" -eq 143 ] || fail "the program ended with exit code $status, not by the TERM signal"
}

# The toplevel titled Vantrelo is mapped once its surface, after answering
# the compositor's first configure, is given a buffer and committed: read
# from the client's own protocol log (WAYLAND_DEBUG=client). Debian 12's
# libwayland names objects interface@id, Debian 13's interface#id.
toplevel_mapped() {
  awk '
    { gsub(/#/, "@") }
    /-> xdg_wm_base@[0-9]+\.get_xdg_surface\(/ {
      match($0, /xdg_surface@[0-9]+/); x = substr($0, RSTART, RLENGTH)
      match($0, /wl_surface@[0-9]+/); surface_of[x] = substr($0, RSTART, RLENGTH)
    }
    /-> xdg_surface@[0-9]+\.get_toplevel\(/ {
      match($0, /xdg_surface@[0-9]+/); x = substr($0, RSTART, RLENGTH)
      match($0, /xdg_toplevel@[0-9]+/); toplevel_of[substr($0, RSTART, RLENGTH)] = x
    }
    /-> xdg_toplevel@[0-9]+\.set_title\("Vantrelo"\)/ {
      match($0, /xdg_toplevel@[0-9]+/); ours = toplevel_of[substr($0, RSTART, RLENGTH)]
      surface = surface_of[ours]
    }
    ours != "" && index($0, "-> " ours ".ack_configure(") { acked = 1 }
    acked && surface != "" && index($0, "-> " surface ".attach(wl_buffer@") { attached = 1 }
    attached && index($0, "-> " surface ".commit()") { mapped = 1; exit }
    END { exit !mapped }
  ' "$scratch/err"
}

# The window must be mapped on Wayland itself, and the program run on.
shows_on_wayland() {
  WAYLAND_DEBUG=client "$program" </dev/null >"$scratch/out" 2>"$scratch/err" &
  app=$!
  started_within "$app" "no Vantrelo toplevel was mapped on Wayland" toplevel_mapped
  throughout "the program ended after its window was mapped" running
  end_program
}

case $case in
  wayland)
    [ -z "${DISPLAY:-}" ] || fail "the desktop has an X display; this case needs none"
    shows_on_wayland
    echo "on_weston: the window was mapped as a Wayland toplevel, and the program ran until it was ended"
    ;;
  stale-display)
    # A display number no X server holds (no socket, no lock file).
    DISPLAY=:65000
    export DISPLAY
    shows_on_wayland
    echo "on_weston: with DISPLAY=$DISPLAY and no X server there, the window was mapped as a Wayland toplevel"
    ;;
  xwayland)
    [ -n "${DISPLAY:-}" ] || fail "the desktop has no XWayland display"
    WAYLAND_DEBUG=client "$program" </dev/null >"$scratch/out" 2>"$scratch/err" &
    app=$!
    started_within "$app" "no window named Vantrelo showed on XWayland's display $DISPLAY" window_shown
    ! grep -qE 'xdg_toplevel[@#]' "$scratch/err" || fail "the program made a Wayland toplevel although X was there"
    throughout "the program ended after its window showed" running
    end_program
    echo "on_weston: with XWayland there, the window showed on X, and the program ran until it was ended"
    ;;
  broken-plugin)
    # The Wayland plugin is found, but a library it needs cannot be loaded.
    mkdir "$scratch/lib"
    : >"$scratch/lib/libQt6WaylandClient.so.6"
    status=0
    env -u DISPLAY LD_LIBRARY_PATH="$scratch/lib" QT_QPA_PLATFORM=wayland "$program" \
      </dev/null >"$scratch/out" 2>"$scratch/err" || status=$?
    [ "$status" -eq 69 ] || fail "exit code $status, not 69"
    [ ! -s "$scratch/out" ] || fail "it printed on standard output: $(cat "$scratch/out")"
    [ "$(wc -l <"$scratch/err")" -eq 1 ] || fail "not one line on standard error"
    grep -q '^vantrelo: cannot show its window: .*"wayland"' "$scratch/err" || fail "the line does not name the plugin"
    echo "on_weston: a Wayland plugin that cannot load: $(cat "$scratch/err"); exit code 69"
    ;;
  *) fail "unknown case" ;;
esac
