#!/usr/bin/env bash
# Builds the dispatcher's fuzz target with clang (address and undefined-behaviour sanitizers) and runs it.
#   scripts/fuzz.sh [seconds]   (default 60)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds="${1:-60}"
build="${KR_FUZZ_BUILD_DIR:-$root/build-fuzz}"
flags="-O0 -g0 -fsanitize=address,undefined,fuzzer-no-link -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
# The configure log stays inside the build folder.
mkdir -p "$build"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE= \
  -DKR_BUILD_FUZZERS=ON -DKR_BUILD_TESTS=ON \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" \
  > "$build/configure.log" 2>&1 || { cat "$build/configure.log"; exit 1; }
cmake --build "$build" --target fuzz_dispatcher --parallel "$(nproc)"

work=$(mktemp -d "${TMPDIR:-/tmp}/korvane-fuzz.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/corpus" "$work/hostile"
cp "$root"/tests/fuzz/corpus/* "$work/corpus/" 2>/dev/null || true
# The frames that once froze or crashed the remote, too big to keep as files: lists 60,000 deep inside the
# values that become text, and 100,000 libraries. Each is run once before the fuzzing: as seeds they would
# be mutated again and again at a second a run.
brackets() { printf "%${2}s" '' | tr ' ' "$1"; }
open=$(brackets '[' 60000); close=$(brackets ']' 60000)
for key in curepeat cuch ssreminder playstatechanged; do
  printf '{"%s":%s%s}' "$key" "$open" "$close" > "$work/hostile/deep_$key.json"
done
printf '{"gettvshowfilev3":[{"filename":"a","groupdata":[%s%s]}]}' "$open" "$close" > "$work/hostile/deep_tv_group.json"
{
  printf '{"getlibraries":['
  for ((i = 1; i < 100000; i++)); do printf '[%d,"L%d","video"],' "$i" "$i"; done
  printf '[100000,"Library 100000","audio"]]}'
} > "$work/hostile/libraries_100000.json"
cp "$root"/tests/fuzz/corpus/audiotracks_* "$work/hostile/"
export XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/run" HOME="$work/home"
mkdir -p "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR" "$HOME"; chmod 700 "$XDG_RUNTIME_DIR"
# Qt keeps process-wide caches alive until exit: leaks at exit are not the dispatcher's.
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# What the fuzzer finds (crashes, slow or too large frames) is kept in the build folder.
artifacts="$build/fuzz/artifacts/"
mkdir -p "$artifacts"
started=$SECONDS
echo "fuzz: the frames that once froze or crashed the remote"
"$build/fuzz/fuzz_dispatcher" -rss_limit_mb=4096 -artifact_prefix="$artifacts" "$work"/hostile/* > "$work/hostile.log" 2>&1 ||
  { tail -n 60 "$work/hostile.log"; exit 1; }
sed -n 's|^Executed .*/hostile/|  |p' "$work/hostile.log"
left=$(( seconds - (SECONDS - started) ))
(( left < 10 )) && left=10
echo "fuzz: running the dispatcher for ${left}s"
# Frames of up to 4 MB from the start (no slow growth of the length): the hostile ones are large.
"$build/fuzz/fuzz_dispatcher" -max_total_time="$left" -max_len=4194304 -len_control=0 -rss_limit_mb=4096 \
  -artifact_prefix="$artifacts" -dict="$root/tests/fuzz/dispatcher.dict" -print_final_stats=1 "$work/corpus" 2>&1 | tail -n 25
echo "fuzz: no crash and no sanitizer report in ${seconds}s"
