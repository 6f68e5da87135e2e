#!/usr/bin/env bash
# Builds the Debian package, the arm64 one where g++-aarch64-linux-gnu is
# installed and the Windows zip where MinGW-w64 is, twice from the last commit, in two clones at two different paths, with
# SOURCE_DATE_EPOCH set to the commit's time, and fails unless both builds
# give the same bytes.
# Usage: packaging/reproducible.sh
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
export SOURCE_DATE_EPOCH
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

windows= arm64=
command -v x86_64-w64-mingw32-g++-posix >/dev/null && windows=yes
command -v aarch64-linux-gnu-g++ >/dev/null && arm64=yes

# build DIR: clones HEAD into DIR and packs it there.
build() {
  local dir=$1
  git clone -q --no-local . "$dir"
  cmake -S "$dir" -B "$dir/build" -DSTACKDECK_TESTS=OFF >/dev/null
  cmake --build "$dir/build" -j >/dev/null
  (cd "$dir/build" && cpack -G DEB >/dev/null 2>&1)
  if [[ -n $arm64 ]]; then
    cmake -S "$dir" -B "$dir/build-arm64" --toolchain "$dir/cmake/aarch64-linux-gnu.cmake" \
      -DSTACKDECK_TESTS=OFF >/dev/null
    cmake --build "$dir/build-arm64" -j >/dev/null
    (cd "$dir/build-arm64" && cpack -G DEB >/dev/null 2>&1)
  fi
  if [[ -n $windows ]]; then
    cmake -S "$dir" -B "$dir/build-windows" --toolchain "$dir/cmake/mingw-w64.cmake" \
      -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$dir/build-windows" -j >/dev/null
    (cd "$dir/build-windows" && cpack -G ZIP >/dev/null)
  fi
}

build "$work/first"
build "$work/second-clone"
for first in "$work"/first/build/stackdeck_*.deb "$work"/first/build-arm64/stackdeck_*.deb \
  "$work"/first/build-windows/stackdeck-*.zip; do
  [[ -e $first ]] || continue
  second=$work/second-clone/${first#"$work"/first/}
  if ! cmp "$first" "$second"; then
    echo "FAIL two builds of $(git rev-parse --short HEAD) differ: $(basename "$first")"
    exit 1
  fi
  echo "ok   $(basename "$first") is the same in both builds: $(sha256sum <"$first" | cut -c1-16)"
done
[[ -n $arm64 ]] || echo "g++-aarch64-linux-gnu is not installed; the arm64 package was not built"
[[ -n $windows ]] || echo "MinGW-w64 is not installed; the Windows zip was not built"
