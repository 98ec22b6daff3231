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
speechd=""
fail() {
  echo "screen reader: $*" >&2
  # Orca waits for speech-dispatcher's every answer without a time limit:
  # if its connection went, Orca stops where it was.
  if [ -n "$speechd" ] && ! kill -0 "$speechd" 2>/dev/null; then
    echo "screen reader: speech-dispatcher had ended" >&2
  fi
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

# What Orca said after line $1 of its log, one utterance a line as "LINE<tab>TEXT",
# without the full stop it ends a sentence with or the space it ends an echoed
# key with.
utterances() {
  awk -v from="$1" 'NR > from {
    at = index($0, "SPEECH OUTPUT: '"'"'")
    if (!at) next
    text = substr($0, at + 16)
    text = substr(text, 1, index(text, "'"'"'") - 1)
    sub(/[. ]$/, "", text)
    print NR "\t" text
  }' "$log"
}
# The line of the first utterance after line $1 that is one of the forms in
# the file $2; nothing if none.
said_after() {
  utterances "$1" | awk -F '\t' 'NR == FNR { wanted[$0] = 1; next } ($2 in wanted) { print $1; exit }' "$2" -
}
heard=0
heard() { line=$(said_after "$heard" "$work/forms") && [ -n "$line" ]; }
# Waits for one of the forms given, said after what was heard before.
hear() {
  printf '%s\n' "$@" >"$work/forms"
  within "Orca did not say $(sed "s/.*/'&'/" "$work/forms" | paste -s -d '|' | sed 's/|/ nor /g')" heard
  heard=$line
}
# Keys, after which Orca must say what the next calls of hear and its
# kin expect.
press() {
  heard=$(wc -l <"$log")
  # shellcheck disable=SC2086 # a list of keys
  xdotool key --delay 50 $1
}
# What a user must hear of a control: its name, then its role, then its state
# if it has one. Orca says a role by the name AT-SPI gives it, and AT-SPI has
# renamed some: a push button was "push button" up to 2.46 (Orca 43) and is
# "button" from 2.56 on (Orca 48 and 51). Either spelling will do.
control() {
  name=$1 state=${3:+ $3}
  case $2 in
    button) hear "$name push button$state" "$name button$state" ;;
    *) hear "$name $2$state" ;;
  esac
}
# The window as it is first heard: by its name. Orca 43 and 48 say its role
# with it, as one utterance ("Vantrelo frame"); Orca 51 says the name alone,
# then goes on to the focused control.
window_named() { hear "$1" "$1 frame"; }
# An announcement, said once in the window's words. Orca 43 says a
# notification's role before it, Orca 48 says an announcement as it is.
announced() { hear "$1" "notification $1"; }
# Tab, then what Orca says of the control it reaches.
tab_to() {
  press Tab
  control "$@"
}

mkdir "$work/speechd-log"
speech-dispatcher --run-single --timeout 0 --log-level 4 --log-dir "$work/speechd-log" >"$work/speechd.out" 2>&1 &
speechd=$!
pids="$speechd $pids"
within "speech-dispatcher did not start" speech_ready

: >"$log"
# Orca writes its debug file through a buffer that a quiet moment can leave
# unwritten; on a terminal it writes each line at once. script(1) gives it
# one, and copies what it writes there to the log as it comes.
# Orca refuses to start beside another of the same user, which this test
# must not end. Runs of this test take turns in orca.sh, but one in a Debian
# system of its own on this machine (scripts/fresh-debian) takes no turn
# here: wait until it has ended.
no_other_orca() { ! pgrep -u "$(id -u)" -x orca >/dev/null; }
within_seconds 600 "another Orca of this user ran for ten minutes" no_other_orca
script --quiet --flush --command "exec orca --debug-file /dev/tty" "$log" </dev/null >/dev/null 2>&1 &
terminal=$!
pids="$terminal $pids"
orca_started() { orca=$(pgrep -P "$terminal" -x orca) || orca=""; [ -n "$orca" ]; }
within "Orca did not start" orca_started
hear "Screen reader on"
# Orca 48 says so before it listens to applications; a program that starts
# in between is heard from late, without its first focus. Both releases log
# the moment they listen.
listening() { grep -q "SCRIPT MANAGER: Activated" "$log"; }
within "Orca did not begin to listen to applications" listening

"$program" &
pids="$! $pids"

# Every control by its name and role, on Tab; a box with its value.
window_named Vantrelo
control "成功(S)" button
tab_to "失敗(F)" button
tab_to 成功数 text
hear 0
tab_to 成功率 text
tab_to リセット button
tab_to 値の編集 button
tab_to 常に最前面に表示 "check box" "not checked"
tab_to 失敗数 text
hear 0
tab_to "成功(S)" button

# Records with the focus on Success: each is told with what it changed.
press alt+s
announced "成功数 1、成功率 100.0%"
press alt+s
announced "成功数 2"
press alt+s
announced "成功数 3"
press alt+f
announced "失敗数 1、成功率 75.0%"

# Each box's value is read whole.
tab_to "失敗(F)" button
tab_to 成功数 text
hear 3
tab_to 成功率 text
hear 75.0%

# Undo and redo by key.
press ctrl+z
announced "失敗数 0、成功率 100.0%"
press ctrl+y
announced "失敗数 1、成功率 75.0%"

# The editing mode, typed values and Apply. The focus rests on the window
# while editing begins; Tab then starts at the failure box.
tab_to 元に戻す button
tab_to リセット button
tab_to 値の編集 button
press space
announced 値の編集中
tab_to 失敗数 text
hear 1
press "BackSpace 3"
hear backspace
hear 3
tab_to "成功(S)" button
tab_to "失敗(F)" button
tab_to 成功数 text
hear 3
press "BackSpace 1 2"
hear backspace
hear 1
hear 2
tab_to 成功率 text
tab_to 適用 button
press space
announced "値の編集中 終了、成功数 12、失敗数 3、成功率 80.0%"
tab_to 失敗数 text
tab_to "成功(S)" button
tab_to "失敗(F)" button
tab_to 成功数 text
hear 12

# Editing left by Cancel.
tab_to 成功率 text
tab_to リセット button
tab_to 値の編集 button
press space
announced 値の編集中
for stop in 失敗数:text "成功(S):button" "失敗(F):button" 成功数:text 成功率:text 適用:button \
  キャンセル:button; do
  tab_to "${stop%%:*}" "${stop#*:}"
done
press space
announced "値の編集中 終了"

# The reset question: what it asks is heard before its Yes.
for stop in 失敗数:text "成功(S):button" "失敗(F):button" 成功数:text 成功率:text リセット:button; do
  tab_to "${stop%%:*}" "${stop#*:}"
done
press space
hear 値をリセットしますか？
control "はい(Y)" button
press y
announced "成功数 0、失敗数 0、成功率 空欄"
# Orca speaks in order: what it says for this key comes after anything
# the keys before could still have made it say.
tab_to 値の編集 button

# Every announcement came once, and only where one was due (typing was
# not announced): every utterance in the form of one, in order, both as
# Orca said it and as it reached speech-dispatcher (Orca logs that as SSML,
# its words between marks), so each was spoken, not only received.
count="(成功数|失敗数) ([0-9]+|Error)|成功率 ([0-9]+[.][0-9]%|空欄)"
counts="($count)(、($count))*"
announcements() {
  sed 's/^notification //' | grep -E "^(値の編集中( 終了)?|値の編集中( 終了)?、$counts|$counts)\$" || true
}
spoken() {
  grep -o "SPEECH DISPATCHER: Speaking '<speak>.*</speak>'" "$log" |
    sed "s/^SPEECH DISPATCHER: Speaking '//; s/'\$//; s/<[^>]*>//g; s/[. ]\$//"
}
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
utterances 0 | cut -f 2 | announcements >"$work/said"
diff "$work/expected" "$work/said" >&2 || fail "the announcements Orca said differ from the expected ones (above)"
spoken | announcements >"$work/spoken"
diff "$work/expected" "$work/spoken" >&2 || fail "the announcements spoken differ from the expected ones (above)"
# The question was said once, and spoken.
[ "$(utterances 0 | cut -f 2 | grep -cx "値をリセットしますか？")" -eq 1 ] || fail "the reset question was not said once"
spoken | grep -qx "値をリセットしますか？" || fail "the reset question did not reach speech-dispatcher"
echo "screen reader: Orca said everything expected"
