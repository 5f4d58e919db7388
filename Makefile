# The two commands a sysop and a developer need: `make run` and `make test`.
BUILD ?= build
JOBS ?= $(shell nproc)

# Our own builds treat warnings as errors; a plain cmake build (a packager's, a sysop's) only shows them.
# They build the tests too, which a packager's -DBUILD_TESTING=OFF leaves out.
CONFIGURE = cmake -S . -G Ninja -DORVANET_WERROR=ON -DBUILD_TESTING=ON

.PHONY: all deps build run test bench sanitize release lean service-check soak soak-kill fuzz clean

all: build

deps:
	@bash scripts/install-deps

build: deps
	@$(CONFIGURE) -B $(BUILD) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

# Serves a working copy of the starter board on the built-in telnet line (telnet localhost 2323).
# Only the program is built for it.
run: deps
	@$(CONFIGURE) -B $(BUILD) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) --target orvanet
	@bash scripts/run-board $(BUILD)/orvanet

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# Speed checks, run by hand: every program under bench/ measures its figures beside their references,
# and one table of all of them is printed at the end.
bench: build
	@bash bench/run-all $(BUILD)

# The soak, run by hand and (short) in CI: SOAK_CALLS calls (1000) by scripted callers who drop the line
# at random points; SOAK_SEED repeats a run. Then a board whose disk fills up. soak-kill also kills the
# board at random moments as it writes.
SOAK = python3 soak/soak.py --program $(BUILD)/orvanet --checker $(BUILD)/soak_check --starter starter-board
soak: build
	@$(SOAK)
	@python3 soak/full_disk.py --program $(BUILD)/orvanet --starter starter-board

soak-kill: build
	@$(SOAK) --kill

sanitize: deps
	@$(CONFIGURE) -B build-sanitize -DORVANET_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug >/dev/null
	@cmake --build build-sanitize -j $(JOBS)
	@cd build-sanitize && ctest --output-on-failure -j $(JOBS)

# The optimised build a sysop gets from cmake -DCMAKE_BUILD_TYPE=Release, in build-release/, tested.
release: deps
	@$(CONFIGURE) -B build-release -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build build-release -j $(JOBS)
	@cd build-release && ctest --output-on-failure -j $(JOBS)

# The program as a packager builds it, without the tests and with GoogleTest out of sight, in
# build-lean/: built, installed into build-lean/prefix, and the installed program asked its version.
lean: deps
	@cmake -S . -G Ninja -B build-lean -DORVANET_WERROR=ON -DBUILD_TESTING=OFF -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON >/dev/null
	@cmake --build build-lean -j $(JOBS)
	@cmake --install build-lean --prefix build-lean/prefix >/dev/null
	@build-lean/prefix/bin/orvanet --version

# The installed systemd unit under its own hardening, by hand (root): systemd booted as PID 1 of
# namespaces of its own on a throwaway root, the build installed there as README.md says, and a caller
# who runs the door, both transfers and the pseudo-shell.
service-check: build
	@bash scripts/service-check $(BUILD)

# The fuzz targets (fuzz/), built with clang's libFuzzer, ASan and UBSan in build-fuzz/, each run for
# FUZZ_SECONDS (60 by default) from its seed corpus in fuzz/corpus/.
fuzz: deps
	@cmake -S . -G Ninja -B build-fuzz -DORVANET_WERROR=ON -DORVANET_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ >/dev/null
	@cmake --build build-fuzz -j $(JOBS) --target fuzzers
	@bash scripts/run-fuzz build-fuzz

clean:
	rm -rf $(BUILD) build-sanitize build-release build-lean build-fuzz
