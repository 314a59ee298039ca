#!/usr/bin/env bash
# Installs every Debian 12 package the project needs to build, run and test. Safe to run again.
set -euo pipefail

packages=(
  # toolchain
  build-essential cmake ninja-build pkg-config git clang clang-format libfuzzer-14-dev libclang-rt-14-dev
  # Qt 6.4
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev qt6-websockets-dev qt6-multimedia-dev
  qt6-webengine-dev qt6-svg-dev qt6-httpserver-dev qt6-qpa-plugins libqt6svgwidgets6
  # libraries
  nlohmann-json3-dev libmpv-dev libmpv2 libzxing-dev qtkeychain-qt6-dev
  # fonts: Myanmar text, the emojis and the icon font
  fonts-noto-core fonts-noto-color-emoji fonts-material-design-icons-iconfont fonts-dejavu-core
  # headless test runs, audio capture and media fixtures
  xvfb xauth pulseaudio pulseaudio-utils ffmpeg dbus
  # stream addresses of online videos for the device player
  yt-dlp
  # Windows host: cross compiler, Wine, and Python for the host tests' driver
  g++-mingw-w64-x86-64 wine64 python3
  # the Debian package and its test: checks of the package and the desktop entry, a network namespace
  lintian desktop-file-utils iproute2
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all packages present"
  exit 0
fi

SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
