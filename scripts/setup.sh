#!/usr/bin/env bash
# Installs the Debian packages the build needs, where any is missing.
set -euo pipefail

packages=(cmake make g++ pkg-config libgtest-dev libsdl2-dev libncurses-dev libvterm-dev
  clang libclang-rt-14-dev)

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "setup: installing ${missing[*]}"
if [[ $(id -u) -eq 0 ]]; then
  run=()
elif sudo -n true 2>/dev/null; then
  run=(sudo -n)
else
  echo "setup: missing packages; run:" >&2
  echo "  sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${run[@]}" apt-get install -y -q "${missing[@]}" </dev/null ||
  { "${run[@]}" apt-get update -q </dev/null && "${run[@]}" apt-get install -y -q "${missing[@]}" </dev/null; }
