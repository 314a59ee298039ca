#!/usr/bin/env bash
# Installs what is needed, builds and runs every test (headless).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${KR_BUILD_DIR:-$root/build}"
started=$(date +%s)
stage() { echo "test: $1 after $(( $(date +%s) - started ))s"; }

bash "$root/scripts/setup.sh"
bash "$root/scripts/build.sh"
stage "built"
ctest --test-dir "$build" --output-on-failure --parallel "${KR_TEST_JOBS:-8}" --timeout 600
stage "CTest done"
# The dispatcher's fuzz target, with sanitizers: a minute of arbitrary frames, no crash, no report.
bash "$root/scripts/fuzz.sh" "${KR_FUZZ_SECONDS:-60}"
stage "fuzz run done"
