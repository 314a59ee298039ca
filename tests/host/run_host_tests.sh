#!/usr/bin/env bash
# Runs the cross-built Windows host under Wine and Xvfb against the test engine (see README.md).
# Usage: run_host_tests.sh <folder with korvane_remote.exe>. Exit code 77 (skip) when the host was not built
# or Wine cannot start at all; with CI=true those fail instead (exit code 1).
set -uo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
bin="${1:-$here/../../build/tests/host/windows/bin}"
wine="${KR_WINE:-/usr/lib/wine/wine64}"
wineserver="${KR_WINESERVER:-/usr/lib/wine/wineserver}"

# A prerequisite that is missing skips the test, except on CI, where a skip would hide that nothing ran.
missing() {
  if [ "${CI:-}" = "true" ]; then
    echo "FAIL: $1 (CI=true: a missing prerequisite fails the run)"
    exit 1
  fi
  echo "SKIP: $1"
  exit 77
}

[ -x "$wine" ] || missing "Wine not installed ($wine missing; package wine64)"
[ -f "$bin/korvane_remote.exe" ] && [ -f "$bin/test_launcher.exe" ] ||
  missing "Windows host not built in $bin (package g++-mingw-w64-x86-64, then build)"
command -v xvfb-run >/dev/null || { echo "FAIL: xvfb-run missing (package xvfb)"; exit 1; }

prefix="$(mktemp -d /tmp/kr_wine_prefix.XXXXXX)"
cleanup() {
  WINEPREFIX="$prefix" "$wineserver" -k >/dev/null 2>&1 || true
  rm -rf "$prefix"
}
trap cleanup EXIT

# One display and one prefix for all cases; the screen is large enough for the 144 DPI window.
export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
timeout 170 xvfb-run -a -s "-screen 0 2560x1600x24" \
  bash -c 'python3 "$1" "$2"; code=$?; "$3" -k >/dev/null 2>&1; exit $code' _ \
  "$here/host_tests.py" "$bin" "$wineserver"
code=$?
[ "$code" -eq 124 ] && echo "FAIL: host tests timed out"
if [ "$code" -eq 77 ]; then
  missing "Wine cannot start"
fi
exit "$code"
