#!/usr/bin/env bash
# Installs the build into a temporary prefix and packs it as a Debian package,
# then runs each installed copy of stackdeck through one successful session.
# With --lintian, and where lintian is installed, the package must pass it: no
# error or warning, and no informational tag but those listed below with their
# reasons. (A sanitizer build is not hardened, so it is not a release package.)
# Usage: tests/package.sh BUILD-DIR FIXTURES [--lintian]
set -euo pipefail
build=$(realpath "$1")
fixtures=$(realpath "$2")
check_lintian=${3:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Informational lintian tags the package may carry, as "I: stackdeck: TAG"
# lines, each after a comment saying why. None so far.
accepted_info_tags=()

# session EXE: one run from a fresh working directory, checked byte for byte.
session() {
  local exe=$1 run
  run=$(mktemp -d -p "$work")
  (cd "$run" && "$exe" <"$fixtures/spades_only.input" >"$run/console")
  cmp "$run/console" "$fixtures/spades_only.console"
  cmp "$run/testGameNew.txt" "$fixtures/spades_only.deck"
}

# docs ROOT: the manual page and the changelog, compressed, and the copyright.
docs() {
  local root=$1
  gzip -t "$root/share/man/man1/stackdeck.1.gz" "$root/share/doc/stackdeck/changelog.gz"
  grep -q '^License: Expat$' "$root/share/doc/stackdeck/copyright"
}

# Installed files.
cmake --install "$build" --strip --prefix "$work/prefix" >/dev/null
test -x "$work/prefix/bin/stackdeck"
docs "$work/prefix"
session "$work/prefix/bin/stackdeck"
echo "ok   cmake --install"

# The Debian package.
(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/pkg" >/dev/null)
deb=$(ls "$work"/pkg/stackdeck_*.deb)
dpkg-deb -x "$deb" "$work/unpacked"
docs "$work/unpacked/usr"
dpkg-deb -f "$deb" Package Description | grep -q '^Package: stackdeck$'
session "$work/unpacked/usr/bin/stackdeck"
echo "ok   cpack -G DEB"

if [[ $check_lintian != --lintian ]]; then
  exit 0
fi
if ! command -v lintian >/dev/null; then
  echo "lintian is not installed; the package was not checked"
  exit 0
fi
if ! lintian --display-info --tag-display-limit 0 --fail-on none "$deb" \
  >"$work/lintian" 2>"$work/lintian.err"; then
  echo "lintian failed:"
  cat "$work/lintian.err"
  exit 1
fi
unexpected=$(grep -E '^[EWI]: ' "$work/lintian" |
  grep -vxF -f <(printf '%s\n' "${accepted_info_tags[@]}") || true)
if [[ -n $unexpected ]]; then
  echo "lintian reports:"
  echo "$unexpected"
  exit 1
fi
echo "ok   lintian"
