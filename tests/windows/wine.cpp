#include "wine.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "windows_tekst.h"

plattform under_wine(const std::string& exe, const std::string& lokale) {
  const char* hjem = std::getenv("HOME");
  std::vector<std::string> miljo = {
      "WINEPREFIX=" WINEPREFIKS, "WINEDEBUG=-all", "LC_ALL=" + lokale,
      "PATH=/usr/bin:/bin", std::string("HOME=") + (hjem ? hjem : "/tmp")};
  // Debian's wineserver keeps its socket under TMPDIR: without the
  // fixture's TMPDIR, Wine finds no server and starts one of its own for
  // each program, ten times slower.
  if (const char* tmp = std::getenv("TMPDIR")) {
    miljo.push_back(std::string("TMPDIR=") + tmp);
  }
  return {{WINE, exe}, miljo, windows_tekst, windows_1252, true};
}

void windows::SetUp() {
  for (const char* program : {SNITT_WINDOWS_EXE, SNITTLISTE_WINDOWS_EXE,
                              SNITT_KONSOLL_DRIVER, SNITT_SYSTEMORD}) {
    if (!std::filesystem::exists(program)) {
      GTEST_SKIP() << program << " is missing (make windows)";
    }
  }
  if (!std::filesystem::exists(WINE)) {
    GTEST_SKIP() << "wine is missing (apt-get install wine wine64)";
  }
}
