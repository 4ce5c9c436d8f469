#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks that the folders of src/ form one-way layers: a file includes only its own
# folder and the folders listed for it below. Prints every include that breaks
# this, with its file and line, and fails when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."

declare -A allowed=(
  [control]="control screens convert config console core"
  [screens]="screens console core"
  [convert]="convert config core"
  [config]="config core"
  [console]="console core"
  [platform]="platform core"
  [core]="core"
)

status=0
while IFS= read -r -d '' file; do
  folder=${file#src/}
  folder=${folder%%/*}
  [[ $file == src/main.cpp ]] && continue
  if [[ -z ${allowed[$folder]+set} ]]; then
    echo "$file: folder '$folder' has no place in the layers"
    status=1
    continue
  fi
  while IFS=: read -r line text; do
    target=$(sed -E 's/.*include[[:space:]]*"([^/"]+)\/.*/\1/' <<<"$text")
    if [[ " ${allowed[$folder]} " != *" $target "* ]]; then
      echo "$file:$line: $folder may not include $target: $text"
      status=1
    fi
  done < <(grep -n -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^/"]+/' "$file" || true)
done < <(find src -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)

exit $status
