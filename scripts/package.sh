#!/usr/bin/env bash
# Builds the Debian package korvane-remote_<version>_amd64.deb in the build folder and checks it with
# lintian (no errors allowed). Install it with: apt-get install ./build/korvane-remote_<version>_amd64.deb
#   scripts/package.sh   (KR_BUILD_DIR: the build folder, default build/; KR_BUILD_JOBS: parallel jobs)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${KR_BUILD_DIR:-$root/build}"
jobs="${KR_BUILD_JOBS:-$(nproc)}"

bash "$root/scripts/setup.sh"
mkdir -p "$build"
# The package is always a release build; an existing build folder keeps its own settings otherwise.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release > "$build/configure.log" 2>&1 || {
  cat "$build/configure.log"; exit 1; }
cmake --build "$build" --parallel "$jobs"

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
arch=$(dpkg --print-architecture)
deb="$build/korvane-remote_${version}_${arch}.deb"
rm -f "$deb"
(cd "$build" && cpack -G DEB)
[ -f "$deb" ] || { echo "package: $deb was not made" >&2; exit 1; }

echo "package: lintian $deb"
lintian --fail-on error "$deb"
echo "package: $deb"
