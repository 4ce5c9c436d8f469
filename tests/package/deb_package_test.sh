#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks the Debian package that make deb left in BUILD_DIR: its name, control
# fields and contents, lintian's verdict, the hardening of the binary, the
# documents and the completion it installs, and that make install installs the
# same files; then installs it into a throwaway root (with dpkg as root, else by
# unpacking it) and runs the installed program on the installed example.
#   deb_package_test.sh BUILD_DIR
set -uo pipefail

build=${1:?build folder}
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
field() { dpkg-deb --field "$package" "$1"; }
label=deb
source "$source_dir/tests/package/check_support.sh"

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
description=$(field Description)
check "summary" equals "$(head -1 <<<"$description")" \
  "convert text bulletins to ANSI colour files for bulletin board systems"
check "long description of a few lines" matches "$(sed 1d <<<"$description" | wc -l)" '^[3-9]$'
# Depends comes from the libraries the binary links; the sound library is only
# recommended, as the program runs silent without it.
depends=$(field Depends)
check "depends on the C library" matches "$depends" '(^|, )libc6 \(>= [0-9.]+\)'
check "depends on the terminal library" matches "$depends" '(^|, )libtinfo6'
check "does not depend on the sound library" lacks "$depends" sdl
check "recommends the sound library" equals "$(field Recommends)" libsdl2-2.0-0

doc=usr/share/doc/tintwell
expected_files="./usr/bin/tintwell ./usr/share/bash-completion/completions/tintwell \
./$doc/README.gz ./$doc/changelog.gz ./$doc/copyright \
./$doc/examples/events.txt ./$doc/examples/logo.txt ./$doc/examples/menu.txt \
./$doc/examples/news.txt ./$doc/examples/rules.txt ./$doc/examples/tintwell.cfg ./$doc/examples/weather.txt ./usr/share/man/man1/tintwell.1.gz "
files=$(dpkg-deb --contents "$package" | awk '$1 !~ /^d/ {print $NF}' | sort | tr '\n' ' ')
check "contents" equals "$files" "$expected_files"

# make install: the same files under the prefix.
installed=$(mktemp -d)
root=$(mktemp -d)
trap 'rm -rf "$root" "$installed"' EXIT
cmake --install "$build" --prefix "$installed/prefix" --strip >/dev/null
check "make install installs the package's files" equals \
  "$(cd "$installed/prefix" && find . ! -type d | sed 's|^\./|./usr/|' | sort | tr '\n' ' ')" \
  "$expected_files"

# lintian: no error and no warning; what it has to say is shown either way.
if command -v lintian >/dev/null; then
  lintian_output=$(lintian --fail-on error,warning --display-info --pedantic "$package" 2>&1)
  lintian_status=$?
  lintian_output=$(grep -v '^running with root privileges is not recommended!$' <<<"$lintian_output")
  check "lintian finds no error and no warning" equals "$lintian_status" 0
  echo "deb: lintian: ${lintian_output:-no tag}"
else
  echo "deb: FAILED: no lintian (scripts/setup.sh test installs it)" >&2
  failed=$((failed + 1))
fi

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

# The hardening, as the binary shows it: bound at start-up with a read-only
# relocation table, position-independent, the stack protector and fortified calls.
check "installed program is stripped" \
  bash -c "! readelf --section-headers '$program' | grep -qE '\.(symtab|debug_info)'"
dynamic=$(readelf --dynamic "$program")
check "bound at start-up (BIND_NOW)" matches "$dynamic" '\(FLAGS\) +BIND_NOW|\(FLAGS_1\) +Flags: .*NOW'
check "read-only relocations (GNU_RELRO)" holds "$(readelf --program-headers "$program")" GNU_RELRO
check "position-independent executable" holds "$(readelf --file-header "$program")" \
  "DYN (Position-Independent Executable file)"
symbols=$(readelf --dyn-syms --wide "$program")
check "stack protector (__stack_chk_fail)" holds "$symbols" __stack_chk_fail
check "fortified calls (__*_chk)" matches "$symbols" '__[a-z]+_chk@'

