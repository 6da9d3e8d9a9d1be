#!/bin/sh
# Fails, naming the files, when any C++ source of the repository differs from what
# clang-format makes of it with the repository's .clang-format.
set -eu
cd "$(dirname "$0")/.."
# The sources git knows, or every one outside the build folders when this is no checkout.
files=$(git ls-files '*.cpp' '*.h' 2>/dev/null) ||
  files=$(find src tests bench tools fuzz \( -name '*.cpp' -o -name '*.h' \) | sort)
# shellcheck disable=SC2086 # one word a file
if ! report=$(clang-format --dry-run --Werror $files 2>&1); then
  echo "Not formatted as .clang-format says (run clang-format -i on them):"
  echo "$report" | sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error: .*/  \1/p' | uniq
  exit 1
fi
