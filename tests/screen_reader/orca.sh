#!/bin/sh
# The real program under the Orca screen reader, as a blind user meets it
# with only the keyboard. Everything runs here and is ended here: a virtual
# desktop (scripts/virtual-desktop), a D-Bus session bus (which starts the
# accessibility bus), speech-dispatcher speaking through espeak-ng into
# ALSA's null device (no sound card is needed), Orca writing what it says
# to its debug log, and the program. orca_session.sh drives the program
# and checks what Orca said.
#
#   tests/screen_reader/orca.sh PROGRAM
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Orca refuses to start beside another Orca of the same user, so two runs
# of this test by one user (two build trees) take turns; each user has a
# lock of their own, which another user's cannot stand in the way of.
exec 9>"${TMPDIR:-/tmp}/vantrelo-screen-reader-$(id -u).lock"
if ! flock --wait 600 9; then
  echo "screen reader: another run of this test held the machine for ten minutes" >&2
  exit 1
fi

# A home of its own: Orca's settings, speech-dispatcher's configuration and
# socket, and no setting of the user's.
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
export XDG_CACHE_HOME="$work/cache" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
cp -R /etc/speech-dispatcher "$XDG_CONFIG_HOME/speech-dispatcher"
cat >>"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'CONF'
AudioOutputMethod "alsa"
AudioALSADevice "null"
DefaultModule espeak-ng
CONF
# Orca's own words (role names) in English; the program's stay Japanese.
export LANG=C.UTF-8 LC_ALL=C.UTF-8
unset QT_QPA_PLATFORM QT_LINUX_ACCESSIBILITY_ALWAYS_ON QT_ACCESSIBILITY

status=0
"$root/scripts/virtual-desktop" -- \
  dbus-run-session -- sh -eu "$here/orca_session.sh" "$program" "$work" || status=$?
# Orca's whole debug log and speech-dispatcher's logs, to see why, beside
# the test (its build directory).
if [ "$status" -ne 0 ] && [ -f "$work/orca.log" ]; then
  cp "$work/orca.log" orca-debug.log
  rm -rf speech-dispatcher-logs
  cp -R "$work/speechd-log" speech-dispatcher-logs 2>/dev/null || true
  echo "screen reader: Orca's debug log is $(pwd)/orca-debug.log," \
    "speech-dispatcher's are in $(pwd)/speech-dispatcher-logs" >&2
fi
exit "$status"
