// The Windows program under Wine: the same dialogue, in Windows-1252 with
// CR LF line ends when redirected, and å and ø intact on a console.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>

#include "dialog.h"

namespace {

using namespace dialog;

std::string windows_tekst(const std::string& utf8) {
  std::string ut;
  for (char c : enkeltbyte(utf8)) {
    if (c == '\n') ut += '\r';
    ut += c;
  }
  return ut;
}

plattform wine() {
  const char* hjem = std::getenv("HOME");
  return {{WINE, SNITT_WINDOWS_EXE},
          {"WINEPREFIX=" WINEPREFIKS, "WINEDEBUG=-all", "LC_ALL=C.UTF-8",
           "PATH=/usr/bin:/bin", std::string("HOME=") + (hjem ? hjem : "/tmp")},
          windows_tekst, enkeltbyte, true};
}

// Skips, saying why, where the .exe or Wine is missing; CI sets
// SNITT_KREV_WINDOWS=1 to make that a failure.
class windows : public testing::Test {
 protected:
  void SetUp() override {
    std::string mangler;
    if (!std::filesystem::exists(SNITT_WINDOWS_EXE)) {
      mangler = SNITT_WINDOWS_EXE " is missing (make windows)";
    } else if (!std::filesystem::exists(WINE)) {
      mangler = "wine is missing (apt-get install wine wine64)";
    }
    if (mangler.empty()) return;
    if (std::getenv("SNITT_KREV_WINDOWS") != nullptr) FAIL() << mangler;
    GTEST_SKIP() << mangler;
  }
};

class dialog_windows : public windows,
                       public testing::WithParamInterface<tilfelle> {};

TEST_P(dialog_windows, som_ventet) { sjekk(wine(), GetParam()); }

INSTANTIATE_TEST_SUITE_P(tabell, dialog_windows,
                         testing::ValuesIn(felles_tilfeller()),
                         [](const testing::TestParamInfo<tilfelle>& i) {
                           return i.param.navn;
                         });

// What a terminal shows, without its control sequences.
std::string uten_styrekoder(const std::string& s) {
  static const std::regex koder(
      "\x1b(\\[[0-9;?]*[ -/]*[@-~]|\\][^\x07]*\x07|[()][0-9A-Za-z]|[=>])");
  return std::regex_replace(s, koder, "");
}

TEST_F(windows, konsoll_viser_aa_og_oe) {
  const plattform p = wine();
  const barn b = start_i_terminal(p.kommando, p.miljo);
  const int master = b.ut;
  // Wine draws a screen: blanks at the ends of lines are not sent.
  const std::string ledetekst = "Skriv f\xC3\xB8rste resultat her:";
  std::string skjerm;
  for (int i = 0; i < 120; ++i) {
    if (uten_styrekoder(skjerm).find(ledetekst) != std::string::npos) break;
    pollfd p{master, POLLIN, 0};
    if (poll(&p, 1, 500) <= 0) continue;
    char buf[4096];
    const ssize_t n = read(master, buf, sizeof buf);
    if (n <= 0) break;
    skjerm.append(buf, static_cast<std::size_t>(n));
  }
  const std::string vist = uten_styrekoder(skjerm);
  EXPECT_NE(vist.find(ledetekst), std::string::npos) << vist;
  EXPECT_NE(vist.find("lagsammensetningen p\xC3\xA5 festivaler"),
            std::string::npos)
      << vist;
  kill(b.pid, SIGKILL);
  vent(b.pid);
  close(master);
}

}  // namespace
