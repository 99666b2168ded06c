# Pixbrook: `make run` and `make test` do all set-up on a fresh Debian 12 machine.
BUILD      ?= build
ASAN_BUILD ?= build-asan
WIN_BUILD  ?= build-windows
JOBS       ?= $(shell nproc)
CMAKE_GEN  := -G Ninja

.PHONY: all deps build build-asan run test unit-test asan-test e2e-test bench package install clean \
	windows windows-test windows-package

all: build

deps:
	@tools/install-deps.sh

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo

$(ASAN_BUILD)/build.ninja: | deps
	cmake -S . -B $(ASAN_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DPIXBROOK_SANITIZE=ON -DPIXBROOK_BENCHMARKS=OFF

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

build-asan: deps $(ASAN_BUILD)/build.ninja
	cmake --build $(ASAN_BUILD) -j $(JOBS)

# Builds only the program it starts.
run: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target pixbrook
	$(BUILD)/pixbrook $(ARGS)

# A .deb in the build folder (its dependencies are the runtime packages of the libraries).
package: build
	cd $(BUILD) && cpack -G DEB

# PREFIX=/usr/local by default; DESTDIR is honoured.
PREFIX ?= /usr/local
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

# Every test: unit, pixel and end-to-end tests on the normal build,
# then the unit and pixel tests again under AddressSanitizer and UBSan, then the Windows build's
# under Wine.
test: build build-asan
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	cd $(ASAN_BUILD) && ctest --output-on-failure -j $(JOBS) -L unit
	@$(MAKE) --no-print-directory windows-test

# The Windows build (MinGW-w64): $(WIN_BUILD)/pixbrook.exe (no console) and pixbrook-cli.exe,
# statically linked. The libraries are cross-built once from Debian's sources and cached in
# ~/.cache/pixbrook-win (tools/cross-build-windows-libs.sh).
windows: deps
	tools/windows-build.sh $(WIN_BUILD) pixbrook pixbrook-cli

# Its unit, pixel and end-to-end tests under Wine; skipped (with a note) where Wine cannot run.
# Screens and EDID rows are compared with the Linux build's pixbrook-cli when it is built.
windows-test: deps
	@if tools/wine-can-run.sh; then \
	  tools/windows-build.sh $(WIN_BUILD) windows-tests && \
	  cd $(WIN_BUILD) && PIXBROOK_LINUX_CLI=$(abspath $(BUILD))/pixbrook-cli \
	    ctest --output-on-failure -j $(JOBS) -L windows; \
	else echo "windows-test: skipped, Wine cannot run programs here"; fi

# A portable zip and an installer (NSIS) in $(WIN_BUILD).
windows-package: windows
	tools/windows-build.sh $(WIN_BUILD) windows-package

unit-test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) -L unit

e2e-test: build
	cd $(BUILD) && ctest --output-on-failure -L e2e

# The table is printed even when a benchmark failed; the target fails after it.
bench: build
	$(BUILD)/pixbrook-bench --benchmark_out=$(BUILD)/bench.json --benchmark_out_format=json $(BENCH_ARGS); \
	  status=$$?; python3 tools/bench-ratios.py $(BUILD)/bench.json && exit $$status

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
