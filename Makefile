# Front door: `make run` builds and starts Quorvel, `make test` builds and runs every test.
# Each first runs scripts/setup, which installs whatever is missing on Debian 12.
JOBS ?= $(shell nproc)
CMAKE_COMMON := -G Ninja -DCMAKE_EXPORT_COMPILE_COMMANDS=ON
# Paths relative to the checkout in ccache's keys, so a fresh clone elsewhere reuses the cache.
export CCACHE_BASEDIR := $(CURDIR)
export CCACHE_NOHASHDIR := true
# Without these ccache compiles every file that uses a precompiled header anew instead of caching it.
export CCACHE_SLOPPINESS := pch_defines,time_macros
# `make test` notes when each of its phases started and ended; scripts/build_time_report prints them
# with the slowest compile units and tests at the end of every run, passed or failed, so each CI log shows
# where the time went.
PHASES := build/test/phase-times.txt

.PHONY: setup test run bench fuzz clean

setup:
	@bash scripts/setup

# The test build treats a warning in our code as an error, and keeps line tables only (-g1): sanitizer
# reports still name file and line, and full debug information cost about a fifth of every compile and
# link. Debug elsewhere with a build of your own.
# The phases stop at the first that fails; the report runs either way and the run keeps that failure's status.
test:
	@rm -f $(PHASES)
	@status=0; \
	scripts/timed_phase $(PHASES) setup bash scripts/setup \
	&& scripts/timed_phase --echo $(PHASES) configure cmake -S . -B build/test $(CMAKE_COMMON) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" -DQUORVEL_SANITIZE=ON -DQUORVEL_WERROR=ON \
	&& scripts/timed_phase --echo $(PHASES) build cmake --build build/test -j $(JOBS) \
	&& scripts/timed_phase --echo $(PHASES) tests ctest --test-dir build/test --output-on-failure -j $(JOBS) \
	|| status=$$?; \
	echo; scripts/build_time_report build/test || true; \
	exit $$status

# A second run only builds: Ninja configures again by itself when a CMake file or a globbed folder changed,
# and a configure costs most of a run that changes nothing. A source edited since the last configure still
# configures again, since the unity units are grouped by the names each file defines, and so does an edit
# of this Makefile, which holds the configure's options.
RELEASE_STAMP := build/release/.configured
run: setup
	@if [ ! -f $(RELEASE_STAMP) ] || [ Makefile -nt $(RELEASE_STAMP) ] \
	  || [ -n "$$(find core/src design/src app/src -newer $(RELEASE_STAMP) -print -quit)" ]; then \
	  cmake -S . -B build/release $(CMAKE_COMMON) -DCMAKE_BUILD_TYPE=Release -DQUORVEL_TESTS=OFF && touch $(RELEASE_STAMP); \
	fi
	cmake --build build/release -j $(JOBS)
	@if [ -x build/release/app/quorvel ]; then build/release/app/quorvel; \
	else echo "The application executable is not built yet."; exit 1; fi

bench: setup
	cmake -S . -B build/bench $(CMAKE_COMMON) -DCMAKE_BUILD_TYPE=Release -DQUORVEL_TESTS=OFF -DQUORVEL_BENCH=ON
	cmake --build build/bench -j $(JOBS)
	build/bench/bench/quorvel_bench $(BENCH_ARGS)

# Builds the libFuzzer targets with clang; run one with build/fuzz/fuzz/fuzz_NAME fuzz/corpus/NAME.
fuzz: setup
	cmake -S . -B build/fuzz $(CMAKE_COMMON) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DQUORVEL_FUZZ=ON
	cmake --build build/fuzz -j $(JOBS)

clean:
	rm -rf build
