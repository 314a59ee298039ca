#!/usr/bin/env bash
# Installs what is needed, builds and starts the remote. Without a display it starts under Xvfb.
#   scripts/run.sh [--fake-player] [app arguments...]
#   --fake-player  also start a fake player on 127.0.0.1 (WebSocket 8091, web 5000) to try the remote with
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
fake=0
if [ "${1:-}" = "--fake-player" ]; then fake=1; shift; fi
bash "$root/scripts/setup.sh"
bash "$root/scripts/build.sh"
out="${KR_BUILD_DIR:-$root/build}/out"

if [ $fake -eq 1 ]; then
  # A short clip for every TV channel, the player's files and online videos; the video service's pages
  # and the stream resolver are stand-ins on loopback, so nothing leaves the machine.
  media_dir=$(mktemp -d "${TMPDIR:-/tmp}/korvane-fake-media.XXXXXX")
  ffmpeg -v error -y -f lavfi -i testsrc=size=640x360:rate=25:duration=60 -f lavfi -i sine=f=440:d=60 \
    -c:v libx264 -preset ultrafast -pix_fmt yuv420p -c:a aac -shortest -movflags +faststart "$media_dir/sample.mp4"
  "$out/korvane-fake-player" --host 127.0.0.1 --ws-port 8091 --web-port 5000 --media "$media_dir/sample.mp4" &
  fake_pid=$!
  trap 'kill $fake_pid 2>/dev/null || true; rm -rf "$media_dir"' EXIT
  export KORVANE_VIDEO_PAGE_BASE=http://127.0.0.1:5000
  export KORVANE_FAKE_MEDIA_URL=http://127.0.0.1:5000/media/sample.mp4
  export PATH="$root/tools/fake-player/stand-ins:$PATH"
fi

if [ "$(id -u)" -eq 0 ]; then export QTWEBENGINE_DISABLE_SANDBOX=1; fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "run: no display found, starting under Xvfb"
  xvfb-run -a -s "-screen 0 1920x1080x24" "$out/korvane_remote" "$@"
else
  "$out/korvane_remote" "$@"
fi
