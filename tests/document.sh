#!/usr/bin/env bash
# Reads the blocks of the project's documents, so that checks run the
# commands and examples a document shows exactly as it shows them. Needs
# only bash and a POSIX awk.
#
# Usage: tests/document.sh COMMAND DOCUMENT [MARK], COMMAND one of:
#   block DOCUMENT MARK   the block right after the line <!-- block: MARK -->;
#                         fails when there is none
#   run DOCUMENT MARK [WORD=TEXT...]
#                         runs that block with bash -euo pipefail -c in the
#                         current directory, each WORD of it replaced by
#                         TEXT where it stands as a word: not next to a
#                         letter, digit, "_", "-" or "."
#   transcripts DOCUMENT  every transcript of a Markdown document or manual
#                         page, in the form below
#   batches DOCUMENT DIR  every Command Prompt transcript of a plain text
#                         document, numbered from 1: its commands as the
#                         batch file DIR/N.cmd, the output they show as
#                         DIR/N.expected, both with CR LF line ends, the
#                         folder its prompt shows as DIR/N.folder and where
#                         it begins, as DOCUMENT:LINE, as DIR/N.where
#   code DOCUMENT         every line of code DOCUMENT shows: each line of
#                         each block, and each inline code span
#
# A document's kind is its name's: Markdown (.md), plain text (.txt) or a
# manual page (.1 to .9); a CR ending a line is dropped. Its blocks:
# - Markdown and plain text: 4-space-indented blocks, which begin after an
#   empty line or a mark and end before the first line that is neither empty
#   nor indented, shown without their indent; Markdown's ``` fences as well.
# - Manual page: the no-fill blocks, from .nf to .fi, as written: their
#   escapes are left to the reader (tests/manual_page.h).
# Its transcripts:
# - Markdown: the fences marked console; a manual page: every no-fill block.
#   "$ " stands before each command.
# - Plain text: the indented blocks that begin with a Command Prompt prompt,
#   as "C:\stackdeck> "; each line after that same prompt is a command.
# The lines that are not commands are the output of the command before.
#
# A transcript is printed as lines of a word, one space and a text:
#   transcript DOCUMENT:LINE   a transcript begins, at that line
#   command TEXT               a command
#   output TEXT                a line the command above prints, or the next
#                              line of a command that ends with a backslash
set -euo pipefail
# usage: says how the script is called, and fails.
usage() {
  echo "usage: $0 block DOCUMENT MARK | run DOCUMENT MARK [WORD=TEXT...] | transcripts DOCUMENT | batches DOCUMENT DIR | code DOCUMENT" >&2
  exit 2
}

# replaced TEXT WORD TEXT2: TEXT with each WORD that stands as a word, as
# run says, replaced by TEXT2.
replaced() {
  local rest=$1 word=$2 by=$3 done_part='' before
  local word_character='[A-Za-z0-9_.-]'
  while [[ $rest == *"$word"* ]]; do
    before=${rest%%"$word"*}
    rest=${rest#*"$word"}
    if [[ $done_part$before =~ $word_character$ || $rest =~ ^$word_character ]]; then
      done_part+=$before$word
    else
      done_part+=$before$by
    fi
  done
  printf '%s\n' "$done_part$rest"
}

if [[ ${1-} == run && $# -ge 3 ]]; then
  block=$(bash "${BASH_SOURCE[0]}" block "$2" "$3")
  shift 3
  for replacement in "$@"; do
    [[ $replacement == ?*=* ]] || usage
    block=$(replaced "$block" "${replacement%%=*}" "${replacement#*=}")
  done
  exec bash -euo pipefail -c "$block"
fi
mode=${1-} document=${2-} mark= dir=
case $mode:$# in
  block:3) mark=$3 ;;
  batches:3) dir=$3 ;;
  transcripts:2 | code:2) ;;
  *) usage ;;
esac
case $document in
  *.md) kind=markdown ;;
  *.txt) kind=text ;;
  *.[1-9]) kind=manual ;;
  *) echo "$document: not a Markdown, text or manual page file" >&2 && exit 2 ;;
esac

