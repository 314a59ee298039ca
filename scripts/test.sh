#!/usr/bin/env bash
# Installs what is needed, builds and runs every test (headless).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh"
bash "$root/scripts/build.sh"
build="${KR_BUILD_DIR:-$root/build}"
ctest --test-dir "$build" --output-on-failure --parallel "${KR_TEST_JOBS:-8}" --timeout 600
# The dispatcher's fuzz target, with sanitizers: a minute of arbitrary frames, no crash, no report.
bash "$root/scripts/fuzz.sh" "${KR_FUZZ_SECONDS:-60}"
