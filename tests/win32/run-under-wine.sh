#!/bin/sh
# The Windows program's tests under wine, on a virtual desktop of their own
# (scripts/virtual-desktop), in a wine prefix of the build's own. Wine has
# none of the window's Japanese faces, so the program draws in the IPA
# Gothic fonts that stand in for them, as on Linux.
#
#   tests/win32/run-under-wine.sh BUILD_DIR [--test | --bench | --model-check ARGS...]
#   tests/win32/run-under-wine.sh BUILD_DIR --screenshot DPI GRAB_TOOL OUTPUT
#                                 (scripts/screenshot --windows)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
[ -n "${VANTRELO_VIRTUAL_DESKTOP:-}" ] || exec "$here/../../scripts/virtual-desktop" -- "$0" "$@"
build=$(cd "$1" && pwd)
mode=${2:-}
# No menu entries on the host for the installer's shortcut (winemenubuilder).
export WINEPREFIX="$build/wine-prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# The wine server outlives the programs by a few seconds; it ends with the
# tests, before their desktop.
trap 'wineserver -k 2>/dev/null || true' EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "Making the wine prefix (once)..."
  wineboot -i >/dev/null 2>&1
  # Wine's interface font (Tahoma) has no Japanese. A Windows of any language
  # links its interface font to Japanese faces; so does this prefix, so that
  # the system's own boxes (the question) show their Japanese.
  wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink' \
    /v Tahoma /t REG_MULTI_SZ /d 'ipag.ttf,IPAGothic' /f >/dev/null 2>&1
  wineserver -w
fi

# The screen's density, as a Windows user sets the scale: the prefix's
# LogPixels, read by each program as it starts.
set_density() {
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
  export VANTRELO_TEST_DPI="$1"
}

# One wine server for the whole run: started for each program, it lingers a
# moment after the last one ends, and a program that starts just as it goes
# lost its connection ("recvmsg: Connection reset by peer") and failed.
wineserver -p

set_density 96

if [ "$mode" = "--bench" ]; then
  cd "$build"
  out="$build/bench.log"
  wine bench/windows/start_bench.exe 'bin\vantrelo.exe' 'bench\windows\bench_raw_window.exe' >"$out" &&
    code=0 || code=$?
  tr -d '\r' <"$out"
  exit "$code"
fi
if [ "$mode" = "--screenshot" ]; then
  set_density "$3"
  code=0
  "$here/../../scripts/screenshot" --on-display "$4" "$5" wine "$build/bin/vantrelo.exe" || code=$?
  set_density 96
  exit "$code"
fi
if [ "$mode" = "--model-check" ]; then
  shift 2
  code="$build/model-check.code"
  { wine "$build/tests/win32/vantrelo_win32_model_check.exe" --model-check "$@" && echo 0 >"$code" ||
    echo "$?" >"$code"; } | stdbuf -oL tr -d '\r' # a line at a time, to follow a long run
  exit "$(cat "$code")"
fi

# Counts are of tests: each of a test program's (from its summary), and
# the smoke and package tests as one each. A program that fails without a summary (a crash,
# wine not starting) counts as one failed test.
passed=0
failed=0
log="$build/wine-test.log"
echo "--- smoke: the real vantrelo.exe"
if "$here/smoke.sh" "$build"; then passed=$((passed + 1)); else failed=$((failed + 1)); fi
echo "--- package: the zip and the installer"
if "$here/package_test.sh" "$build"; then passed=$((passed + 1)); else failed=$((failed + 1)); fi

# Each program runs once, all its tests in one wine process: ctest would
# start wine once per test, some seconds each.
run() {
  program=$1
  shift
  echo "--- $program${*:+ $*}"
  # (set -e would end the braces before the code is noted)
  { wine "$build/$program.exe" --gtest_brief=1 "$@" && echo 0 >"$log.code" || echo "$?" >"$log.code"; } |
    tr -d '\r' | tee "$log"
  code=$(cat "$log.code")
  ok=$(sed -n 's/^\[  PASSED  \] \([0-9]*\) tests\{0,1\}\.$/\1/p' "$log")
  bad=$(grep -c '^\[  FAILED  \] .* ([0-9]* ms)$' "$log" || true)
  ok=${ok:-0}
  bad=${bad:-0}
  if [ "$code" -ne 0 ] && [ "$bad" -eq 0 ]; then
    echo "$program ended with exit code $code and no failed test named"
    bad=1
  fi
  passed=$((passed + ok))
  failed=$((failed + bad))
}

for program in tests/core/vantrelo_core_tests tests/core/vantrelo_rate_x87_tests \
  tests/win32/vantrelo_win32_tests tests/win32/vantrelo_win32_accessibility_tests \
  tests/win32/vantrelo_win32_executable_tests tests/win32/vantrelo_win32_creation_failure \
  tests/win32/vantrelo_win32_model_check; do
  run "$program"
done
# The window at the common scales (100, 125, 150 and 200%): its layout in
# the screen's pixels, and the window's tests (at 96 they have run above),
# whose places are in the definition's pixels, but for the one that holds
# for 96 alone: the client area in the screen's pixels (the density tests
# check it scaled).
for dpi in 96 120 144 192; do
  set_density "$dpi"
  run tests/win32/vantrelo_win32_dpi_tests
  [ "$dpi" -eq 96 ] || run tests/win32/vantrelo_win32_tests \
    --gtest_filter='-Win32Window.WindowIsFixedSizeWithMinimizeBoxOnly'
done
set_density 96
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
