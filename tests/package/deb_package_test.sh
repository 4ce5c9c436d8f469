#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks the Debian package that make deb left in BUILD_DIR: its name, control
# fields and contents, then installs it into a throwaway root (with dpkg as root,
# else by unpacking it) and runs the installed program.
#   deb_package_test.sh BUILD_DIR
set -uo pipefail

build=${1:?build folder}
passed=0
failed=0
check() {  # check DESCRIPTION COMMAND...
  local what=$1
  shift
  if "$@"; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "deb: FAILED: $what" >&2
  fi
}
field() { dpkg-deb --field "$package" "$1"; }
equals() { [[ "$1" == "$2" ]] || { echo "  got '$1', expected '$2'" >&2; return 1; }; }
matches() { [[ "$1" =~ $2 ]] || { echo "  got '$1', expected to match '$2'" >&2; return 1; }; }
lacks() { [[ "$1" != *"$2"* ]] || { echo "  '$1' holds '$2'" >&2; return 1; }; }

if ! command -v dpkg-deb >/dev/null; then
  echo "deb: no dpkg-deb on this system: the package is not checked"
  exit 0
fi
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
arch=$(dpkg --print-architecture)
package="$build/tintwell_${version}_${arch}.deb"
if [[ ! -f "$package" ]]; then
  echo "deb: FAILED: no $package" >&2
  echo "deb: 0 passed, 1 failed"
  exit 1
fi

check "package name" equals "$(field Package)" tintwell
check "version from the build" matches "$version" '^[0-9]+\.[0-9]+\.[0-9]+$'
check "version field" equals "$(field Version)" "$version"
check "architecture" equals "$(field Architecture)" "$arch"
check "maintainer" matches "$(field Maintainer)" '^[^<]+ <[^>]+@[^>]+>$'
check "section" equals "$(field Section)" utils
check "summary" equals "$(dpkg-deb --field "$package" Description | head -1)" \
  "turn plain-text bulletins into ANSI colour files"
# Depends comes from the libraries the binary links; the sound library is only
# recommended, as the program runs silent without it.
depends=$(field Depends)
check "depends on the C library" matches "$depends" '(^|, )libc6 \(>= [0-9.]+\)'
check "depends on the terminal library" matches "$depends" '(^|, )libtinfo6'
check "does not depend on the sound library" lacks "$depends" sdl
check "recommends the sound library" equals "$(field Recommends)" libsdl2-2.0-0

files=$(dpkg-deb --contents "$package" | awk '$1 !~ /^d/ {print $NF}' | sort | tr '\n' ' ')
check "contents" equals "$files" \
  "./usr/bin/tintwell ./usr/share/doc/tintwell/README.md ./usr/share/man/man1/tintwell.1.gz "

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
if [[ $(id -u) -eq 0 ]]; then
  # An empty package database of its own: the root's dependencies are not there.
  mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
  touch "$root/var/lib/dpkg/status"
  check "installs with dpkg" dpkg --root="$root" --force-depends --force-script-chrootless \
    --log=/dev/null -i "$package" >/dev/null 2>&1
else
  check "unpacks" dpkg-deb -x "$package" "$root"
fi
program="$root/usr/bin/tintwell"
check "installed program is stripped" \
  bash -c "! readelf --section-headers '$program' | grep -qE '\.(symtab|debug_info)'"
check "installed program tells its version" equals "$("$program" --version)" "tintwell $version"
# The first line after the page's comments (its licence line).
check "installed manual page" matches \
  "$(gzip -dc "$root/usr/share/man/man1/tintwell.1.gz" | grep -m1 -v '^\.\\"')" '^\.TH TINTWELL 1'

echo "deb: $passed passed, $failed failed"
[[ $failed -eq 0 ]]
