#!/usr/bin/env bash
# Follows the README on a fresh minimal Debian, made with debootstrap
# --variant=minbase from the archive this machine's apt uses, for its
# release, whose apt is set to answer yes. Every README block but
# install-home, which tests/package.sh runs, runs there as written, with
# tests/document.sh run. In one copy: the prerequisites block,
# the build-and-start command on an answer file, which must end by showing
# that session's console, then the test command, whose session runner checks
# the program so built and whose package check leaves the package in
# build/. In a second, fresh copy: the README's install line on that
# package, then every session of tests/sessions.sh on the stackdeck found on
# PATH, and man, which must open its manual page. Needs root (chroot and
# mount).
# Usage: .ci/fresh-debian.sh
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
work=$(mktemp -d)
mounted=()
cleanup() {
  local point
  for point in "${mounted[@]}"; do
    umount -l "$point" 2>/dev/null || true
  done
  rm -rf --one-file-system "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

# fail LOG WHAT: says that WHAT failed, shows the end of LOG, and exits.
fail() {
  echo "FAIL $2:"
  tail -n 40 "$1"
  exit 1
}

# logged LOG WHAT COMMAND...: runs COMMAND with its output in LOG, failing as
# fail does when it fails.
logged() {
  local log=$1 what=$2
  shift 2
  "$@" >"$log" 2>&1 || fail "$log" "$what"
}

# The release this machine runs, from the archive its apt takes it from.
release=$(. /etc/os-release && echo "$VERSION_CODENAME")
archive=$(apt-get indextargets --format '$(REPO_URI) $(RELEASE)' 'Identifier: Packages' |
  awk -v release="$release" '$2 == release { print $1; exit }')
[[ -n $archive ]] || { echo "apt knows no archive for $release"; exit 1; }

echo "debootstrap --variant=minbase $release"
logged "$work/debootstrap.log" "debootstrap" \
  debootstrap --variant=minbase "$release" "$work/base" "$archive"
# apt-get goes on where a person answers yes.
echo 'APT::Get::Assume-Yes "true";' >"$work/base/etc/apt/apt.conf.d/90assume-yes"

# fresh NAME: a copy of the base system with the kernel's file systems
# mounted, as a terminal and /dev/full need them.
fresh() {
  local root=$work/$1 point
  cp -a "$work/base" "$root"
  for point in proc dev dev/pts; do
    mount --bind "/$point" "$root/$point"
    mounted=("$root/$point" "${mounted[@]}")
  done
}

# inside NAME COMMAND: runs COMMAND with bash as root in NAME, from /src.
inside() {
  chroot "$work/$1" env -i HOME=/root PATH=/usr/local/bin:/usr/bin:/bin:/usr/sbin:/sbin \
    DEBIAN_FRONTEND=noninteractive LANG=C.UTF-8 bash -euo pipefail -c "cd /src && $2"
}

echo "== the README's prerequisites, build-and-start and test commands"
fresh build
mkdir "$work/build/src"
git ls-files -z --cached --others --exclude-standard |
  tar --null -T - -c | tar -x -C "$work/build/src"
# readme NAME MARK: runs the README's block MARK in NAME.
readme() {
  inside "$1" "tests/document.sh run README.md '$2'"
}
logged "$work/build.apt.log" "the prerequisites block" readme build prerequisites
# The command prints the build's output, then the session's console.
session=tests/fixtures/spades_only
logged "$work/start.log" "the build-and-start command" \
  readme build start <"$session.input"
tail -c "$(stat -c %s "$session.console")" "$work/start.log" | cmp -s - "$session.console" ||
  fail "$work/start.log" "the build-and-start command, which did not end with $session.console"
echo "ok   the build-and-start command builds the program and starts it"
logged "$work/test.log" "the test command" readme build test
grep -E 'tests passed|left out|not found|Disabled' "$work/test.log" || true
package=$(cd "$work/build/src" && ls build/stackdeck_*_amd64.deb) ||
  fail "$work/test.log" "the test command, which made no build/stackdeck_*_amd64.deb"
echo "ok   the test command passes and packs $package"

echo "== the README's install line, on a second fresh system"
fresh install
# The package, the README and its runner, and the session runner with the
# fixtures.
mkdir -p "$work/install/src/build" "$work/install/src/tests"
cp "$work/build/src/$package" "$work/install/src/build/"
cp README.md "$work/install/src/"
cp -r tests/document.sh tests/sessions.sh tests/fixtures "$work/install/src/tests/"
logged "$work/install.update.log" "apt-get update" inside install "apt-get update -q"
logged "$work/install.apt.log" "the install line" readme install install-system
inside install 'tests/sessions.sh --quiet "stackdeck from PATH" stackdeck tests/fixtures'
logged "$work/man.txt" "man stackdeck" inside install "MANPAGER=cat MANWIDTH=80 man stackdeck"
grep -q '^STACKDECK(1) ' "$work/man.txt" ||
  fail "$work/man.txt" "man stackdeck, which shows no manual page of stackdeck"
echo "ok   man stackdeck opens the manual page"
