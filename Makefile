# Entry points: make run, make test, make build (see README.md).
BUILD    ?= build
JOBS     ?= $(shell nproc)
PREFIX   ?= /usr/local
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo
# The unit tests again under AddressSanitizer and UndefinedBehaviorSanitizer (gcc),
# and the libFuzzer targets (clang), each in a build folder of its own.
ASAN_BUILD  ?= build-asan
FUZZ_BUILD  ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_SMOKE_SECONDS ?= 3
SANITIZER_OPTIONS = ASAN_OPTIONS=abort_on_error=1:detect_stack_use_after_return=1 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS=suppressions=$(CURDIR)/fuzz/lsan_suppressions.txt

.PHONY: setup build test check-layers unit-test sanitizer-test fuzz-build fuzz-smoke run bench fuzz install \
  clean format

setup:
	@bash scripts/setup.sh

build: setup
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) -DCMAKE_INSTALL_PREFIX=$(PREFIX) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

unit-test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# The whole suite: the include layers, the tests, the tests under the sanitizers,
# a short run of each fuzz target on its seed corpus.
test: check-layers unit-test sanitizer-test fuzz-smoke

check-layers:
	@bash scripts/check_layers.sh

sanitizer-test: setup
	@cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DTINTWELL_SANITIZE=ON \
	  -DTINTWELL_E2E=OFF -DTINTWELL_BENCH=OFF >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS) --target tintwell_tests
	TINTWELL_SOURCE_DIR=$(CURDIR) $(SANITIZER_OPTIONS) $(ASAN_BUILD)/tintwell_tests --gtest_brief=1

fuzz-build: setup
	@cmake -S . -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DTINTWELL_FUZZ=ON -DTINTWELL_E2E=OFF -DTINTWELL_BENCH=OFF >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS) --target tintwell_fuzzers

fuzz-smoke: fuzz-build
	@bash fuzz/run_fuzzers.sh $(FUZZ_BUILD) $(FUZZ_SMOKE_SECONDS)

# Each fuzz target for FUZZ_SECONDS (make fuzz FUZZ_SECONDS=600).
fuzz: fuzz-build
	@bash fuzz/run_fuzzers.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

# The conversion against sed, awk and cat on a generated 100 MB bulletin (BENCH_MB=...).
bench: build
	@$(BUILD)/bench/tintwell_bench

# A run of the bundled example in a fresh copy, so the tree stays clean.
run: build
	@rm -rf $(BUILD)/example
	@cp -r examples $(BUILD)/example
	@cd $(BUILD)/example && ../tintwell; echo "exit status $$?"

# The program and its manual page under PREFIX (make install PREFIX=$$HOME/.local).
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD) build-*
