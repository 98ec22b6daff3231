# Waiting in the shell tests and the desktop scripts, sourced by them.
# Nothing waits a fixed time: each step polls for the state it needs, every
# tenth of a second, and names it when it has not come within a minute (a
# loaded machine is slow). The script that sources this defines fail
# MESSAGE, which must not return.

# poll SECONDS PROCESS COMMAND [ARG...]: polls COMMAND until it succeeds
# (status 0); status 1 once SECONDS have passed without that, or 2 as soon
# as PROCESS has ended (an empty PROCESS: none to watch).
poll() {
  poll_deadline=$(($(date +%s) + $1)) poll_process=$2
  shift 2
  until "$@"; do
    [ -z "$poll_process" ] || kill -0 "$poll_process" 2>/dev/null || return 2
    [ "$(date +%s)" -lt "$poll_deadline" ] || return 1
    sleep 0.1
  done
}

# within WHAT COMMAND [ARG...]: polls COMMAND until it succeeds.
within() { within_seconds 60 "$@"; }

# within_seconds SECONDS WHAT COMMAND [ARG...]: the same, for a step that
# can rightly take longer than a minute.
within_seconds() {
  poll_seconds=$1 what=$2
  shift 2
  poll "$poll_seconds" "" "$@" || fail "$what"
}

# started_within PROCESS WHAT COMMAND [ARG...]: polls COMMAND, the sign that
# PROCESS, just started, is ready, until it succeeds; fails saying which when
# PROCESS ends first or the minute passes.
started_within() {
  poll_started=$1 what=$2
  shift 2
  poll_status=0
  poll 60 "$poll_started" "$@" || poll_status=$?
  [ "$poll_status" -ne 2 ] || fail "$what: it ended at start"
  [ "$poll_status" -eq 0 ] || fail "$what within 60 s"
}

# group_ended GROUP: whether every process of process group GROUP has
# ended (one not yet reaped by its parent counts as ended).
group_ended() {
  ps -e -o pgid= -o stat= | awk -v group="$1" '$1 == group && $2 !~ /^Z/ { running = 1 } END { exit running }'
}

# throughout WHAT COMMAND [ARG...]: a state that must last, checked for a
# second, failing as soon as it breaks.
throughout() {
  what=$1
  shift
  for _ in 1 2 3 4 5 6 7 8 9 10; do
    "$@" || fail "$what"
    sleep 0.1
  done
}
