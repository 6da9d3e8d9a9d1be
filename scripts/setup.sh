#!/bin/sh
# Installs every Debian package the build, the tests and the benchmarks need, and
# unpacks the source of Debian's imgui package into the folder given (default
# build-toolkit-source); does nothing when all of it is already there.
set -eu

toolkit_source="${1:-build-toolkit-source}"

PACKAGES="
  g++ cmake ninja-build pkg-config make python3 xz-utils
  libsdl2-dev libgl-dev libstb-dev libfreetype-dev
  libx11-dev libsdl2-image-dev zlib1g-dev nlohmann-json3-dev libutf8proc-dev
  libespeak-ng-dev espeak-ng-data libasound2-dev
  fonts-inter fonts-symbola
  libgtest-dev libbenchmark-dev clang libclang-rt-14-dev clang-format
  xvfb xauth xdotool x11-utils x11-xserver-utils xsel python3-xlib imagemagick openbox
  desktop-file-utils appstream dpkg-dev file lintian devscripts
"

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"

missing=""
for p in $PACKAGES; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done

# Dear ImGui is built from Debian's own source package (Debian's library has 16-bit
# characters): apt must know the sources of the suite its packages come from.
needs_sources=""
if ! apt-cache showsrc imgui 2>/dev/null | grep -q '^Version: 1\.86+'; then
  needs_sources=yes
fi

if [ -n "$needs_sources" ]; then
  . /etc/os-release
  uri=$(apt-get indextargets --format '$(REPO_URI) $(CODENAME) $(COMPONENT)' 2>/dev/null |
        awk -v suite="$VERSION_CODENAME" '$2 == suite && $3 == "main" { print $1; exit }')
  echo "Adding the sources of ${uri:-http://deb.debian.org/debian/} $VERSION_CODENAME to apt"
  printf 'Types: deb-src\nURIs: %s\nSuites: %s\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
    "${uri:-http://deb.debian.org/debian/}" "$VERSION_CODENAME" |
    $SUDO tee /etc/apt/sources.list.d/dravelo-sources.sources > /dev/null
fi

if [ -n "$missing" ] || [ -n "$needs_sources" ]; then
  $SUDO apt-get update
fi
if [ -n "$missing" ]; then
  echo "Installing:$missing"
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends $missing
fi

"$(dirname "$0")/fetch_toolkit_source.sh" "$toolkit_source"
