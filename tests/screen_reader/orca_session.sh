#!/bin/sh
# Inside orca.sh's desktop and session bus: starts speech-dispatcher, Orca
# and the program, presses keys with xdotool and checks each thing Orca
# says, read from the "SPEECH OUTPUT" lines of its debug log. Ends what it
# started, by process id.
set -eu
program=$1
work=$2
log="$work/orca.log"
pids=""
fail() {
  echo "screen reader: $*" >&2
  echo "--- what Orca said:" >&2
  grep -o "SPEECH OUTPUT: '.*'" "$log" >&2 || true
  exit 1
}
orca=""
# The newest first; Orca, which says goodbye before it goes, is waited for
# (for a minute at most), since a second Orca of the same user refuses to start.
finish() {
  if [ -n "$orca" ]; then
    kill "$orca" 2>/dev/null || true
    deadline=$(($(date +%s) + 60))
    while kill -0 "$orca" 2>/dev/null && [ "$(date +%s)" -lt "$deadline" ]; do sleep 0.1; done
  fi
  for pid in $pids; do kill "$pid" 2>/dev/null || true; done
  for pid in $pids; do wait "$pid" 2>/dev/null || true; done
}
trap finish EXIT
# shellcheck source=tests/support/polling.sh
. "$(dirname "$0")/../support/polling.sh"
speech_ready() { [ -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ]; }

# The line number of the first thing said after line $1 that is $2, with or
# without the full stop Orca ends a sentence with (a key it echoes ends
# with a space instead); nothing if none.
said_after() {
  awk -v from="$1" -v want="SPEECH OUTPUT: '$2" \
    'NR > from && (index($0, want "'"'"'") || index($0, want ".'"'"'")) { print NR; exit }' "$log"
}
heard=0
heard() { line=$(said_after "$heard" "$1") && [ -n "$line" ]; }
# Waits for each text in turn, each said after the one before it.
expect() {
  for text in "$@"; do
    within "Orca did not say '$text'" heard "$text"
    heard=$line
  done
}
# Keys, then what Orca must say after them.
press() {
  keys=$1
  shift
  heard=$(wc -l <"$log")
  # shellcheck disable=SC2086 # a list of keys
  xdotool key --delay 50 $keys
  expect "$@"
}
# Tab, once for each control named, and what Orca says of each.
walk() {
  for spoken in "$@"; do press Tab "$spoken"; done
}

speech-dispatcher --run-single --timeout 0 >"$work/speechd.out" 2>&1 &
pids="$! $pids"
within "speech-dispatcher did not start" speech_ready

: >"$log"
# Orca writes its debug file through a buffer that a quiet moment can leave
# unwritten; on a terminal it writes each line at once. script(1) gives it
# one, and copies what it writes there to the log as it comes.
# Orca refuses to start beside another of the same user, which this test
# must not end (runs of this test take turns in orca.sh).
if pgrep -u "$(id -u)" -x orca >/dev/null; then fail "another Orca of this user is running"; fi
script --quiet --flush --command "exec orca --debug-file /dev/tty" "$log" </dev/null >/dev/null 2>&1 &
terminal=$!
pids="$terminal $pids"
orca_started() { orca=$(pgrep -P "$terminal" -x orca) || orca=""; [ -n "$orca" ]; }
within "Orca did not start" orca_started
expect "Screen reader on"

"$program" &
pids="$! $pids"

# Every control by its name and role, on Tab; a box with its value.
expect "Vantrelo frame" "成功(S) push button"
walk "失敗(F) push button" "成功数 text"
expect "0"
walk "成功率 text" "リセット push button" "値の編集 push button" "常に最前面に表示 check box not checked" \
  "失敗数 text"
expect "0"
walk "成功(S) push button"

# Records with the focus on Success: each is told with what it changed.
press alt+s "notification 成功数 1、成功率 100.0%"
press alt+s "notification 成功数 2"
press alt+s "notification 成功数 3"
press alt+f "notification 失敗数 1、成功率 75.0%"

# Each box's value is read whole.
walk "失敗(F) push button" "成功数 text"
expect "3"
walk "成功率 text"
expect "75.0%"

# Undo and redo by key.
press ctrl+z "notification 失敗数 0、成功率 100.0%"
press ctrl+y "notification 失敗数 1、成功率 75.0%"

# The editing mode, typed values and Apply. The focus rests on the window
# while editing begins; Tab then starts at the failure box.
walk "元に戻す push button" "リセット push button" "値の編集 push button"
press space "notification 値の編集中"
walk "失敗数 text"
expect "1"
press "BackSpace 3" "backspace " "3 "
walk "成功(S) push button" "失敗(F) push button" "成功数 text"
expect "3"
press "BackSpace 1 2" "backspace " "1 " "2 "
walk "成功率 text" "適用 push button"
press space "notification 値の編集中 終了、成功数 12、失敗数 3、成功率 80.0%"
walk "失敗数 text" "成功(S) push button" "失敗(F) push button" "成功数 text"
expect "12"

# Editing left by Cancel.
walk "成功率 text" "リセット push button" "値の編集 push button"
press space "notification 値の編集中"
walk "失敗数 text" "成功(S) push button" "失敗(F) push button" "成功数 text" "成功率 text" "適用 push button" \
  "キャンセル push button"
press space "notification 値の編集中 終了"

# The reset question, read out, and its Yes.
walk "失敗数 text" "成功(S) push button" "失敗(F) push button" "成功数 text" "成功率 text" "リセット push button"
press space "値をリセットしますか？" "はい(Y) push button"
press y "notification 成功数 0、失敗数 0、成功率 空欄"
# Orca speaks in order: what it says for this key comes after anything
# the keys before could still have made it say.
walk "値の編集 push button"

# Every announcement came once, and only where one was due (typing was
# not announced).
grep -o "SPEECH OUTPUT: 'notification [^']*'" "$log" | sed "s/^SPEECH OUTPUT: 'notification //; s/\.\{0,1\}'\$//" \
  >"$work/announced"
cat >"$work/expected" <<'LIST'
成功数 1、成功率 100.0%
成功数 2
成功数 3
失敗数 1、成功率 75.0%
失敗数 0、成功率 100.0%
失敗数 1、成功率 75.0%
値の編集中
値の編集中 終了、成功数 12、失敗数 3、成功率 80.0%
値の編集中
値の編集中 終了
成功数 0、失敗数 0、成功率 空欄
LIST
diff "$work/expected" "$work/announced" >&2 || fail "announcements differ from the expected ones (above)"
grep -q "SPEECH DISPATCHER: Speaking" "$log" || fail "Orca spoke nothing through speech-dispatcher"
echo "screen reader: Orca said everything expected"
