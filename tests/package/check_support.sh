# SPDX-License-Identifier: MIT
# What the package's checks share, sourced by each: set `label` first.
#   check DESCRIPTION COMMAND...   counts COMMAND's success or failure
#   checks_done                    prints the count; fails when anything failed
passed=0
failed=0
check() {
  local what=$1
  shift
  if "$@"; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "$label: FAILED: $what" >&2
  fi
}
checks_done() {
  echo "$label: $passed passed, $failed failed"
  [[ $failed -eq 0 ]]
}
equals() { [[ "$1" == "$2" ]] || { echo "  got '$1', expected '$2'" >&2; return 1; }; }
matches() { [[ "$1" =~ $2 ]] || { echo "  got '$1', expected to match '$2'" >&2; return 1; }; }
holds() { [[ "$1" == *"$2"* ]] || { echo "  '$1' lacks '$2'" >&2; return 1; }; }
lacks() { [[ "$1" != *"$2"* ]] || { echo "  '$1' holds '$2'" >&2; return 1; }; }

# The options that PROGRAM --help lists, one a line: they stand in the first 24
# columns of its option list, which ends at "Exit status:".
help_options() {
  "$1" --help | sed '/^Exit status:/q' | cut -c1-24 | grep -oE -- '(^| )--?[A-Za-z][-A-Za-z0-9]*' |
    tr -d ' '
}