copyright=$(cat "$root/$doc/copyright")
check "copyright file in the machine-readable format" equals "$(head -1 <<<"$copyright")" \
  "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"
check "copyright holder from the licence" holds "$copyright" \
  "Copyright: $(sed -n 's/^Copyright (c) //p' "$source_dir/LICENSE")"
check "licence text in the copyright file" equals \
  "$(awk '/^License: /{text=""; next} /^ /{text=text $0 "\n"} END{printf "%s", text}' \
    <<<"$copyright" | sed 's/^ //; s/^\.$//')" \
  "$(sed '1,/^Copyright /d' "$source_dir/LICENSE" | sed '1{/^$/d}')"
check "changelog's newest entry is this version" equals \
  "$(dpkg-parsechangelog -l "$root/$doc/changelog.gz" --show-field Version 2>&1)" "$version"
readme=$(gzip -dc "$root/$doc/README.gz")
for file in $expected_files; do
  name=${file#./usr/}
  [[ $name == share/doc/tintwell/examples/* ]] && name=share/doc/tintwell/examples/
  check "README tells what $name is" holds "$readme" "$name"
done

version_text=$("$program" --version)
check "installed program tells its version" equals "$(head -1 <<<"$version_text")" \
  "tintwell $version"
check "version block: the licence's copyright line" equals "$(sed -n 2p <<<"$version_text")" \
  "$(grep -m1 '^Copyright ' "$source_dir/LICENSE")."
check "installed manual page" matches "$(gzip -dc "$root/usr/share/man/man1/tintwell.1.gz" | sed -n 2p)" \
  '^\.TH TINTWELL 1'

# The installed example, run where a user would copy it.
example=$(mktemp -d)
cp "$root/$doc/examples/"* "$example"
(cd "$example" && "$program" -q)
example_status=$?
check "the installed example converts" equals \
  "$example_status $(cd "$example" && ls -- *.ans | tr '\n' ' ')" \
  "0 events.ans logo.ans menu.ans news.ans rules.ans weather.ans "
rm -rf "$example"

# The completion: it loads, offers the options --help lists and no others, offers
# folders alone after -C, the files of -C's folder after -c and --view, and no
# space after --wrap.
completion="$root/usr/share/bash-completion/completions/tintwell"
check "completion loads" equals "$(bash -c "source '$completion' && complete -p tintwell")" \
  "complete -F _tintwell tintwell"
listed_options=$(help_options "$program" | sort | tr '\n' ' ')
completed() {  # completed WORD... : what the completion offers for the last word
  bash -c 'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _tintwell
    printf "%s\n" "${COMPREPLY[@]}"' completion "$completion" "$program" "$@" | sort | tr '\n' ' '
}
check "completion offers the options of --help" equals "$(completed -)" "$listed_options"
completion_folder=$(mktemp -d)
mkdir "$completion_folder/news" && touch "$completion_folder/news.cfg"
check "completion offers folders after -C" equals "$(cd "$completion_folder" && completed -C ne)" \
  "news "
check "completion offers files after --config=" equals \
  "$(cd "$completion_folder" && completed --config = news.)" "news.cfg "
touch "$completion_folder/news/board.cfg" "$completion_folder/news/board.ans"
check "completion offers the files of -C's folder after -c" equals \
  "$(cd "$completion_folder" && completed -C news -c board.c)" "board.cfg  "
check "completion offers the files of --directory='s folder after --view" equals \
  "$(cd "$completion_folder" && completed --directory = news --view b)" "board.ans  board.cfg  "
# compopt works only inside a completion bash runs; a function of that name shows
# what the completion asked of it.
check "completion of --wrap leaves room for its width" equals \
  "$(bash -c 'compopt() { printf "compopt %s " "$*"; }; source "$1"; COMP_WORDS=("$2" --wra)
    COMP_CWORD=1; _tintwell; printf "%s" "${COMPREPLY[*]}"' completion "$completion" "$program")" \
  "compopt -o nospace --wrap"
rm -rf "$completion_folder"

checks_done
