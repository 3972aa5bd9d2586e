# Front door over CMake. `make run` builds and starts the program,
# `make test` builds and runs every test.
BUILD ?= build
CMAKE ?= cmake
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all build run test bench clean

all: build

$(BUILD)/CMakeCache.txt:
	$(CMAKE) -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release

build: $(BUILD)/CMakeCache.txt
	$(CMAKE) --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/snittplassering

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# Batch speed against mawk; ANTALL participants (default 1000000).
bench: build
	bench/bench.sh $(BUILD)/snittplassering $(BUILD)/bench/lag_inndata

clean:
	rm -rf $(BUILD)
