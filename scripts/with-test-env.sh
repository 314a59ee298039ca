#!/usr/bin/env bash
# Runs one test headless with its own temporary home for stored data.
#   with-test-env.sh [--xvfb] program [args...]
set -euo pipefail
xvfb=0
if [ "${1:-}" = "--xvfb" ]; then xvfb=1; shift; fi

scratch=$(mktemp -d "${TMPDIR:-/tmp}/korvane-test.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
export HOME="$scratch/home" XDG_DATA_HOME="$scratch/data" XDG_CONFIG_HOME="$scratch/config" XDG_CACHE_HOME="$scratch/cache"
export XDG_RUNTIME_DIR="$scratch/run"
mkdir -p "$HOME" "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export QT_QPA_FONTDIR="${QT_QPA_FONTDIR:-/usr/share/fonts}"
if [ "$(id -u)" -eq 0 ]; then export QTWEBENGINE_DISABLE_SANDBOX=1; fi
# No test reaches the online video service: its pages point at a closed loopback port, and the stream
# resolver found first on PATH is the fake player's stand-in (tests that need another put theirs first).
root=$(cd "$(dirname "$0")/.." && pwd)
export KORVANE_VIDEO_PAGE_BASE="${KORVANE_VIDEO_PAGE_BASE:-http://127.0.0.1:9}"
export PATH="$root/tools/fake-player/stand-ins:$PATH"

if [ $xvfb -eq 1 ]; then
  export QTWEBENGINE_CHROMIUM_FLAGS="${QTWEBENGINE_CHROMIUM_FLAGS:---disable-gpu}"
  "xvfb-run" -a -s "-screen 0 1920x1080x24" "$@"
else
  # A desktop-sized screen (the plug-in's own is 800x600): windows of the tests lie on it whole, so that
  # a press Qt routes by its place on the screen (a delayed press of the drag scroller) finds its widget.
  export QT_QPA_PLATFORM="offscreen:configfile=$root/scripts/offscreen-screen.json"
  export QTWEBENGINE_CHROMIUM_FLAGS="${QTWEBENGINE_CHROMIUM_FLAGS:---disable-gpu}"
  "$@"
fi
