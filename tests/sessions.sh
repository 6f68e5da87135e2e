#!/usr/bin/env bash
# The one definition of what a run of a stackdeck executable must produce.
# Each session runs the executable in a fresh working directory and expects
# exactly a console, a deck file (or none), an exit status and nothing on
# standard error:
# - every NAME.input of FIXTURES and of each MORE directory, with
#   NAME.console, and NAME.deck with status 0 where it exists, else status 1
#   and no deck file;
# - then, with inputs of FIXTURES and the consoles of FIXTURES/prepared, what
#   stands around a run: an earlier deck file, a symbolic link, arguments, a
#   directory in the deck file's way, a deck file that cannot be written or is
#   cut short, a failing standard output, and standard input that cannot be
#   read.
# Usage: tests/sessions.sh [--crlf] [--quiet] [--launcher COMMAND] LABEL EXE FIXTURES [MORE...]
#   --crlf      every line end of the console and the deck file is CR LF
#   --quiet     prints only the sessions that fail, and the count
#   --launcher  starts the executable as COMMAND EXE, COMMAND split at blanks
#               (as wine, valgrind or qemu run it)
set -euo pipefail
line_ends=lf
quiet=
launcher=()
while [[ $1 == --* ]]; do
  case $1 in
    --crlf) line_ends=crlf ;;
    --quiet) quiet=yes ;;
    --launcher) read -ra launcher <<<"$2" && shift ;;
    *) echo "unknown option $1" >&2 && exit 2 ;;
  esac
  shift
done
label=$1
exe=$(realpath "$2")
fixtures=$(realpath "$3")
prepared=$fixtures/prepared
shift 3
more=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The deck file a run writes, and what a run may write before a failure.
deck_name=testGameNew.txt
file_size_limit=200

# expected FILE: the bytes of FILE with the line ends the executable writes.
expected() {
  if [[ $line_ends == crlf ]]; then
    perl -pe 's/\n/\r\n/g' "$1"
  else
    cat "$1"
  fi
}

# run DIR INPUT SETUP [ARGUMENT...]: runs the executable in DIR on INPUT
# ("closed": with standard input closed) and prints its exit status. SETUP
# "stdout-full" sends standard output to /dev/full; "cut-short" lets the run
# write no more than file_size_limit bytes to a file, which the console of a
# session stays below.
run() {
  local dir=$1 input=$2 setup=$3 status=0
  shift 3
  local command=("${launcher[@]}" "$exe" "$@") out=$dir/console
  [[ $setup == cut-short ]] && command=(prlimit --fsize="$file_size_limit" -- "${command[@]}")
  [[ $setup == stdout-full ]] && out=/dev/full
  (
    cd "$dir"
    # A file grown past the limit fails the write instead of ending the run.
    trap '' XFSZ
    if [[ $input == closed ]]; then
      exec "${command[@]}" <&- >"$out" 2>"$dir/errors"
    fi
    exec "${command[@]}" <"$input" >"$out" 2>"$dir/errors"
  ) || status=$?
  echo "$status"
}

# session NAME INPUT CONSOLE STATUS DECK [SETUP [ARGUMENT...]]: runs the
# executable on INPUT with ARGUMENTs and writes what does not match to
# verdict in the run's directory, or nothing. CONSOLE is the expected console,
# "none" for a console not checked; DECK the expected deck file, or "none"
# when no regular file may be written. SETUP prepares the run's directory:
# "earlier" puts an earlier deck file there, which a refused run must leave
# as it was and any other must replace; "link" makes the deck file a link to
# a file elsewhere, which must then hold the deck; "directory" puts a
# directory in the way, "full" links the deck file to /dev/full, and
# "cut-short" and "stdout-full" are described under run.
session() {
  local name=$1 input=$2 console=$3 status=$4 deck=$5 setup=${6:-}
  shift $(($# < 6 ? $# : 6))
  local dir=$work/runs/$name got fault=
  local file=$dir/$deck_name
  mkdir -p "$dir"
  case $setup in
    earlier)
      { printf 'an earlier deck\n  with trailing blanks  \n'; head -c 4096 /dev/zero | tr '\0' '#'; } |
        tee "$file" >"$dir/../$name.earlier"
      ;;
    link) ln -s "../$name.elsewhere" "$file" && printf 'elsewhere\n' >"$dir/../$name.elsewhere" ;;
    directory) mkdir "$file" ;;
    full) ln -s /dev/full "$file" ;;
  esac
  local verdict=$dir/../$name.verdict
  echo "the session did not finish" >"$verdict"
  got=$(run "$dir" "$input" "$setup" "$@")
  if [[ $got -ne $status ]]; then
    fault="exit status $got, expected $status"
  elif [[ $console != none ]] && ! cmp -s "$dir/console" <(expected "$console"); then
    fault="console differs from $(basename "$console")"
  elif [[ -s $dir/errors ]]; then
    fault="it wrote to standard error: $(head -c 2000 "$dir/errors")"
  else
    fault=$(deck_fault "$file" "$deck" "$setup" "$dir/../$name")
  fi
  if [[ -n $fault ]]; then
    {
      echo "$fault"
      [[ ! -f $dir/console ]] || od -c "$dir/console" | tail -n 8
    } >"$verdict"
  else
    rm "$verdict"
  fi
}

