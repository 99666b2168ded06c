# Pixbrook: `make run` and `make test` do all set-up on a fresh Debian 12 machine.
BUILD      ?= build
ASAN_BUILD ?= build-asan
TSAN_BUILD ?= build-tsan
WIN_BUILD  ?= build-windows
# make tidy checks the files changed since this commit.
BASE       ?= origin/main
JOBS       ?= $(shell nproc)
CMAKE_GEN  := -G Ninja

.PHONY: all deps deps-run deps-windows lint-deps programs build build-asan test-build run test \
  unit-test asan-test tsan-test e2e-test format-check tidy bench package install clean \
  windows windows-libs windows-test windows-package

all: build

# The packages of debian-packages.txt: [run] for the programs, [test] as well for the tests.
deps-run:
	@tools/install-deps.sh run

deps:
	@tools/install-deps.sh test

$(BUILD)/build.ninja: | deps-run
	cmake -S . -B $(BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo

# The test builds treat compiler warnings as errors; a plain build (make build, make run from
# a fresh clone) only reports them.
$(ASAN_BUILD)/build.ninja: | deps
	cmake -S . -B $(ASAN_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DPIXBROOK_SANITIZE=ON \
	  -DPIXBROOK_TESTS=ON -DPIXBROOK_BENCHMARKS=OFF -DPIXBROOK_WERROR=ON

# Only test_bands, the tests of the band pool and of banded drawing, is built here.
$(TSAN_BUILD)/build.ninja: | deps
	cmake -S . -B $(TSAN_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPIXBROOK_TSAN=ON \
	  -DPIXBROOK_TESTS=ON -DPIXBROOK_BENCHMARKS=OFF -DPIXBROOK_WERROR=ON

# The two programs alone.
programs: deps-run $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target pixbrook pixbrook-cli

# Everything: the programs, the tests and the benchmarks.
build: deps $(BUILD)/build.ninja
	cmake -S . -B $(BUILD) -DPIXBROOK_TESTS=ON -DPIXBROOK_BENCHMARKS=ON >/dev/null
	cmake --build $(BUILD) -j $(JOBS)

build-asan: deps $(ASAN_BUILD)/build.ninja
	cmake --build $(ASAN_BUILD) -j $(JOBS)

# The normal build folder with warnings as errors; it stays so for later builds there.
test-build: deps $(BUILD)/build.ninja
	cmake -S . -B $(BUILD) -DPIXBROOK_TESTS=ON -DPIXBROOK_BENCHMARKS=ON -DPIXBROOK_WERROR=ON >/dev/null
	cmake --build $(BUILD) -j $(JOBS)

# Builds only the program it starts.
run: deps-run $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target pixbrook
	$(BUILD)/pixbrook $(ARGS)

# A .deb in the build folder (its dependencies are the runtime packages of the libraries).
# MAINTAINER="Name <address>" signs it; the build setting PIXBROOK_MAINTAINER keeps it.
package: programs
	$(if $(MAINTAINER),cmake -S . -B $(BUILD) "-DPIXBROOK_MAINTAINER=$(MAINTAINER)" >/dev/null)
	cd $(BUILD) && cpack -G DEB

# PREFIX=/usr/local by default; DESTDIR is honoured.
PREFIX ?= /usr/local
install: programs
	cmake --install $(BUILD) --prefix $(PREFIX)

# Every test: unit, pixel and end-to-end tests on the normal build, then the unit and pixel
# tests again under AddressSanitizer and UBSan, the band pool's under ThreadSanitizer, and the
# Windows build's unit, pixel and end-to-end tests under Wine. The Windows libraries are
# cross-built (once, then cached) beside the Linux builds: their configure scripts mostly keep
# one core busy, and the compilers fill the other.
test: deps deps-windows
	$(MAKE) --no-print-directory -j 2 test-build build-asan windows-libs
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	cd $(ASAN_BUILD) && ctest --output-on-failure -j $(JOBS) -L 'unit|sanitized'
	$(MAKE) --no-print-directory tsan-test
	$(MAKE) --no-print-directory windows-test

# The Windows build (MinGW-w64): $(WIN_BUILD)/pixbrook.exe (no console) and pixbrook-cli.exe,
# statically linked. The libraries are cross-built once from Debian's sources and cached in
# ~/.cache/pixbrook-win (tools/cross-build-windows-libs.sh).
deps-windows:
	@tools/install-deps.sh windows

# The cross-built libraries alone; their log is kept in $(WIN_BUILD)/libraries.log.
windows-libs: deps-windows
	@mkdir -p $(WIN_BUILD)
	@echo "Windows libraries: tools/cross-build-windows-libs.sh (log in $(WIN_BUILD)/libraries.log)"
	@tools/cross-build-windows-libs.sh >$(WIN_BUILD)/libraries.log 2>&1 || \
	  { tail -40 $(WIN_BUILD)/libraries.log; echo "the Windows libraries failed to build"; exit 1; }
	@tail -1 $(WIN_BUILD)/libraries.log

windows: deps-windows
	tools/windows-build.sh $(WIN_BUILD) pixbrook pixbrook-cli

# The Windows build's unit and pixel tests under Wine, and its programs under Wine in Xvfb,
# compared with this machine's programs (built in $(BUILD)); warnings are errors here too.
windows-test: deps deps-windows $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target pixbrook pixbrook-cli
	PIXBROOK_WINDOWS_WERROR=ON tools/windows-build.sh $(WIN_BUILD) all windows-package
	cd $(WIN_BUILD) && PIXBROOK_LINUX=$(abspath $(BUILD))/pixbrook \
	  PIXBROOK_LINUX_CLI=$(abspath $(BUILD))/pixbrook-cli ctest --output-on-failure -j $(JOBS) \
	  -L '^(unit|windows)$$'

# A portable zip and an installer (NSIS) in $(WIN_BUILD).
windows-package: windows
	tools/windows-build.sh $(WIN_BUILD) windows-package

unit-test: test-build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) -L unit

e2e-test: test-build
	cd $(BUILD) && ctest --output-on-failure -L e2e

tsan-test: deps $(TSAN_BUILD)/build.ninja
	cmake --build $(TSAN_BUILD) -j $(JOBS) --target test_bands
	cd $(TSAN_BUILD) && ctest --output-on-failure -L tsan

lint-deps:
	@tools/install-deps.sh lint

# The C++ layout of every source file against .clang-format (tables marked
# "// clang-format off" keep theirs).
format-check: lint-deps
	git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror

# clang-tidy (.clang-tidy) on the C++ files changed since BASE, committed or not; headers
# through the source file of the same name.
tidy: lint-deps deps $(BUILD)/build.ninja
	tools/tidy-changed.sh $(BUILD) $(BASE)

# The table is printed even when a benchmark failed; the target fails after it.
bench: build
	$(BUILD)/pixbrook-bench --benchmark_out=$(BUILD)/bench.json --benchmark_out_format=json $(BENCH_ARGS); \
	  status=$$?; python3 tools/bench-ratios.py $(BUILD)/bench.json && exit $$status

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(TSAN_BUILD) $(WIN_BUILD)
