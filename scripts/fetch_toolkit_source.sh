#!/bin/sh
# Unpacks the source of Debian's imgui 1.86 package (Debian's patches applied) into
# the folder given, unless it is there already. apt checks what it downloads against
# the signed index of the archive. Needs a deb-src entry; the set-up adds one.
set -eu

destination="$1"
[ -f "$destination/imgui.h" ] && exit 0

version=$(apt-cache showsrc imgui 2>/dev/null | sed -n 's/^Version: \(1\.86+.*\)$/\1/p' | head -n 1)
if [ -z "$version" ]; then
  echo "The source of Debian's imgui 1.86 package is not known to apt: run 'make setup' (it adds a deb-src entry)." >&2
  exit 1
fi

# Unpacked beside the destination and renamed into place, so that an interrupted
# fetch never leaves a half tree that looks complete.
parent=$(dirname "$destination")
mkdir -p "$parent"
work=$(mktemp -d "$parent/.imgui-fetch.XXXXXX")
trap 'rm -rf "$work"' EXIT
(
  cd "$work"
  # Run as root, apt warns that its sandbox user cannot write here: said only on failure.
  if ! apt-get source --download-only -qq "imgui=$version" 2> apt.log; then
    cat apt.log >&2
    exit 1
  fi
  # The .dsc's own signature cannot be checked without Debian's developer keys; apt
  # has checked every file against the archive's signed index.
  if ! dpkg-source --no-copy -x imgui_*.dsc tree > dpkg-source.log 2>&1; then
    cat dpkg-source.log >&2
    exit 1
  fi
)
rm -rf "$destination"
mv "$work/tree" "$destination"
