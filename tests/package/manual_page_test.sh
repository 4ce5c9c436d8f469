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

check "groff -ww finds nothing" equals "$(groff -ww -z -man -t "$page" 2>&1)" ""
check "man --warnings finds nothing" equals \
  "$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)" ""
check "NAME is the package's summary" equals "$(lexgrog "$page" 2>&1)" \
  "$page: \"tintwell - $(cached CMAKE_PROJECT_DESCRIPTION)\""
check "the version" equals "$(sed -n 's/^\.TH TINTWELL 1 "[^"]*" "\([^"]*\)".*/\1/p' "$page")" \
  "tintwell $(cached CMAKE_PROJECT_VERSION)"
check "sections in the usual order" equals "$(sed -n 's/^\.SH //p' "$page" | tr '\n' ,)" \
  "NAME,SYNOPSIS,DESCRIPTION,OPTIONS,EXIT STATUS,ENVIRONMENT,FILES,EXAMPLES,DIAGNOSTICS,\
SEE ALSO,AUTHOR,REPORTING BUGS,COPYRIGHT,"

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

checks_done
