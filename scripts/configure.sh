#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# cmake's configure step with the arguments given: its warnings and errors are shown,
# its progress lines ("-- ...") are not. Ends with cmake's own status.
set -o pipefail
cmake "$@" 2>&1 | { grep -v -E '^-- ' || true; }
