# Front door over CMake. `make run` builds and starts the program,
# `make test` builds and runs every test.
BUILD ?= build
CMAKE ?= cmake
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
WERROR ?= OFF
FUZZTID ?= 60
LINTFILER = $(filter-out %-win32.cpp,$(wildcard src/*.cpp))
KONFIGURER = $(CMAKE) -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DSNITT_WERROR=$(WERROR)

# The build tools say what they do; make need not add where.
MAKEFLAGS += --no-print-directory

WINBUILD ?= build-windows
# With a cross compiler at hand, make test also tests the Windows program.
MINGW := $(shell command -v x86_64-w64-mingw32-g++ 2>/dev/null)

# The version as project() sets it, and where the release files are put.
VERSJON := $(shell sed -n 's/^project.snittplassering VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
UTGIVELSE = $(BUILD)/utgivelse

.PHONY: all build run test bench stress test-sanitize fuzz lint windows package dist ikoner clean

all: build

# The program alone: a build tree once configured is not configured again.
$(BUILD)/CMakeCache.txt:
	@echo "make: configuring $(BUILD)/ (the first time only)"
	@$(KONFIGURER) >/dev/null

build: $(BUILD)/CMakeCache.txt
	@$(CMAKE) --build $(BUILD) -j $(JOBS) --target snittplassering snittliste

run: build
	@./$(BUILD)/snittplassering

test:
	$(KONFIGURER)
	@grep -qx 'SNITT_HAR_GTEST:INTERNAL=TRUE' $(BUILD)/CMakeCache.txt || \
	  { echo "make test: GoogleTest is missing; install it: apt-get install libgtest-dev" >&2; exit 1; }
	$(if $(MINGW),$(MAKE) windows)
	$(CMAKE) --build $(BUILD) -j $(JOBS)
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# Batch speed against mawk; ANTALL participants (default 1000000).
bench: build
	$(CMAKE) --build $(BUILD) -j $(JOBS) --target lag_inndata lag_liste
	bench/bench.sh $(BUILD)/snittplassering $(BUILD)/bench/lag_inndata
	bench/liste.sh $(BUILD)/snittliste $(BUILD)/bench/lag_liste

# The Windows program, cross-compiled: $(WINBUILD)/snittplassering.exe, and
# the driver that types into its console in the tests.
windows:
	@command -v x86_64-w64-mingw32-g++ >/dev/null || { echo "make windows: needs g++-mingw-w64-x86-64 (apt-get install g++-mingw-w64-x86-64)" >&2; exit 1; }
	$(CMAKE) -S . -B $(WINBUILD) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
	  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DSNITT_WERROR=$(WERROR)
	$(CMAKE) --build $(WINBUILD) -j $(JOBS)

# The release files in $(UTGIVELSE)/ with their SHA256SUMS: a .deb of the
# Linux program, a .zip of the Windows one and, where wixl is at hand, its
# MSI installer. Packaged under umask 022, whatever the builder's.
package: build windows
	umask 022 && cd $(BUILD) && cpack -G DEB
	umask 022 && $(CMAKE) --build $(WINBUILD) --target zip
	mkdir -p $(UTGIVELSE)
	cp $(BUILD)/snittplassering_$(VERSJON)_amd64.deb $(WINBUILD)/snittplassering-$(VERSJON)-win64.zip $(UTGIVELSE)/
	if [ -f $(WINBUILD)/snittplassering-$(VERSJON)-win64.msi ]; then cp $(WINBUILD)/snittplassering-$(VERSJON)-win64.msi $(UTGIVELSE)/; fi
	cd $(UTGIVELSE) && sha256sum $$(ls | grep -vx SHA256SUMS) >SHA256SUMS

# The source tarball of the committed tree, beside the packages.
dist:
	mkdir -p $(UTGIVELSE)
	git archive --format=tar --prefix=snittplassering-$(VERSJON)/ HEAD | gzip -9n >$(UTGIVELSE)/snittplassering-$(VERSJON).tar.gz
	cd $(UTGIVELSE) && sha256sum $$(ls | grep -vx SHA256SUMS) >SHA256SUMS

# Remakes the committed icons from doc/ikon.svg (needs ImageMagick and icoutils).
ikoner:
	cmake/lag_ikoner.sh doc/ikon.svg doc

# Hostile inputs of hundreds of megabytes; reports peak memory.
stress: build
	tests/stress.sh $(BUILD)/snittplassering

# The whole test suite under AddressSanitizer and UBSan.
test-sanitize:
	$(CMAKE) -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DSNITT_SANITIZE=ON -DSNITT_WERROR=$(WERROR)
	$(CMAKE) --build build-sanitize -j $(JOBS)
	ctest --test-dir build-sanitize --output-on-failure -j $(JOBS)

# libFuzzer for FUZZTID seconds from the committed corpus; new inputs go to
# build-fuzz/korpus, a crash to build-fuzz/crash-*.
fuzz:
	CXX=clang++ $(CMAKE) -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSNITT_FUZZ=ON -DBUILD_TESTING=OFF
	$(CMAKE) --build build-fuzz -j $(JOBS) --target dialog_fuzz
	mkdir -p build-fuzz/korpus
	build-fuzz/fuzz/dialog_fuzz -max_total_time=$(FUZZTID) -print_final_stats=1 \
	  -artifact_prefix=build-fuzz/ build-fuzz/korpus fuzz/korpus

# Findings only: clang-tidy's count of suppressed warnings goes unprinted.
lint: build
	@ut=$$(clang-tidy -p $(BUILD) --quiet --extra-arg=-Wno-ignored-optimization-argument $(LINTFILER) 2>&1); status=$$?; \
	  printf '%s\n' "$$ut" | grep -Ev '^[0-9]+ warnings? generated\.$$|^$$'; exit $$status
	@cppcheck --enable=warning,style,performance,portability --inline-suppr \
	  --error-exitcode=1 --quiet --std=c++17 -I src $(LINTFILER)

clean:
	rm -rf $(BUILD) $(WINBUILD) build-sanitize build-fuzz
