#!/usr/bin/env bash
# Configures and builds everything into build/ (the app ends up in build/out: korvane_remote beside data/).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${KR_BUILD_DIR:-$root/build}"
type="${KR_BUILD_TYPE:-Release}"
# The configure log stays inside the build folder.
mkdir -p "$build"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@" > "$build/configure.log" 2>&1 || {
  cat "$build/configure.log"; exit 1; }
cmake --build "$build" --parallel "$(nproc)"