# deck_fault FILE DECK SETUP PREFIX: what is wrong with the deck file FILE
# after a run set up with SETUP, or nothing; PREFIX.earlier and
# PREFIX.elsewhere are the files session made for it.
deck_fault() {
  local file=$1 deck=$2 setup=$3 prefix=$4
  case $setup in
    directory) [[ -d $file ]] || echo "the directory in the way is gone" ;;
    full) [[ -L $file ]] || echo "the link to /dev/full is gone" ;;
    link)
      [[ -L $file ]] && cmp -s "$prefix.elsewhere" <(expected "$deck") ||
        echo "the file the link points to does not hold $(basename "$deck")"
      ;;
    cut-short)
      cmp -s "$file" <(expected "$deck" | head -c "$file_size_limit") ||
        echo "the deck file is not the first $file_size_limit bytes of $(basename "$deck")"
      ;;
    *)
      if [[ $deck != none ]]; then
        cmp -s "$file" <(expected "$deck") || echo "deck file differs from $(basename "$deck")"
      elif [[ $setup == earlier ]]; then
        cmp -s "$file" "$prefix.earlier" || echo "the earlier deck file changed"
      else
        [[ ! -e $file ]] || echo "a deck file was written"
      fi
      ;;
  esac
}

names=()
# start NAME ARGS...: runs session NAME ARGS... in the background, as many at
# a time as there are processors.
start() {
  names+=("$1")
  while (($(jobs -rp | wc -l) >= $(nproc))); do
    wait -n || true
  done
  session "$@" &
}

inputs=("$fixtures"/*.input)
for dir in "${more[@]}"; do
  inputs+=("$(realpath "$dir")"/*.input)
done
for input in "${inputs[@]}"; do
  name=$(basename "$input" .input)
  deck=${input%.input}.deck status=0
  [[ -f $deck ]] || deck=none status=1
  start "$name" "$input" "${input%.input}.console" "$status" "$deck"
done

spades=$fixtures/spades_only
start "replaces a longer earlier deck file" \
  "$spades.input" "$spades.console" 0 "$spades.deck" earlier
for refused in card_not_in_deck input_ends_mid_dialogue; do
  start "$refused, beside an earlier deck file" \
    "$fixtures/$refused.input" "$fixtures/$refused.console" 1 none earlier
done
start "replaces the file a symbolic link points to" \
  "$spades.input" "$spades.console" 0 "$spades.deck" link
start "ignores its arguments" \
  "$spades.input" "$spades.console" 0 "$spades.deck" "" --help
start "a directory in the deck file's way" \
  "$spades.input" "$prepared/deck_file_in_the_way.console" 0 none directory
start "deck file on a full device" \
  "$spades.input" "$prepared/deck_file_cannot_be_written.console" 0 none full
start "deck file cut short at $file_size_limit bytes" \
  "$spades.input" "$prepared/deck_file_cannot_be_written.console" 0 \
  "$spades.deck" cut-short
start "standard output on a full device" \
  "$spades.input" none 0 "$spades.deck" stdout-full
start "input is a directory" / "$prepared/input_cannot_be_read.console" 1 none
start "input is closed" closed "$prepared/input_cannot_be_read.console" 1 none
wait

failed=0
for name in "${names[@]}"; do
  if [[ -f $work/runs/$name.verdict ]]; then
    echo "FAIL $name: $(cat "$work/runs/$name.verdict")"
    failed=$((failed + 1))
  elif [[ -z $quiet ]]; then
    echo "ok   $name"
  fi
done
echo "$label: $((${#names[@]} - failed)) of ${#names[@]} sessions match ($line_ends)"
((failed == 0))
