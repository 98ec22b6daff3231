# Waiting in the shell tests, sourced by them. Nothing waits a fixed time:
# each step polls for the state it needs, every tenth of a second, and names
# it when it has not come within a minute (a loaded machine is slow). The
# test that sources this defines fail MESSAGE, which must not return.

# within WHAT COMMAND [ARG...]: polls COMMAND until it succeeds.
within() { within_seconds 60 "$@"; }

# within_seconds SECONDS WHAT COMMAND [ARG...]: the same, for a step that
# can rightly take longer than a minute.
within_seconds() {
  deadline=$(($(date +%s) + $1))
  what=$2
  shift 2
  until "$@"; do
    [ "$(date +%s)" -lt "$deadline" ] || fail "$what"
    sleep 0.1
  done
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
