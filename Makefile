# The front door. Each target installs the packages it lacks, then lets CMake do the work.
NEED    := sh cmake/install_packages.sh
JOBS    := $(shell nproc)
SOURCES  = $(shell find sdk util runtime rules tools comp plugin host tests benchmarks -name '*.cpp' -o -name '*.h')

FUZZ_SECONDS := 900

# $(call build,PRESET[,TARGETS]) and $(call run_tests,PRESET)
build     = cmake --preset $(1) >/dev/null && cmake --build build/$(1) $(if $(2),--target $(2))
run_tests = ctest --test-dir build/$(1) --parallel $(JOBS) --output-on-failure --no-tests=error

.PHONY: all run test sanitize sanitize-threads bench fuzz format format-check tidy clean

all:
	@$(NEED) build
	@$(call build,release,kalvo)

run: all
	build/release/bin/kalvo print examples/full.xml -o build/full.pdf
	@echo "The example was checked, and is printed in $(CURDIR)/build/full.pdf"

test:
	@$(NEED) build test
	@$(call build,release)
	@$(call run_tests,release)

sanitize:
	@$(NEED) build test
	@$(call build,sanitize)
	@$(call run_tests,sanitize)

sanitize-threads:
	@$(NEED) build
	@$(call build,sanitize-threads,library_test)
	@build/sanitize-threads/tests/end_to_end/library_test --gtest_filter='Lifetime.*'

bench:
	@$(NEED) build
	@$(call build,release,ratios)
	@build/release/benchmarks/ratios --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true

fuzz:
	@$(NEED) build fuzz
	@$(call build,fuzz,kalvo declaration_fuzzer result_fuzzer)
	@sh tests/fuzz/run.sh build/fuzz $(FUZZ_SECONDS)

format:
	@$(NEED) format
	@clang-format -i $(SOURCES)

format-check:
	@$(NEED) format
	@clang-format --dry-run --Werror $(SOURCES)

tidy:
	@$(NEED) build tidy
	@$(call build,release)
	@run-clang-tidy -quiet -p build/release -j $(JOBS)

clean:
	rm -rf build