awk -v mode="$mode" -v kind="$kind" -v mark="<!-- block: $mark -->" -v dir="$dir" '
  function fail(line, message) {
    printf "%s:%d: %s\n", FILENAME, line, message > "/dev/stderr"
    failed = 1
    exit 1
  }

  function open_block(type, info) {
    block_type = type; block_info = info; block_start = NR; block_size = 0
    split("", block)
  }

  # Hands the block just read to what was asked for.
  function close_block(   i) {
    if (mode == "block" && found) {
      for (i = 1; i <= block_size; i++) print block[i]
      printed = 1
      exit 0
    }
    if (mode == "code") {
      for (i = 1; i <= block_size; i++) print block[i]
    } else if (mode == "transcripts" && (block_type == "nofill" || block_info == "console")) {
      transcript("$ ")
    } else if (mode == "batches" && kind == "text" && match(block[1], /^[A-Za-z]:\\[^>]*> /)) {
      batch(substr(block[1], 1, RLENGTH))
    }
    block_type = ""
    after_blank = 0
  }

  # Prints the block as a transcript whose commands follow `prompt`.
  function transcript(prompt,   i) {
    if (index(block[1], prompt) != 1) {
      fail(block_start, "a transcript that does not begin with a command: " block[1])
    }
    print "transcript " FILENAME ":" block_start
    for (i = 1; i <= block_size; i++) {
      if (index(block[i], prompt) == 1) {
        print "command " substr(block[i], length(prompt) + 1)
      } else {
        print "output " block[i]
      }
    }
  }

  # Writes the block, whose commands follow the Command Prompt `prompt`, as
  # the next batch file with its expected output, folder and place.
  function batch(prompt,   i, out) {
    out = dir "/" ++batches
    print substr(prompt, 1, length(prompt) - 2) > (out ".folder")
    print FILENAME ":" block_start > (out ".where")
    printf "@echo off\r\n" > (out ".cmd")
    printf "" > (out ".expected")
    for (i = 1; i <= block_size; i++) {
      if (index(block[i], prompt) == 1) {
        printf "%s\r\n", substr(block[i], length(prompt) + 1) > (out ".cmd")
      } else {
        printf "%s\r\n", block[i] > (out ".expected")
      }
    }
    close(out ".folder"); close(out ".where"); close(out ".cmd"); close(out ".expected")
  }

  # Prints the inline code spans of a Markdown prose line; a span may go on
  # over the line end.
  function spans(line,   i, c) {
    if (in_span) sub(/^ +/, "", line)
    for (i = 1; i <= length(line); i++) {
      c = substr(line, i, 1)
      if (c != "`") {
        if (in_span) span = span c
      } else if (in_span) {
        if (span != "") print span
        in_span = 0
      } else {
        in_span = 1
        span = ""
      }
    }
    if (in_span) span = span " "
  }

  BEGIN { after_blank = 1 }
  { sub(/\r$/, "") }

  block_type == "nofill" {
    if ($0 == ".fi") close_block()
    else block[++block_size] = $0
    next
  }
  block_type == "fence" {
    if ($0 ~ /^```[ ]*$/) close_block()
    else block[++block_size] = $0
    next
  }
  block_type == "indented" {
    if ($0 ~ /^    /) {
      for (; blanks > 0; blanks--) block[++block_size] = ""
      block[++block_size] = substr($0, 5)
      next
    }
    if ($0 ~ /^ *$/) { blanks++; next }
    close_block()
  }

  kind == "manual" && $0 == ".nf" { open_block("nofill"); next }
  kind == "markdown" && /^```/ { open_block("fence", substr($0, 4)); next }
  kind != "manual" && after_blank && /^    / {
    open_block("indented")
    blanks = 0
    block[++block_size] = substr($0, 5)
    next
  }
  mode == "block" && found { fail(NR, "no block right after " mark) }
  {
    after_blank = $0 ~ /^ *$/ || $0 ~ /^<!-- block: [^ ]+ -->$/
    if (after_blank) in_span = 0
    if (mode == "block" && $0 == mark) found = 1
    if (mode == "code" && kind == "markdown") spans($0)
  }

  END {
    if (failed) exit 1
    if (printed) exit 0
    if (block_type == "indented") close_block()
    else if (block_type != "") fail(block_start, "this block is not closed")
    if (mode == "block") fail(NR, "no line " mark)
  }
' "$document"
