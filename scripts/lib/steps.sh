# The steps of a long script that says how long each took (the release, CI,
# a fresh Debian's check), sourced by it.

# steps_begin NAME: starts the clock; NAME starts each line the steps print.
steps_begin() {
  steps_name=$1
  started=$(date +%s)
  part_started=$started
}

# part WHAT: the step just done, with the seconds since the last one.
part() {
  now=$(date +%s)
  echo "$steps_name: $1: $((now - part_started)) s"
  part_started=$now
}

# fail MESSAGE: says what failed and ends the script.
fail() {
  echo "$steps_name: $*" >&2
  exit 1
}

# since_start: the seconds since the clock started.
since_start() { echo $(($(date +%s) - started)); }
