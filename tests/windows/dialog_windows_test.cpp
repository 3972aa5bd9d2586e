// snittplassering.exe under Wine, redirected: the same dialogue, in
// Windows-1252 with CR LF line ends, and failures in Windows' own words.
// (konsoll_test.cpp has it in a console.)
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "dialog.h"
#include "wine.h"

namespace {

using namespace dialog;

// snittplassering.exe, with Windows set to the locale's code pages.
plattform wine(const std::string& lokale = "C.UTF-8") {
  return under_wine(SNITT_WINDOWS_EXE, lokale);
}

class dialog_windows : public windows,
                       public testing::WithParamInterface<tilfelle> {};

TEST_P(dialog_windows, som_ventet) { sjekk(wine(), GetParam()); }

INSTANTIATE_TEST_SUITE_P(tabell, dialog_windows,
                         testing::ValuesIn(felles_tilfeller()),
                         [](const testing::TestParamInfo<tilfelle>& i) {
                           return i.param.navn;
                         });

// Windows set to another ANSI code page (Polish: 1250): redirected text is
// still Windows-1252, the program's own and what it reads.
TEST_F(windows, annen_ansi_tegntabell) {
  const plattform p = wine("pl_PL.UTF-8");
  for (const tilfelle& t : felles_tilfeller()) {
    const std::string navn = t.navn;
    if (navn == "fire_deltagere" || navn == "bokstav_vises") {
      SCOPED_TRACE(navn);
      sjekk(p, t);
    }
  }
}

// Windows' words for a failed console call come without their line end,
// which a failure line would show as '?'.
TEST_F(windows, systemord_uten_linjeslutt) {
  const plattform p = wine();
  const kjoring k = kjor({WINE, SNITT_SYSTEMORD}, "", p.miljo);
  EXPECT_EQ(k.status, 0) << k.ut;
  EXPECT_EQ(k.ut.rfind("[", 0), 0U) << k.ut;
}

// A failure that came without a code is worded as a device's general
// failure (ERROR_GEN_FAILURE, 31), not as code 0's "The operation
// completed successfully".
TEST_F(windows, systemord_uten_kode) {
  const plattform p = wine();
  const kjoring uten = kjor({WINE, SNITT_SYSTEMORD, "0"}, "", p.miljo);
  const kjoring generell = kjor({WINE, SNITT_SYSTEMORD, "31"}, "", p.miljo);
  EXPECT_EQ(uten.status, 0) << uten.ut;
  EXPECT_EQ(generell.status, 0) << generell.ut;
  EXPECT_EQ(uten.ut, generell.ut);
  EXPECT_FALSE(std::regex_search(
      uten.ut, std::regex("success", std::regex_constants::icase)))
      << uten.ut;
}

// A code Windows has no text for (bit 29 marks an application's own code,
// which the system's tables never hold) keeps its number: not the C
// runtime's "Unknown error".
TEST_F(windows, systemord_uten_tekst) {
  const plattform p = wine();
  const kjoring k = kjor({WINE, SNITT_SYSTEMORD, "536870913"}, "", p.miljo);
  EXPECT_EQ(k.status, 0) << k.ut;
  EXPECT_EQ(k.ut.rfind("[Windows-feil 536870913]", 0), 0U) << k.ut;
}

// Output into a pipe whose reader has gone: the cause is Windows' own,
// which speaks of the pipe, in its letters; not errno's mapping of it to
// "Invalid argument", nor UTF-16 taken as bytes ("P?i?p?e?").
TEST_F(windows, skriving_til_lukket_ror) {
  const plattform p = wine();
  std::vector<std::string> argv = {
      "/bin/sh", "-c",
      // A FIFO opened both ways, then its only reader closed.
      "d=$(mktemp -d) && mkfifo \"$d/r\" && exec 4<>\"$d/r\" 5>\"$d/r\" "
      "4<&- && rm -r \"$d\" && exec \"$@\" >&5 5>&-",
      "sh"};
  argv.insert(argv.end(), p.kommando.begin(), p.kommando.end());
  const kjoring k = kjor(argv, p.som_skrevet(fire_inn()), p.miljo);
  EXPECT_EQ(k.status, 1);
  const std::string start = "snittplassering: skrivefeil p\xE5 standard ut: ";
  ASSERT_EQ(k.feil.rfind(start, 0), 0U) << k.feil;
  ASSERT_GE(k.feil.size(), start.size() + 2) << k.feil;
  ASSERT_EQ(k.feil.substr(k.feil.size() - 2), "\r\n") << k.feil;
  const std::string aarsak =
      k.feil.substr(start.size(), k.feil.size() - start.size() - 2);
  EXPECT_NE(aarsak, "Invalid argument");
  EXPECT_EQ(aarsak.find('?'), std::string::npos) << aarsak;
  EXPECT_TRUE(std::regex_search(
      aarsak, std::regex("pipe", std::regex_constants::icase)))
      << aarsak;
}

}  // namespace
