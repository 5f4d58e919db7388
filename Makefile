# The two commands a sysop and a developer need: `make run` and `make test`.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: all deps build run test bench sanitize clean

all: build

deps:
	@bash scripts/install-deps

build: deps
	@cmake -S . -B $(BUILD) -G Ninja >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

# Serves a working copy of the starter board on the built-in telnet line (telnet localhost 2323).
run: build
	@bash scripts/run-board $(BUILD)/orvanet

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# Speed checks, run by hand: each program under bench/ prints its timings.
bench: build
	@for b in $(BUILD)/bench/*; do $$b; done

sanitize: deps
	@cmake -S . -B build-sanitize -G Ninja -DORVANET_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug >/dev/null
	@cmake --build build-sanitize -j $(JOBS)
	@cd build-sanitize && ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD) build-sanitize
