# SPDX-License-Identifier: MIT
# Entry points: make (the program alone), make run, make test, make install, make deb
# (see README.md and docs/development.md).
BUILD    ?= build
JOBS     ?= $(shell nproc)
PREFIX   ?= /usr/local
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo
# The unit tests again under AddressSanitizer and UndefinedBehaviorSanitizer (gcc),
# and the libFuzzer targets (clang), each in a build folder of its own.
ASAN_BUILD  ?= build-asan
TSAN_BUILD  ?= build-tsan
FUZZ_BUILD  ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_SMOKE_SECONDS ?= 3
SANITIZER_OPTIONS = ASAN_OPTIONS=abort_on_error=1:detect_stack_use_after_return=1 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS=suppressions=$(CURDIR)/fuzz/lsan_suppressions.txt
# cmake's configure step, showing its warnings and errors but not its progress lines.
CMAKE_CONFIGURE = bash scripts/configure.sh
CONFIGURE = $(CMAKE_CONFIGURE) -S . -B $(BUILD) $(CMAKE_FLAGS) -DCMAKE_INSTALL_PREFIX=$(PREFIX)

MAKEFLAGS += --no-print-directory
.DEFAULT_GOAL := build
.PHONY: setup setup-test setup-deb build test-build check suite unit-test test check-layers \
  sanitizer-test tsan-test \
  fuzz-build fuzz-smoke run bench fuzz install deb deb-test man-test clean format \
  portable-test cross-test

# What the program needs to build; the test and fuzz toolchain; dpkg's package tools.
setup:
	@bash scripts/setup.sh build
setup-test:
	@bash scripts/setup.sh test
setup-deb:
	@bash scripts/setup.sh deb

# The program alone: build/tintwell (and the documents installed with it).
build: setup
	@$(CONFIGURE)
	@cmake --build $(BUILD) -j $(JOBS) --target tintwell tintwell_docs

# The program with its unit tests, end-to-end tests and benchmark, in the same folder.
test-build: setup-test
	@$(CONFIGURE) -DTINTWELL_TESTS=ON -DTINTWELL_E2E=ON -DTINTWELL_BENCH=ON
	@cmake --build $(BUILD) -j $(JOBS)

# The quick tier for the edit-test loop: the unit tests alone, side by side (the
# program and its end-to-end tests are not built).
check: setup-test
	@$(CONFIGURE) -DTINTWELL_TESTS=ON
	@cmake --build $(BUILD) -j $(JOBS) --target tintwell_tests
	TINTWELL_SOURCE_DIR=$(CURDIR) $(BUILD)/tintwell_tests --gtest_brief=1

# Every CTest entry: the unit tests, the end-to-end tests and the table's check.
suite: test-build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
# The old name of suite.
unit-test: suite

# The whole suite: the include layers, the tests, the tests under the sanitizers
# (built with the portable scan, so the vector scan is tested by the plain build and
# by the fuzz targets under the same sanitizers, and the portable one here), the
# sound and signal tests under ThreadSanitizer, a short run of each fuzz target on
# its seed corpus, the manual page, the Debian package (its contents, fields,
# hardening and lintian's verdict), and the tests on 64-bit ARM.
test: check-layers suite sanitizer-test tsan-test fuzz-smoke man-test deb-test cross-test

check-layers:
	@bash scripts/check_layers.sh

sanitizer-test: setup-test
	@$(CMAKE_CONFIGURE) -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DTINTWELL_SANITIZE=ON \
	  -DTINTWELL_SIMD=OFF -DTINTWELL_TESTS=ON
	@cmake --build $(ASAN_BUILD) -j $(JOBS) --target tintwell_tests
	TINTWELL_SOURCE_DIR=$(CURDIR) $(SANITIZER_OPTIONS) $(ASAN_BUILD)/tintwell_tests --gtest_brief=1

