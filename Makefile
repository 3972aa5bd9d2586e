# Front door over CMake. `make run` builds both programs and starts
# snittplassering, `make test` builds and runs every test. The build trees'
# configurations are the presets in CMakePresets.json.
BUILD ?= build
CMAKE ?= cmake
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
FUZZTID ?= 60
LINTFILER = $(filter-out %-win32.cpp,$(wildcard src/*.cpp))

# Options make hands on to CMake, each only when given to make (WERROR=ON,
# WINBUILD=dir): a tree keeps what it was configured with until told
# otherwise, and is configured again only when told.
VALG = $(if $(WERROR),SNITT_WERROR=$(WERROR))
WINVALG = $(if $(filter command line environment,$(origin WINBUILD)),SNITT_WINDOWS_BYGG=$(WINBUILD))

# konfigurer TREE PRESET [OPTIONS] [GENERATOR]: configures TREE from
# PRESET the first time (with GENERATOR, if one is named), and again,
# keeping what it holds, when make is given an option. After that cmake
# --build configures it again itself where CMakeLists changed.
define konfigurer
@if [ ! -f $(1)/CMakeCache.txt ]; then \
  echo "make: configuring $(1)/ (the first time only)"; \
  $(if $(4),CMAKE_GENERATOR=$(4) )$(CMAKE) --preset $(2) -B $(1) $(addprefix -D,$(VALG) $(3)) >/dev/null; \
elif [ -n "$(strip $(VALG) $(3))" ]; then \
  echo "make: configuring $(1)/ again: $(strip $(VALG) $(3))"; \
  $(CMAKE) $(1) $(addprefix -D,$(VALG) $(3)) >/dev/null; \
fi
endef

# krev_gtest TREE: a tree configured before GoogleTest was installed looks
# for it once more, and make stops in one line if it is still missing.
# CMake leaves the file har_gtest in a tree that has it.
define krev_gtest
@[ -f $(1)/har_gtest ] || $(CMAKE) $(1) >/dev/null
@[ -f $(1)/har_gtest ] || \
  { echo "make $@: GoogleTest is missing; install it: apt-get install libgtest-dev" >&2; exit 1; }
endef

# The build tools say what they do; make need not add where.
MAKEFLAGS += --no-print-directory

# The Windows build tree; the presets name it for the trees whose tests
# run the Windows programs, and WINBUILD given to make renames it there.
WINBUILD ?= build-windows
# The quick lane's tree: Debug, without link-time optimisation, and built
# by Ninja where it is installed: make spends 1.8 s of CPU on a build with
# nothing to do, of the 10 s make check may take, Ninja 0.05 s.
SJEKK = build-check
SJEKKGENERATOR := $(if $(shell command -v ninja 2>/dev/null),Ninja)
# With a cross compiler at hand, make test also tests the Windows program
# and make package packs it (MINGW= does without).
MINGW := $(shell command -v x86_64-w64-mingw32-g++ 2>/dev/null)
UTENMINGW = needs g++-mingw-w64-x86-64 (apt-get install g++-mingw-w64-x86-64)

# The version, as project() sets it and CMake writes it into the build
# tree, and where the release files are put.
VERSJON = $(file <$(BUILD)/versjon)
UTGIVELSE = $(BUILD)/utgivelse

.PHONY: all konfigurert build run check test bench stress test-sanitize fuzz lint windows package dist uninstall ikoner clean

all: build

konfigurert:
	$(call konfigurer,$(BUILD),release,$(WINVALG))

# The programs alone.
build: konfigurert
	@$(CMAKE) --build $(BUILD) -j $(JOBS) --target snittplassering snittliste

run: build
	@./$(BUILD)/snittplassering

# The loop while editing: both programs and every test that needs neither
# Windows nor packaging, nor checks CI's scripts (the labels windows, pakke
# and ci), in a tree of its own; the target sjekk builds what they run.
check:
	$(call konfigurer,$(SJEKK),check,,$(SJEKKGENERATOR))
	$(call krev_gtest,$(SJEKK))
	$(CMAKE) --build $(SJEKK) -j $(JOBS) --target sjekk
	ctest --test-dir $(SJEKK) --output-on-failure -j $(JOBS) -LE '^(windows|pakke|ci)$$'

test: konfigurert
	$(call krev_gtest,$(BUILD))
	$(if $(MINGW),$(MAKE) windows)
	$(CMAKE) --build $(BUILD) -j $(JOBS)
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# Batch speed against mawk; ANTALL participants (default 1000000).
bench: build
	$(CMAKE) --build $(BUILD) -j $(JOBS) --target lag_inndata lag_liste
	bench/bench.sh $(BUILD)/snittplassering $(BUILD)/bench/lag_inndata
	bench/liste.sh $(BUILD)/snittliste $(BUILD)/bench/lag_liste
	@if $(CMAKE) --build $(BUILD) -j $(JOBS) --target lag_bok >/dev/null 2>&1; then \
	  bench/arbeidsbok.sh $(BUILD)/snittliste $(BUILD)/bench/lag_liste $(BUILD)/lag_bok; \
	else echo "workbook bench: skipped, zlib is missing"; fi

# The Windows programs, cross-compiled: $(WINBUILD)/snittplassering.exe and
# $(WINBUILD)/snittliste.exe, and the driver that types into a console in
# the tests.
windows:
	@$(if $(MINGW),:,echo "make windows: $(UTENMINGW)" >&2; exit 1)
	$(call konfigurer,$(WINBUILD),windows)
	@$(CMAKE) --build $(WINBUILD) -j $(JOBS)

# The release files in $(UTGIVELSE)/ with their SHA256SUMS: a .deb of the
# Linux program and, with MinGW at hand, a .zip of the Windows one and,
# where wixl, faketime and msibuild are, its MSI installer. Packaged under
# umask 022, whatever the builder's.
package: build $(if $(MINGW),windows)
	umask 022 && cd $(BUILD) && cpack -G DEB
	mkdir -p $(UTGIVELSE)
	rm -f $(UTGIVELSE)/*.deb $(UTGIVELSE)/*.zip $(UTGIVELSE)/*.msi
	cp $(BUILD)/snittplassering_$(VERSJON)_amd64.deb $(UTGIVELSE)/
	@$(if $(MINGW),:,echo "make package: the .deb alone, no .zip or MSI: $(UTENMINGW)" >&2)
	$(if $(MINGW),umask 022 && $(CMAKE) --build $(WINBUILD) --target zip)
	$(if $(MINGW),cp $(WINBUILD)/snittplassering-$(VERSJON)-win64.zip $(UTGIVELSE)/)
	$(if $(MINGW),if [ -f $(WINBUILD)/snittplassering-$(VERSJON)-win64.msi ]; then cp $(WINBUILD)/snittplassering-$(VERSJON)-win64.msi $(UTGIVELSE)/; fi)
	cd $(UTGIVELSE) && sha256sum $$(ls | grep -vx SHA256SUMS) >SHA256SUMS

# The source tarball of the committed tree, beside the packages.
dist: konfigurert
	mkdir -p $(UTGIVELSE)
	git archive --format=tar --prefix=snittplassering-$(VERSJON)/ HEAD | gzip -9n >$(UTGIVELSE)/snittplassering-$(VERSJON).tar.gz
	cd $(UTGIVELSE) && sha256sum $$(ls | grep -vx SHA256SUMS) >SHA256SUMS

# Removes what `cmake --install $(BUILD)` last put in place, as listed in
# $(BUILD)/installert.txt (cpack leaves that list alone); folders stay.
uninstall:
	@[ -f $(BUILD)/installert.txt ] || \
	  { echo "make uninstall: $(BUILD)/installert.txt is missing: nothing was installed from $(BUILD)" >&2; exit 1; }
	xargs -d '\n' rm -f -- <$(BUILD)/installert.txt
	rm $(BUILD)/installert.txt

# Remakes the committed icons from doc/ikon.svg (needs ImageMagick and
# librsvg2-bin: apt-get install imagemagick librsvg2-bin).
ikoner:
	cmake/lag_ikoner.sh doc/ikon.svg doc

# Hostile inputs of hundreds of megabytes; reports time and peak memory.
stress: build
	tests/ende_til_ende/stress.sh $(BUILD)/snittplassering $(BUILD)/snittliste

# The whole test suite under AddressSanitizer and UBSan.
test-sanitize:
	$(call konfigurer,build-sanitize,sanitize,$(WINVALG))
	$(CMAKE) --build build-sanitize -j $(JOBS)
	ctest --test-dir build-sanitize --output-on-failure -j $(JOBS)

# libFuzzer, each target for FUZZTID seconds from its committed corpus; new
# inputs go to build-fuzz/korpus, build-fuzz/liste-korpus and
# build-fuzz/zip-korpus, build-fuzz/xml-korpus and build-fuzz/ark-korpus,
# a crash to build-fuzz/crash-*, build-fuzz/liste-crash-*,
# build-fuzz/zip-crash-*, build-fuzz/xml-crash-* or build-fuzz/ark-crash-*.
# The dialogue's runs in EUC-JP, a multibyte locale that is not UTF-8, made
# in build-fuzz/lokaler, so that input is decoded in it as well.
FUZZLOKALE = LOCPATH=build-fuzz/lokaler LC_ALL=ja_JP.EUC-JP
fuzz:
	$(call konfigurer,build-fuzz,fuzz)
	$(CMAKE) --build build-fuzz -j $(JOBS) --target dialog_fuzz liste_fuzz zip_fuzz xml_fuzz \
	  ark_fuzz
	tests/verktoy/lag_lokaler.sh build-fuzz/lokaler
	@[ "$$($(FUZZLOKALE) locale charmap 2>/dev/null)" = EUC-JP ] || \
	  { echo "make fuzz: no ja_JP.EUC-JP locale in build-fuzz/lokaler (the lines above say why)" >&2; exit 1; }
	mkdir -p build-fuzz/korpus build-fuzz/liste-korpus build-fuzz/xml-korpus
	$(FUZZLOKALE) build-fuzz/fuzz/dialog_fuzz -max_total_time=$(FUZZTID) -print_final_stats=1 \
	  -artifact_prefix=build-fuzz/ build-fuzz/korpus fuzz/korpus
	build-fuzz/fuzz/liste_fuzz -max_total_time=$(FUZZTID) -print_final_stats=1 \
	  -artifact_prefix=build-fuzz/liste- build-fuzz/liste-korpus fuzz/liste-korpus
	mkdir -p build-fuzz/zip-korpus
	build-fuzz/fuzz/zip_fuzz -max_total_time=$(FUZZTID) -print_final_stats=1 \
	  -artifact_prefix=build-fuzz/zip- build-fuzz/zip-korpus fuzz/zip-korpus
	build-fuzz/fuzz/xml_fuzz -max_total_time=$(FUZZTID) -print_final_stats=1 \
	  -artifact_prefix=build-fuzz/xml- build-fuzz/xml-korpus fuzz/xml-korpus
	mkdir -p build-fuzz/ark-korpus
	build-fuzz/fuzz/ark_fuzz -max_total_time=$(FUZZTID) -print_final_stats=1 \
	  -artifact_prefix=build-fuzz/ark- build-fuzz/ark-korpus fuzz/ark-korpus

# Findings only: clang-tidy's count of suppressed warnings goes unprinted.
lint: build
	@ut=$$(clang-tidy -p $(BUILD) --quiet --extra-arg=-Wno-ignored-optimization-argument $(LINTFILER) 2>&1); status=$$?; \
	  printf '%s\n' "$$ut" | grep -Ev '^[0-9]+ warnings? generated\.$$|^$$'; exit $$status
	@cppcheck --enable=warning,style,performance,portability --inline-suppr \
	  --error-exitcode=1 --quiet --std=c++17 -I src $(LINTFILER)

clean:
	rm -rf $(BUILD) $(WINBUILD) $(SJEKK) build-sanitize build-fuzz
