#!/bin/sh
# Installs every Debian package the build, the tests and the benchmarks need;
# does nothing when all of them are already present.
set -eu

PACKAGES="
  g++ cmake ninja-build pkg-config make python3
  libimgui-dev libsdl2-dev libgl-dev libstb-dev libfreetype-dev
  libx11-dev libspng-dev nlohmann-json3-dev libutf8proc-dev
  libespeak-ng-dev espeak-ng-data libasound2-dev
  fonts-inter
  libgtest-dev libbenchmark-dev clang libclang-rt-14-dev
  xvfb xauth xdotool x11-utils x11-xserver-utils imagemagick openbox
  desktop-file-utils appstream dpkg-dev file
"

missing=""
for p in $PACKAGES; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done

[ -z "$missing" ] && exit 0

echo "Installing:$missing"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
$SUDO apt-get update
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends $missing
