# Two commands for a fresh Debian 12 machine: `make run` and `make test`.
BUILD_DIR ?= build
# The checks build in folders of their own, with warnings as errors; the program
# a user runs never fails to build on a warning a newer compiler may bring.
SANITIZED_DIR ?= build-asan
THREAD_DIR ?= build-tsan
# The Debian package builds for release in a folder of its own, without the tests.
PACKAGE_DIR ?= build-package
JOBS ?= $(shell nproc)
# The source of Debian's imgui package, unpacked once by the set-up for every build.
TOOLKIT_SOURCE ?= build-toolkit-source
CONFIGURE = cmake -S . -G Ninja -DDRAVELO_IMGUI_SOURCE_DIR=$(abspath $(TOOLKIT_SOURCE))
# The builds that run tests stop at the toolkit's own failed assertions. Their tests'
# own sources are compiled unoptimised; the code they test is optimised, for the heavy
# tests (files killed mid-write, hostile input by the megabyte), with only the line
# tables that the sanitizers' reports need.
TEST_OPTIONS = -DDRAVELO_WERROR=ON -DDRAVELO_TOOLKIT_ASSERTS=ON -DDRAVELO_UNOPTIMISED_TESTS=ON \
  -DDRAVELO_PRECOMPILED_HEADERS=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG"
# The speech worker and the background writer share their state with the GUI thread:
# their tests run again under ThreadSanitizer.
THREAD_TESTS := speech_tests writer_tests

.PHONY: setup configure build run install package sanitized threads test clean

setup:
	@./scripts/setup.sh $(TOOLKIT_SOURCE)

configure: setup
	@$(CONFIGURE) -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDRAVELO_WERROR=OFF > /dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

# The program runs from a folder of its own, where it keeps its files (the notes among
# them), out of reach of `make clean`.
RUN_DIR ?= run
run: build
	@mkdir -p $(RUN_DIR)
	@cp $(BUILD_DIR)/dravelo $(RUN_DIR)/dravelo
	@./$(RUN_DIR)/dravelo

# Installs the program, its desktop entry, metainfo and icons under PREFIX; a DESTDIR
# given to make is put before it, for staging.
PREFIX ?= /usr/local
install: build
	@DESTDIR="$(DESTDIR)" cmake --install $(BUILD_DIR) --prefix "$(PREFIX)"

# Built as Debian builds its own programs, with the optimisation and hardening flags of
# dpkg-buildflags, and dated by the last commit, so that two builds of one commit give
# the same bytes; the build folder's path, like the checkout's, is left out of what the
# compiler records. No debug information: the package strips it anyway. The common
# headers are precompiled, which changes nothing in what is built, only how fast.
BUILD_FLAGS = DEB_BUILD_MAINT_OPTIONS=hardening=+all DEB_CXXFLAGS_MAINT_STRIP=-g dpkg-buildflags --get
PACKAGE_WERROR = OFF
package: setup
	@$(CONFIGURE) -B $(PACKAGE_DIR) -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-DNDEBUG \
	  -DBUILD_TESTING=OFF -DDRAVELO_PRECOMPILED_HEADERS=ON \
	  -DDRAVELO_WERROR=$(PACKAGE_WERROR) \
	  -DCMAKE_CXX_FLAGS="$$($(BUILD_FLAGS) CPPFLAGS) $$($(BUILD_FLAGS) CXXFLAGS) -ffile-prefix-map=$(abspath $(PACKAGE_DIR))=build" \
	  -DCMAKE_EXE_LINKER_FLAGS="$$($(BUILD_FLAGS) LDFLAGS)" > /dev/null
	@epoch=$$(git log -1 --format=%ct 2>/dev/null); \
	  if [ -n "$$epoch" ]; then export SOURCE_DATE_EPOCH=$$epoch; fi; \
	  cmake --build $(PACKAGE_DIR) -j $(JOBS) --target package $(PACKAGE_EXTRA_TARGETS)

