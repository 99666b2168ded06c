# Pixbrook: `make run` and `make test` do all set-up on a fresh Debian 12 machine.
BUILD      ?= build
ASAN_BUILD ?= build-asan
JOBS       ?= $(shell nproc)
CMAKE_GEN  := -G Ninja

.PHONY: all deps deps-run programs build build-asan run test unit-test asan-test e2e-test bench package install clean

all: build

# The packages of debian-packages.txt: [run] for the programs, [test] as well for the tests.
deps-run:
	@tools/install-deps.sh run

deps:
	@tools/install-deps.sh test

$(BUILD)/build.ninja: | deps-run
	cmake -S . -B $(BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo

$(ASAN_BUILD)/build.ninja: | deps
	cmake -S . -B $(ASAN_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DPIXBROOK_SANITIZE=ON \
	  -DPIXBROOK_TESTS=ON -DPIXBROOK_BENCHMARKS=OFF

# The two programs alone.
programs: deps-run $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target pixbrook pixbrook-cli

# Everything: the programs, the tests and the benchmarks.
build: deps $(BUILD)/build.ninja
	cmake -S . -B $(BUILD) -DPIXBROOK_TESTS=ON -DPIXBROOK_BENCHMARKS=ON >/dev/null
	cmake --build $(BUILD) -j $(JOBS)

build-asan: deps $(ASAN_BUILD)/build.ninja
	cmake --build $(ASAN_BUILD) -j $(JOBS)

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

# Every test: unit, pixel and end-to-end tests on the normal build,
# then the unit and pixel tests again under AddressSanitizer and UBSan.
test: build build-asan
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	cd $(ASAN_BUILD) && ctest --output-on-failure -j $(JOBS) -L 'unit|sanitized'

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
