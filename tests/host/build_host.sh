#!/usr/bin/env bash
# Cross-compiles the Windows host (runner/windows) against the test engine and the eight test plug-ins.
# Usage: build_host.sh <output folder>. Leaves korvane_remote.exe, korvane_engine.dll, the plug-in DLLs and
# test_launcher.exe side by side in <output folder>/bin.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
out="$1/bin"
obj="$1/obj"
mkdir -p "$out" "$obj"

CXX="${KR_MINGW_CXX:-x86_64-w64-mingw32-g++}"
WINDRES="${KR_MINGW_WINDRES:-x86_64-w64-mingw32-windres}"
for tool in "$CXX" "$WINDRES"; do
  command -v "$tool" >/dev/null || { echo "build_host: $tool not found (package g++-mingw-w64-x86-64)" >&2; exit 2; }
done

common=(-std=c++20 -O1 -Wall -Wextra -municode -DUNICODE -D_UNICODE -DWIN32_LEAN_AND_MEAN -DNOMINMAX
        -I"$root/engine/include")
for d in "$root"/plugins/*/include; do common+=(-I"$d"); done
link_static=(-static -static-libgcc -static-libstdc++)

# Runs the given commands in parallel; fails when any of them failed.
pids=()
spawn() { "$@" & pids+=($!); }
join() {
  local failed=0
  for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
  pids=()
  [ "$failed" -eq 0 ] || { echo "build_host: compilation failed" >&2; exit 1; }
}

# 1. Objects.
engine_sources=(test_engine test_log import_hooks)
for s in "${engine_sources[@]}"; do
  spawn "$CXX" "${common[@]}" -DKR_ENGINE_BUILDING -c "$here/test_engine/$s.cpp" -o "$obj/engine_$s.o"
done
runner_sources=(main utils engine_project view_controller win32_window window_class_registry engine_window
                native_plugins)
for s in "${runner_sources[@]}"; do
  spawn "$CXX" "${common[@]}" -I"$root/runner/windows" -c "$root/runner/windows/$s.cpp" -o "$obj/runner_$s.o"
done
spawn "$WINDRES" -I"$root/runner/windows/resources" -O coff -o "$obj/korvane_remote.res.o" \
  "$root/runner/windows/resources/korvane_remote.rc"
spawn "$CXX" "${common[@]}" -o "$out/test_launcher.exe" "$here/test_launcher.cpp" "${link_static[@]}" -lversion
join

engine_objects=("${engine_sources[@]/#/$obj/engine_}")
engine_objects=("${engine_objects[@]/%/.o}")
runner_objects=("${runner_sources[@]/#/$obj/runner_}")
runner_objects=("${runner_objects[@]/%/.o}")

# 2. The test engine, with the import library that the host and the plug-ins link against.
"$CXX" -shared -o "$out/korvane_engine.dll" "${engine_objects[@]}" \
  -Wl,--out-implib,"$obj/libkorvane_engine.dll.a" "${link_static[@]}" -lshcore -lgdi32 -ladvapi32

# 3. The eight test plug-ins: registration name and folder.
plugins=(
  "ConnectivityPlugin connectivity"
  "WebViewPlugin web_view"
  "VideoLibrariesPlugin video_libraries"
  "VideoOutputPlugin video_output"
  "PermissionsPlugin permissions"
  "AudioRecorderPlugin audio_recorder"
  "UrlOpenerPlugin url_opener"
  "SystemVolumePlugin system_volume"
)
plugin_libs=()
for entry in "${plugins[@]}"; do
  read -r name folder <<<"$entry"
  spawn "$CXX" "${common[@]}" -shared -o "$out/${folder}_plugin.dll" \
    -DKR_TEST_PLUGIN_HEADER="<${folder}/${folder}_plugin.h>" -DKR_TEST_PLUGIN_ENTRY="${name}RegisterWithRegistrar" \
    -DKR_TEST_PLUGIN_NAME="\"${name}\"" "$here/test_plugin/test_plugin.cpp" \
    -Wl,--out-implib,"$obj/lib${folder}_plugin.dll.a" "${link_static[@]}" "$obj/libkorvane_engine.dll.a"
  plugin_libs+=("$obj/lib${folder}_plugin.dll.a")
done
join

# 4. The host, linked at load time against the engine and the plug-ins.
"$CXX" -municode -mwindows -o "$out/korvane_remote.exe" "${runner_objects[@]}" \
  "$obj/korvane_remote.res.o" "$obj/libkorvane_engine.dll.a" "${plugin_libs[@]}" "${link_static[@]}" \
  -ldwmapi -lole32 -lshell32 -lgdi32 -luser32 -ladvapi32

echo "build_host: built into $out"