# Every test of our code, under AddressSanitizer and UBSan and built by clang, where
# another compiler's warnings are errors: the program and the tools are built with
# the tests, so that clang sees all of our code. Knowing the package's folder, its
# real-window and packaging tests run the program and the package a user gets.
sanitized: setup
	@$(CONFIGURE) -B $(SANITIZED_DIR) -DCMAKE_CXX_COMPILER=clang++ -DDRAVELO_SANITIZE=ON \
	  $(TEST_OPTIONS) -DDRAVELO_PACKAGE_DIR=$(abspath $(PACKAGE_DIR)) > /dev/null
	@cmake --build $(SANITIZED_DIR) -j $(JOBS) --target all make_icon

threads: setup
	@$(CONFIGURE) -B $(THREAD_DIR) -DDRAVELO_THREAD_SANITIZE=ON $(TEST_OPTIONS) > /dev/null
	@cmake --build $(THREAD_DIR) -j $(JOBS) --target $(THREAD_TESTS)

# The package, built by GCC with warnings as errors and with the benchmarks beside it
# so that they keep compiling between runs of `make bench`; then every test in clang's
# sanitized build, and the threads' tests again under ThreadSanitizer.
test: PACKAGE_WERROR = ON
test: PACKAGE_EXTRA_TARGETS = bench_programs
test: package sanitized threads
	@cd $(SANITIZED_DIR) && ctest --output-on-failure -j $(JOBS)
	@cd $(THREAD_DIR) && ctest --output-on-failure -j $(JOBS) -E '^(e2e_|transcription_|packaging_|practice_replay_|format_)|_NOT_BUILT$$'

clean:
	@rm -rf $(BUILD_DIR) $(SANITIZED_DIR) $(THREAD_DIR) $(PACKAGE_DIR)

# The long headless run of `make test` with ten times its frames, under AddressSanitizer
# and UBSan; it prints its time and memory figures. Never part of `make test`.
SOAK_FRAMES ?= 200000
.PHONY: soak
soak: sanitized
	@DRAVELO_LONG_RUN_FRAMES=$(SOAK_FRAMES) ./$(SANITIZED_DIR)/tests/ui_tests --gtest_filter='LongRun.*'

# Fuzzes the file readers and writers with clang's libFuzzer, each target for
# FUZZ_RUNS inputs, on a scratch copy of the seed corpus so fuzz/ stays as it is.
FUZZ_DIR ?= build-fuzz
FUZZ_RUNS ?= 2000000
FUZZ_TARGETS = catalog_fuzz settings_fuzz notes_fuzz practice_fuzz phrases_fuzz phrase_rows_fuzz round_trip_fuzz

.PHONY: fuzz
fuzz: setup
	@cmake -S fuzz -B $(FUZZ_DIR) -G Ninja -DCMAKE_CXX_COMPILER=clang++ > /dev/null
	@cmake --build $(FUZZ_DIR) -j $(JOBS)
	@for t in $(FUZZ_TARGETS); do \
	  rm -rf $(FUZZ_DIR)/corpus/$$t && mkdir -p $(FUZZ_DIR)/corpus/$$t && \
	  cp fuzz/corpus/$$t/* $(FUZZ_DIR)/corpus/$$t/ && \
	  echo "== $$t" && \
	  ./$(FUZZ_DIR)/$$t -runs=$(FUZZ_RUNS) -max_len=65536 -rss_limit_mb=4096 \
	    -artifact_prefix=$(FUZZ_DIR)/$$t- $(FUZZ_DIR)/corpus/$$t || exit 1; \
	done

# Speed and memory against a bare-window baseline measured in the same run; one
# table of figures and goals. Never part of `make test`.
.PHONY: bench
bench: build
	@python3 bench/run_all.py --build-dir $(BUILD_DIR) --jobs $(JOBS)