# The tests of the threads and signals (their files are listed in CMakeLists.txt)
# once under ThreadSanitizer. A run of no test fails.
tsan-test: setup-test
	@$(CMAKE_CONFIGURE) -S . -B $(TSAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DTINTWELL_THREAD_SANITIZE=ON \
	  -DTINTWELL_TESTS=ON
	@cmake --build $(TSAN_BUILD) -j $(JOBS) --target tintwell_thread_tests
	@bash scripts/run_counted.sh env TINTWELL_SOURCE_DIR=$(CURDIR) TSAN_OPTIONS=halt_on_error=1 \
	  $(TSAN_BUILD)/tintwell_thread_tests

fuzz-build: setup-test
	@$(CMAKE_CONFIGURE) -S . -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++ \
	  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTINTWELL_FUZZ=ON
	@cmake --build $(FUZZ_BUILD) -j $(JOBS) --target tintwell_fuzzers

fuzz-smoke: fuzz-build
	@bash fuzz/run_fuzzers.sh $(FUZZ_BUILD) $(FUZZ_SMOKE_SECONDS)

# The unit tests again with the portable scan of the read block in place of the
# vector one (the build option TINTWELL_SIMD=OFF), optimised as a release is; make
# test has them under the sanitizers instead.
PORTABLE_BUILD ?= build-portable
portable-test: setup-test
	@$(CMAKE_CONFIGURE) -S . -B $(PORTABLE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DTINTWELL_SIMD=OFF -DTINTWELL_LTO=OFF -DTINTWELL_TESTS=ON
	@cmake --build $(PORTABLE_BUILD) -j $(JOBS) --target tintwell_tests
	TINTWELL_SOURCE_DIR=$(CURDIR) $(PORTABLE_BUILD)/tintwell_tests --gtest_brief=1

# The logic (everything but the platform) and its unit tests cross-built for 64-bit
# ARM, run under qemu-user.
AARCH64_BUILD ?= build-aarch64
cross-test: setup-test
	@$(CMAKE_CONFIGURE) -S cmake/logic_only -B $(AARCH64_BUILD) \
	  -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/aarch64.cmake
	@cmake --build $(AARCH64_BUILD) -j $(JOBS) --target tintwell_logic_tests
	TINTWELL_SOURCE_DIR=$(CURDIR) qemu-aarch64 $(AARCH64_BUILD)/tintwell_logic_tests --gtest_brief=1

# Each fuzz target for FUZZ_SECONDS (make fuzz FUZZ_SECONDS=600).
fuzz: fuzz-build
	@bash fuzz/run_fuzzers.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

# Whole runs of the program, and of its portable build, against the limits of such
# a program, sed and awk on generated bulletins: 100 MB of each shape and 10,000 of
# 1 KB (BENCH_MB=..., BENCH_FILES=..., BENCH_ROUNDS=..., BENCH_MEMORY_MB=...; see
# docs/performance.md). The targets are shown, pass or fail, not enforced.
BENCH_PORTABLE_BUILD ?= build-bench-portable
bench: setup-test
	@cmake -S . -B $(BENCH_PORTABLE_BUILD) $(CMAKE_FLAGS) -DTINTWELL_SIMD=OFF >/dev/null
	@cmake --build $(BENCH_PORTABLE_BUILD) -j $(JOBS) --target tintwell
	@$(CONFIGURE) -DTINTWELL_BENCH=ON \
	  -DTINTWELL_BENCH_PORTABLE=$(CURDIR)/$(BENCH_PORTABLE_BUILD)/tintwell
	@cmake --build $(BUILD) -j $(JOBS) --target tintwell_bench
	@$(BUILD)/bench/tintwell_bench
	@cmake --build $(BUILD) -j $(JOBS) --target tintwell_utf8_bench
	@$(BUILD)/bench/tintwell_utf8_bench
	@cmake --build $(BUILD) -j $(JOBS) --target tintwell_view_bench
	@$(BUILD)/bench/tintwell_view_bench
	@cmake --build $(BUILD) -j $(JOBS) --target tintwell_wrap_bench
	@$(BUILD)/bench/tintwell_wrap_bench
	@cmake --build $(BUILD) -j $(JOBS) --target tintwell_files_bench
	@$(BUILD)/bench/tintwell_files_bench
	@cmake --build $(BUILD) -j $(JOBS) --target tintwell_codes_bench
	@$(BUILD)/bench/tintwell_codes_bench

# A run of the bundled example in a fresh copy, so the tree stays clean.
run: build
	@rm -rf $(BUILD)/example
	@cp -r examples $(BUILD)/example
	@cd $(BUILD)/example && { ../tintwell; status=$$?; echo; echo "exit status $$status"; \
	  set -- *.ans; if [ -e "$$1" ]; then \
	    echo "The run wrote, in $(BUILD)/example: $$*"; \
	    echo "Look at one as a caller's terminal shows it with:"; \
	    echo "  $(BUILD)/tintwell --view $(BUILD)/example/$$1"; fi; }

# The stripped program and what the package installs with it under PREFIX (and
# DESTDIR):
# make install PREFIX=$$HOME/.local
install: build
	cmake --install $(BUILD) --prefix $(PREFIX) --strip

# A Debian package in the build folder: build/tintwell_<version>_<arch>.deb.
deb: setup-deb build
	@cd $(BUILD) && cpack -G DEB >/dev/null
	@ls $(BUILD)/tintwell_*.deb

deb-test: setup-test deb
	@bash tests/package/deb_package_test.sh $(BUILD)

man-test: setup-test build
	@bash tests/package/manual_page_test.sh $(BUILD)

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD) build-*
