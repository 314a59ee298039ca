#!/usr/bin/env bash
# Builds the Windows host against the test engine and runs it under Wine and Xvfb.
# Usage: run_host_tests.sh <build folder>. Exit code 77 (skip) only when Wine cannot start at all.
set -uo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="${1:-$here/../../build/tests/host}"
wine="${KR_WINE:-/usr/lib/wine/wine64}"
wineserver="${KR_WINESERVER:-/usr/lib/wine/wineserver}"

if [ ! -x "$wine" ]; then
  echo "SKIP: Wine not installed ($wine missing; package wine64)"
  exit 77
fi
command -v xvfb-run >/dev/null || { echo "FAIL: xvfb-run missing (package xvfb)"; exit 1; }

"$here/build_host.sh" "$build" || { echo "FAIL: cross build of the Windows host"; exit 1; }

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
  "$here/host_tests.py" "$build/bin" "$wineserver"
code=$?
[ "$code" -eq 124 ] && echo "FAIL: host tests timed out"
exit "$code"
