#!/usr/bin/env bash
# Runs every session of tests/sessions.sh under wine through the cross-built
# stackdeck.exe and through the one unpacked from the zip in BUILD-DIR,
# expecting the Linux bytes with every line end as CR LF; checks that the
# zip holds its four files with CR LF line ends; and runs each Command
# Prompt example of the zip's README.txt under wine's cmd, expecting exactly
# the output it shows.
# Usage: tests/windows.sh BUILD-DIR FIXTURES   (BUILD-DIR: a mingw-w64 build,
#   with the zip packed by cpack -G ZIP)
set -euo pipefail
here=$(dirname "$(realpath "${BASH_SOURCE[0]}")")
build=$(realpath "$1")
fixtures=$(realpath "$2")
wine=${WINE:-/usr/lib/wine/wine64}
wineserver=${WINESERVER:-/usr/lib/wine/wineserver}
work=$(mktemp -d)
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
cleanup() {
  "$wineserver" -k 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A new prefix takes seconds to make: make it once, with its server kept up
# until the end.
mkdir "$WINEPREFIX"
"$wineserver" -p
"$wine" wineboot --init >"$work/wineboot.log" 2>&1 || {
  cat "$work/wineboot.log"
  exit 1
}

# FIXTURES/windows: what only Windows does, as Ctrl-Z ending input.
"$here/sessions.sh" --quiet --crlf --launcher "$wine" windows "$build/stackdeck.exe" \
  "$fixtures" "$fixtures/windows"

# The zip, unpacked, holds the program and its texts as Windows text.
zip=$(ls "$build"/stackdeck-*-win64.zip)
mkdir "$work/unzipped"
(cd "$work/unzipped" && cmake -E tar xf "$zip")
unzipped=$(ls -d "$work"/unzipped/stackdeck-*-win64)
test -s "$unzipped/stackdeck.exe" || { echo "FAIL the zip holds no stackdeck.exe"; exit 1; }
texts=(README.txt LICENSE.txt stackdeck.txt)
for file in "${texts[@]}"; do
  test -s "$unzipped/$file" || { echo "FAIL the zip holds no $file"; exit 1; }
  if grep -q $'[^\r]$\|^$' "$unzipped/$file"; then
    echo "FAIL $file in the zip has a line end that is not CR LF"
    exit 1
  fi
done
held=$(cd "$unzipped" && ls | sort | tr '\n' ' ')
[[ $held == "$(printf '%s\n' stackdeck.exe "${texts[@]}" | sort | tr '\n' ' ')" ]] ||
  { echo "FAIL the zip holds $held"; exit 1; }
echo "ok   $(basename "$zip") holds stackdeck.exe and ${texts[*]}, in CR LF"
"$here/sessions.sh" --quiet --crlf --launcher "$wine" "stackdeck.exe from the zip" \
  "$unzipped/stackdeck.exe" "$fixtures" "$fixtures/windows"

# README.txt's examples: each run of indented lines that begins with a
# command after "C:\stackdeck> " runs as one batch file, in a folder of its
# own holding the unzipped program, and prints the example's other lines.
perl -e '
  my ($readme, $dir) = @ARGV;
  open my $in, "<:crlf", $readme or die "$readme: $!";
  my ($n, @script, @output) = (0);
  my $flush = sub {
    return unless @script;
    pop @output while @output && $output[-1] eq "";
    $n++;
    open my $cmd, ">", "$dir/$n.cmd" or die;
    print $cmd join("", map { "$_\r\n" } "\@echo off", @script);
    open my $out, ">", "$dir/$n.expected" or die;
    print $out join("", map { "$_\r\n" } @output);
    @script = (); @output = ();
  };
  while (<$in>) {
    chomp;
    if (/^    C:\\stackdeck> (.*)$/) { push @script, $1; next }
    if (@script && /^    (.*)$/) { push @output, $1; next }
    if (@script && /^$/) { push @output, ""; next }
    $flush->();
  }
  $flush->();
' "$unzipped/README.txt" "$work"
examples=0
for script in "$work"/*.cmd; do
  example=$(basename "$script" .cmd)
  mkdir "$work/example-$example"
  cp "$unzipped/stackdeck.exe" "$script" "$work/example-$example/"
  (cd "$work/example-$example" && "$wine" cmd /c "$example.cmd" >output 2>errors) || true
  if ! cmp -s "$work/example-$example/output" "$work/$example.expected"; then
    echo "FAIL README.txt's example $example shows other output:"
    diff <(tr -d '\r' <"$work/$example.expected") <(tr -d '\r' <"$work/example-$example/output") || true
    exit 1
  fi
  examples=$((examples + 1))
done
((examples >= 3)) || { echo "FAIL README.txt has $examples examples, expected 3 or more"; exit 1; }
echo "ok   README.txt's $examples Command Prompt examples show what wine's cmd prints"
