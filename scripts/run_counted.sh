#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a GoogleTest program (the command and its arguments) and fails unless it ran
# every test it lists, and at least one: a stage whose tests have all gone, or that
# a filter has emptied, does not pass in silence.
set -euo pipefail
listed=$("$@" --gtest_list_tests | grep -c '^  ' || true)
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
"$@" --gtest_brief=1 2>&1 | tee "$log" || status=$?
[[ $status -eq 0 ]] || exit "$status"
ran=$(sed -n 's/^\[==========\] \([0-9]*\) tests\{0,1\} from .* ran\..*/\1/p' "$log" | tail -n 1)
if [[ -z $ran || $ran -eq 0 || $ran -ne $listed ]]; then
  echo "run_counted: ${ran:-no} tests ran of the $listed listed: $*" >&2
  exit 1
fi
echo "run_counted: $ran tests ran of the $listed listed"
