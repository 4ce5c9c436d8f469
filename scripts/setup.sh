#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what a level of the build needs, where it is missing:
#   setup.sh build  a C++ compiler, make, CMake, pkg-config, the SDL2 and ncurses
#                   headers: enough for make, make run and make install
#   setup.sh test   the build level, GoogleTest, libvterm, python3, clang with its fuzzer
#                   runtime, groff and man for the manual page's check, on dpkg
#                   systems dpkg's package tools and lintian, ansilove, and the
#                   64-bit ARM cross-compiler with qemu-user, bindfs (a mount that
#                   refuses a change of mode, for the file tests): make test,
#                   make fuzz, make bench
#   setup.sh deb    the build level and dpkg's package tools: make deb
# Whatever is found already (on PATH, by pkg-config, by a trial link) is left
# alone, on any distribution. The rest is installed with apt-get, as root or with
# password-less sudo, waiting for the package lock; where that cannot be done the
# script prints the command to run and stops.
set -euo pipefail

level=${1:-build}
lock_wait_seconds=${SETUP_LOCK_WAIT:-600}

has_command() { command -v "$1" >/dev/null 2>&1; }
has_module() { has_command pkg-config && pkg-config --exists "$1"; }
# man-db's man, the one that knows --warnings.
has_man_db() { has_command man && man --help 2>&1 | grep -q -- --warnings; }

# Links a libFuzzer target with clang++, which needs clang's runtime libraries.
can_link_fuzzer() {
  has_command clang++ || return 1
  local work status
  work=$(mktemp -d)
  echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' \
    >"$work/probe.cpp"
  clang++ -fsanitize=fuzzer -o "$work/probe" "$work/probe.cpp" >/dev/null 2>&1 && status=0 || status=1
  rm -rf "$work"
  return $status
}

# The fuzzer runtime of the clang that is there (it normally comes with clang).
clang_runtime_package() {
  local major
  major=$(clang++ -dumpversion 2>/dev/null | cut -d. -f1)
  echo "libclang-rt-${major:-14}-dev"
}

missing=()     # Debian packages to install
wanted=()      # what they stand for, for the messages
need() {       # need PACKAGE WHAT CHECK...
  local package=$1 what=$2
  shift 2
  "$@" && return 0
  missing+=("$package")
  wanted+=("$what")
}

check_build() {
  need g++ "a C++ compiler (c++)" has_command c++
  need make "make" has_command make
  need cmake "cmake" has_command cmake
  need pkg-config "pkg-config" has_command pkg-config
  need libsdl2-dev "the SDL2 headers (pkg-config sdl2)" has_module sdl2
  need libncurses-dev "the ncurses headers (pkg-config tinfo)" has_module tinfo
}

check_package_tools() {
  # Only a dpkg system builds Debian packages.
  has_command dpkg || return 0
  need dpkg-dev "dpkg's package tools (dpkg-shlibdeps)" has_command dpkg-shlibdeps
}

check_test() {
  check_build
  need libgtest-dev "GoogleTest (pkg-config gtest)" has_module gtest
  need libvterm-dev "libvterm (pkg-config vterm)" has_module vterm
  # The check that the generated code page 437 table is what its script writes.
  need python3 "python3" has_command python3
  if ! has_command clang++; then
    need clang "clang++" has_command clang++
  else
    need "$(clang_runtime_package)" "clang's fuzzer runtime" can_link_fuzzer
  fi
  # The manual page's check (make man-test): groff's warnings and man's.
  need groff-base "groff" has_command groff
  need man-db "man (man-db, for man --warnings)" has_man_db
  check_package_tools
  # The package's check runs lintian on it.
  if has_command dpkg; then need lintian "lintian" has_command lintian; fi
  # The renderer of board files that reads back the SAUCE record in the e2e tests.
  need ansilove "ansilove" has_command ansilove
  # A mount that refuses a change of mode, for the tests of replacing outputs there.
  need bindfs "bindfs" has_command bindfs
  # The cross-build for 64-bit ARM and its run under emulation (make cross-test); its
  # GoogleTest is built from the sources libgtest-dev ships.
  need g++-aarch64-linux-gnu "a C++ compiler for 64-bit ARM" has_command aarch64-linux-gnu-g++
  need qemu-user "qemu-user (qemu-aarch64)" has_command qemu-aarch64
}

check() {
  missing=()
  wanted=()
  case "$level" in
    build) check_build ;;
    test) check_test ;;
    deb) check_build; check_package_tools ;;
    *) echo "setup: unknown level '$level' (build, test or deb)" >&2; exit 2 ;;
  esac
}

stop_with_command() {
  echo "setup: missing: $(IFS=,; echo "${wanted[*]}" | sed 's/,/, /g')" >&2
  echo "setup: $1; install them with:" >&2
  echo "  sudo apt-get install -y ${missing[*]}" >&2
  exit 1
}

install_missing() {
  has_command apt-get || stop_with_command "this system has no apt-get (the names are Debian's)"
  local run=()
  if [[ $(id -u) -ne 0 ]]; then
    sudo -n true 2>/dev/null || stop_with_command "installing needs root"
    run=(sudo -n)
  fi
  local apt=("${run[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -q -y
    -o DPkg::Lock::Timeout="$lock_wait_seconds")
  echo "setup: installing ${missing[*]}"
  "${apt[@]}" install "${missing[@]}" </dev/null ||
    { "${apt[@]}" update </dev/null && "${apt[@]}" install "${missing[@]}" </dev/null; } ||
    stop_with_command "apt-get failed"
}

# Twice at most: clang's runtime can only be named once clang is there.
for round in 1 2; do
  check
  [[ ${#missing[@]} -eq 0 ]] && exit 0
  [[ $round -eq 2 ]] && stop_with_command "still not found after installing (is pkg-config's path right?)"
  install_missing
done
