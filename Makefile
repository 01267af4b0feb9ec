# The front door. Each target installs the packages it lacks, then lets CMake do the work.
NEED    := sh cmake/install_packages.sh
JOBS    := $(shell nproc)
FOLDERS := $(wildcard sdk util runtime rules comp plugin host tools tests benchmarks)
SOURCES  = $(shell find $(FOLDERS) -name '*.cpp' -o -name '*.h')

# $(call build,PRESET[,TARGET]) and $(call run_tests,PRESET)
build     = cmake --preset $(1) --log-level=WARNING >/dev/null && cmake --build build/$(1) $(if $(2),--target $(2))
run_tests = ctest --test-dir build/$(1) --parallel $(JOBS) --output-on-failure --no-tests=error

.PHONY: all test sanitize format format-check tidy clean

all:
	@$(NEED) build
	@$(call build,release)

test:
	@$(NEED) build test
	@$(call build,release)
	@$(call run_tests,release)

sanitize:
	@$(NEED) build test
	@$(call build,sanitize)
	@$(call run_tests,sanitize)

format:
	@$(NEED) format
	@clang-format -i $(SOURCES)

format-check:
	@$(NEED) format
	@clang-format --dry-run --Werror $(SOURCES)

tidy: all
	@$(NEED) tidy
	@run-clang-tidy -quiet -p build/release -j $(JOBS)

clean:
	rm -rf build
