#include "wine.h"

#include <cstdlib>
#include <filesystem>

#include "windows_tekst.h"

plattform under_wine(const std::string& exe, const std::string& lokale) {
  const char* hjem = std::getenv("HOME");
  return {{WINE, exe},
          {"WINEPREFIX=" WINEPREFIKS, "WINEDEBUG=-all", "LC_ALL=" + lokale,
           "PATH=/usr/bin:/bin", std::string("HOME=") + (hjem ? hjem : "/tmp")},
          windows_tekst,
          windows_1252,
          true};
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
