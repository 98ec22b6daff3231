#!/bin/sh
# Runs input_method_test on a virtual desktop (scripts/virtual-desktop)
# with a Japanese input method on: fcitx5 with mozc, active in every window
# from the start, in mozc's hiragana mode, on a D-Bus session bus of its own
# (the Qt build reaches fcitx5 through its input context plugin, over
# D-Bus). mozc's server refuses to run as root, so as root the input method
# and the test run as the user nobody. Everything runs in a home of its own
# and is ended here.
#
#   tests/input_method/mozc.sh TEST_PROGRAM [GTEST_ARGS...]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
if [ -z "${VANTRELO_VIRTUAL_DESKTOP:-}" ]; then
  exec "$root/scripts/virtual-desktop" -- "$0" "$@"
fi
if [ "$(id -u)" -eq 0 ]; then
  # The rest runs from copies in a folder of its own, since the tree may
  # lie where nobody cannot read.
  stage=$(mktemp -d)
  trap 'rm -rf "$stage"' EXIT
  cp "$0" "$stage/mozc.sh"
  cp "$here/../support/polling.sh" "$stage/polling.sh"
  cp "$1" "$stage/program"
  chmod 755 "$stage"
  shift
  status=0
  setpriv --reuid=65534 --regid=65534 --clear-groups -- "$stage/mozc.sh" "$stage/program" "$@" || status=$?
  exit "$status"
fi
if [ -z "${VANTRELO_INPUT_METHOD_BUS:-}" ]; then
  export VANTRELO_INPUT_METHOD_BUS=1
  exec dbus-run-session -- "$0" "$@"
fi
program=$1
shift

work=$(mktemp -d)
fcitx=""
mozc=""
finish() {
  for process in $fcitx $mozc; do
    kill "$process" 2>/dev/null || true
    wait "$process" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap finish EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
fail() {
  echo "mozc: $*" >&2
  [ ! -f "$work/fcitx5.log" ] || tail -n 20 "$work/fcitx5.log" >&2
  exit 1
}
# (A copy beside this one where it runs from a copy itself.)
polling="$here/polling.sh"
[ -f "$polling" ] || polling="$here/../support/polling.sh"
# shellcheck source=tests/support/polling.sh
. "$polling"

# No setting of the user's: fcitx5's profile and mozc's dictionary are here.
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
export XDG_CACHE_HOME="$work/cache" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$HOME" "$XDG_CONFIG_HOME/fcitx5" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# mozc is the input method of the one group, and on wherever the focus goes
# (as a Japanese user keeps it); mozc starts in hiragana mode.
cat >"$XDG_CONFIG_HOME/fcitx5/profile" <<'CONF'
[Groups/0]
Name=Default
Default Layout=us
DefaultIM=mozc

[Groups/0/Items/0]
Name=keyboard-us
Layout=

[Groups/0/Items/1]
Name=mozc
Layout=

[GroupOrder]
0=Default
CONF
cat >"$XDG_CONFIG_HOME/fcitx5/config" <<'CONF'
[Behavior]
ActiveByDefault=True
CONF

# Both started here rather than on demand (mozc's server by fcitx5, fcitx5 by
# the bus), so that they are ours to end. mozc's server is ready once it
# has written where it listens; fcitx5 once it holds its name on the bus.
/usr/lib/mozc/mozc_server >"$work/mozc.log" 2>&1 &
mozc=$!
listening() {
  kill -0 "$mozc" 2>/dev/null || fail "mozc's server ended at start: $(cat "$work/mozc.log")"
  [ -e "$XDG_CONFIG_HOME/mozc/.session.ipc" ]
}
within "mozc's server did not start" listening
fcitx5 --disable=wayland,waylandim >"$work/fcitx5.log" 2>&1 &
fcitx=$!
owned() {
  kill -0 "$fcitx" 2>/dev/null || fail "fcitx5 ended at start"
  dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
    string:org.fcitx.Fcitx5 2>/dev/null | grep -q "boolean true"
}
within "fcitx5 did not come on the bus" owned

export QT_IM_MODULE=fcitx XMODIFIERS=@im=fcitx VANTRELO_INPUT_METHOD=fcitx5-mozc LC_ALL=C.UTF-8
export QT_QPA_PLATFORM=xcb
"$program" "$@"
