#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks the manual page: groff and man find nothing to warn about, its NAME line
# is the package's summary, its sections come in the usual order, and it knows
# the version, every option of --help and the licence's copyright line.
#   manual_page_test.sh BUILD_DIR
set -uo pipefail

build=${1:?build folder}
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
page="$source_dir/man/tintwell.1"
cached() { sed -n "s/^$1:STATIC=//p" "$build/CMakeCache.txt"; }
label=man
source "$source_dir/tests/package/check_support.sh"

# On the device a UTF-8 terminal reads the page with, which has every glyph it names.
check "groff -ww finds nothing" equals "$(groff -ww -z -man -t -Tutf8 "$page" 2>&1)" ""
check "man --warnings finds nothing" equals \
  "$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)" ""
check "NAME is the package's summary" equals "$(lexgrog "$page" 2>&1)" \
  "$page: \"tintwell - $(cached CMAKE_PROJECT_DESCRIPTION)\""
check "the version" equals "$(sed -n 's/^\.TH TINTWELL 1 "[^"]*" "\([^"]*\)".*/\1/p' "$page")" \
  "tintwell $(cached CMAKE_PROJECT_VERSION)"
check "sections in the usual order" equals "$(sed -n 's/^\.SH //p' "$page" | tr '\n' ,)" \
  "NAME,SYNOPSIS,DESCRIPTION,OPTIONS,EXIT STATUS,SIGNALS,ENVIRONMENT,FILES,EXAMPLES,\
DIAGNOSTICS,SEE ALSO,AUTHOR,REPORTING BUGS,COPYRIGHT,"

source=$(cat "$page")
options=$(sed -n '/^\.SH OPTIONS/,/^\.SH /p' "$page")
for option in $(help_options "$build/tintwell"); do
  check "OPTIONS tells $option" holds "$options" "${option//-/\\-}"
done
environment=$(sed -n '/^\.SH ENVIRONMENT/,/^\.SH /p' "$page")
for variable in TERM NO_COLOR; do
  check "ENVIRONMENT tells $variable" holds "$environment" ".B $variable"
done
check "COPYRIGHT holds the licence's line" holds \
  "$(sed -n '/^\.SH COPYRIGHT/,$p' "$page")" "$(grep -m1 '^Copyright ' "$source_dir/LICENSE")"
check "the file-name rules" holds "$source" ".SS File names"

# The page is the users' complete reference: the facts the README leaves to it,
# each by a phrase of the page as man shows it (one paragraph a line, however long,
# with no word hyphenated, spaces squeezed).
shown=$(LC_ALL=C MANROFFOPT=-rHY=0 MANWIDTH=20000 man -E ascii -l "$page" 2>/dev/null | tr -s ' ')
tells() { [[ $shown == *"$1"* ]] || { echo "  the page lacks '$1'" >&2; return 1; }; }
while IFS='|' read -r fact phrase; do
  check "the page tells $fact" tells "$phrase"
done <<'FACTS'
what a key press cuts|the pacing of the sliding credit line is not cut
a lone modifier key|A lone Shift, Ctrl or Alt press sends nothing
where the picture stays|the shell's prompt comes back below it
a stopped terminal is waited for|a terminal stopped with Ctrl+S
a silent sound system|half a second at most
the plain-text screen|25 lines of plain text
the signals that end a run|every other signal that would end a program
a death by the signal|the program then dies by that signal
an ignored signal|stays ignored
a suspended run|Ctrl+Z (SIGTSTP) suspends the run
a file-size limit|ulimit -f
the line ends of the configuration|A line ends at CR LF, at LF or at a lone CR
the line ends of a bulletin|is read as LF text
the end-of-file byte|the byte 0x1A ends the file
the name rules|Each part of a path holds one dot at most
the longest name|at most 129 bytes
case in names|Names are case-sensitive
a background's own parameters|SGR parameters of its own
the temporary file|.tintwell-XXXXXX
an unchanged output|left untouched, with its date and inode
the permission bits|takes the old one's permission bits
a linked output|the folder of the link's final target
outputs written in place|is written in place as the bytes come: cut, then written
an output written over at its close|only that final write over the old bytes is not atomic
the attributes carried|its extended attributes (its access control list among them)
a refused change of mode|the output is still replaced whole
runs at once|Two runs at once on the same outputs never mix a file
the record's date|else the day, in UTC, the source last changed
the record's title|35 bytes at most
what --view shows|wraps at column 80 on any terminal
the terminals it runs on|xterm and the terminals that follow it
the sound library|libSDL2-2.0.so.0
names shown escaped|is shown as \xNN
the suggestion of a colour|differs only in case or by one letter
the exit status of a bug|A fault of the program itself
the cron recipe|tintwell --check --no-warnings -u -w -C /srv/board && tintwell -q -u -w -C /srv/board
a run silent when nothing changed|a run that finds nothing new writes nothing
the reason after the code|what was found to cause it
an unknown cause|When the cause is not known, nothing more is said
FACTS

checks_done
