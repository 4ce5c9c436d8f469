#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs every fuzz target for a bounded time on its committed seed corpus.
#   run_fuzzers.sh BUILD_DIR SECONDS_EACH
# New inputs go to BUILD_DIR/fuzz-corpus/<target>, never into fuzz/corpus; a crash is
# kept as BUILD_DIR/fuzz-artifacts/<target>-crash-*. Ends non-zero when any target
# fails, after the others have run.
set -uo pipefail

build=${1:?build folder}
seconds=${2:-60}
here=$(cd "$(dirname "$0")" && pwd)
# The targets the build made, as fuzz/CMakeLists.txt lists them.
mapfile -t targets <"$build/fuzz/targets.txt"

failed=()
total=0
for target in "${targets[@]}"; do
  binary="$build/fuzz/fuzz_$target"
  seeds="$here/corpus/$target"
  work="$build/fuzz-corpus/$target"
  artifacts="$build/fuzz-artifacts"
  mkdir -p "$work" "$artifacts"
  log="$build/fuzz-artifacts/$target.log"
  "$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=1024 -print_final_stats=1 \
    -artifact_prefix="$artifacts/$target-" "$work" "$seeds" </dev/null >"$log" 2>&1
  status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  runs=${runs:-0}
  total=$((total + runs))
  if [[ $status -eq 0 ]]; then
    printf 'fuzz %-16s %10s executions in %ss: ok\n' "$target" "$runs" "$seconds"
  else
    printf 'fuzz %-16s FAILED (status %d); log %s\n' "$target" "$status" "$log"
    grep -E '^(==[0-9]+==ERROR|SUMMARY|.*runtime error|artifact_prefix|Test unit written)' "$log" |
      head -10
    failed+=("$target")
  fi
done
printf 'fuzz: %d executions in all\n' "$total"
[[ ${#failed[@]} -eq 0 ]] || { echo "fuzz: failing targets: ${failed[*]}" >&2; exit 1; }
