# Entry points: `make run` builds and starts the viewer, `make test` builds
# and runs every test (also under AddressSanitizer and UBSan), `make bench`
# measures the viewer (see docs/performance.md). All install the Debian
# packages they need first.
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
MAZE ?= examples/corridors.maze
JOBS ?= $(shell nproc)

.PHONY: all deps build run test test-plain test-sanitize bench clean

all: build

deps:
	@scripts/install-deps

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@scripts/run-viewer $(BUILD)/app/maze "$(MAZE)"

test: test-plain test-sanitize

test-plain: build
	ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure

test-sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=Debug -DMAZE_SANITIZE=ON >/dev/null
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	ctest --test-dir $(SANITIZE_BUILD) -j $(JOBS) --output-on-failure

bench: build
	tests/support/with-xvfb $(BUILD)/bench/maze_bench

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD)
