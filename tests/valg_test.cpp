/*
 * Runs les_valg on tables of command lines and compares what it read with one line of expected
 * text. valg_lest turns the result into that text, with help from tegnsett_navn and feil_navn, so
 * a row states options, error and files together and a mismatch can be read straight from the
 * report. Each row also picks Windows or Linux rules, passed as an argument, and whether
 * POSIXLY_CORRECT is set, which the test arranges in the environment before the call.
 */
#include "valg.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// One row of the tables: a command line, the two settings it is read under, and the expected text.
// Rows fill the fields by position, so a change of order here must be made in them too.
struct kommandolinje {
  // The pointers are not owned. The rows use string literals, which last for the whole run.
  std::vector<const char*> argumenter;  // after the program's name
  bool windows;
  bool posix;  // POSIXLY_CORRECT set
  // What was read, as valg_lest writes it: the options, then after " : "
  // the files.
  std::string valg;
};

// googletest finds this by its name and parameter type when it prints a row. The quotes make
// blanks and empty arguments visible: an empty argument and a.csv print as '' 'a.csv'.
void PrintTo(const kommandolinje& k, std::ostream* os) {
  for (const char* a : k.argumenter) *os << '\'' << a << "' ";
}

// Several spellings on the command line share one name here: utf-16 and utf-16le are both expected
// as utf16le, and iso-8859-1 as latin1.
std::string tegnsett_navn(koding k) {
  switch (k) {
    case koding::utf8:
      return "utf8";
    case koding::utf16le:
      return "utf16le";
    case koding::utf16be:
      return "utf16be";
    case koding::cp1252:
      return "cp1252";
    case koding::latin1:
      return "latin1";
    case koding::mac:
      return "mac";
    default:
      // No row expects "tegnsett=?", so a koding without a case above makes the comparison fail
      // instead of passing unnoticed.
      return "?";
  }
}

// A new valgfeil value needs a case here before a row can expect it by name.
std::string feil_navn(valgfeil f) {
  switch (f) {
    case valgfeil::ukjent:
      return "ukjent";
    case valgfeil::tvetydig:
      return "tvetydig";
    case valgfeil::mangler_verdi:
      return "mangler_verdi";
    case valgfeil::tar_ingen_verdi:
      return "tar_ingen_verdi";
    case valgfeil::ugyldig_felt:
      return "ugyldig_felt";
    case valgfeil::ukjent_tegnsett:
      return "ukjent_tegnsett";
    default:
      // valgfeil::ingen would end here too, but valg_lest asks for a name only when there is an
      // error.
      return "?";
  }
}

// "sorter felt=3,4,5,6 feil=ukjent(--x) : a.csv -"
std::string valg_lest(const valg& v) {
  // The order of the parts is fixed, whatever the order on the command line: --sorter after -h
  // would still come first. Each part ends in a blank, which keeps it apart from the next one and
  // from the ':'.
  std::string ut;
  if (v.sorter) ut += "sorter ";
  if (v.hjelp) ut += "hjelp ";
  if (v.versjon) ut += "versjon ";
  // Four zeros mean that no fields were chosen. Field numbers count from 1, so no valid choice
  // looks like that.
  if (v.felt != std::array<std::size_t, 4>{}) {
    ut += "felt=";
    // Each number brings a comma, and the last comma is then turned into the blank that ends the
    // part: "felt=3,4,5,6," becomes "felt=3,4,5,6 ".
    for (std::size_t f : v.felt) ut += std::to_string(f) + ',';
    ut.back() = ' ';
  }
  // Empty when the option was not given, and also when its only value was unknown, as in the row
  // for utf-7.
  if (v.tegnsett) ut += "tegnsett=" + tegnsett_navn(*v.tegnsett) + ' ';
  if (v.feil != valgfeil::ingen) {
    // hva is what the error is about. A known option stands in its full name, so --sort=ja gives
    // --sorter and -f gives --felt; a bad value stands as written, as in ugyldig_felt(3-5). Only
    // the first error is held, but later options still count: --tegnsett=utf- and then
    // --tegnsett=utf-8 gives "tegnsett=utf8 feil=ukjent_tegnsett(utf-)".
    ut += "feil=" + feil_navn(v.feil) + '(' + v.hva + ") ";
  }
  ut += ':';
  // The blank goes before each name, so an empty one still shows: an empty argument and a.csv give
  // two blanks after the colon. With no file on the command line the rows expect a single "-".
  for (const char* f : v.filer) ut += std::string(" ") + f;
  return ut;
}

// Holds no state of its own; it ties the five tables below to the one test. They name their cases
// by index, since arguments such as "--x" hold characters that test names may not, so a row put in
// the middle renumbers those after it.
class en_kommandolinje : public testing::TestWithParam<kommandolinje> {};

TEST_P(en_kommandolinje, gir_valgene) {
  const kommandolinje& k = GetParam();
  // argv[0] is the program's name, as main gets it, and the row's arguments start at index 1.
  std::vector<const char*> argv = {"snittliste"};
  argv.insert(argv.end(), k.argumenter.begin(), k.argumenter.end());
  // Copies the pointers, not the strings. Comparing with it after the call shows whether entries
  // were moved or replaced, as getopt_long in glibc moves them when it gathers the options before
  // the files.
  const std::vector<const char*> som_gitt = argv;
  // The variable belongs to the whole process and may be set already where the tests run, so both
  // branches put it in a known state. The asserts stop the case if that fails, since the line
  // would otherwise be read under the wrong rules.
  if (k.posix) {
    ASSERT_EQ(setenv("POSIXLY_CORRECT", "1", 1), 0);
  } else {
    ASSERT_EQ(unsetenv("POSIXLY_CORRECT"), 0);
  }
  // Unlike main's argv, the vector has no null pointer after the last argument, so the count is
  // the only mark of where it ends.
  const valg v =
      les_valg(static_cast<int>(argv.size()), argv.data(), k.windows);
  (void)unsetenv("POSIXLY_CORRECT");
  EXPECT_EQ(valg_lest(v), k.valg);
  // The caller's argv stays as given.
  EXPECT_EQ(argv, som_gitt);
}

// Values for the field windows, named so that the rows can be read. With GNU extensions on, GCC on
// Linux defines linux as a macro for 1, so this line needs a strict standard mode to compile.
constexpr bool linux = false;
constexpr bool windows = true;
// Values for the field posix. With gnu, options are found after files too: a.csv --sorter b.csv -h
// gives "sorter hjelp : a.csv b.csv". With posix, -h after a.csv is one more file, and so is a
// "--" that follows it.
constexpr bool gnu = false;
constexpr bool posix = true;

using k = kommandolinje;

// Files, and options among them.
INSTANTIATE_TEST_SUITE_P(
    filer, en_kommandolinje,
    testing::Values(
        k{{}, linux, gnu, ": -"},
        k{{"a.csv", "-", "b.csv"}, linux, gnu, ": a.csv - b.csv"},
        k{{"--sorter", "a.csv"}, linux, gnu, "sorter : a.csv"},
        k{{"a.csv", "--sorter", "b.csv", "-h"},
          linux,
          gnu,
          "sorter hjelp : a.csv b.csv"},
        k{{"-", "-s"}, linux, gnu, "sorter : -"},
        k{{"", "a.csv"}, linux, gnu, ":  a.csv"},
        // "--" ends the options, and is a file after it.
        k{{"--", "--sorter", "-h", "-"}, linux, gnu, ": --sorter -h -"},
        k{{"a.csv", "--", "-s", "b.csv"}, linux, gnu, ": a.csv -s b.csv"},
        k{{"--", "--"}, linux, gnu, ": --"},
        k{{"-s", "--"}, linux, gnu, "sorter : -"},
        // With POSIXLY_CORRECT the first file ends the options.
        k{{"-s", "a.csv", "-h", "--", "b.csv"},
          linux,
          posix,
          "sorter : a.csv -h -- b.csv"},
        k{{"--", "-h", "a.csv"}, linux, posix, ": -h a.csv"},
        // On Windows /? before "--" asks for help; on Linux it is a file.
        k{{"/?", "/x"}, linux, gnu, ": /? /x"},
        k{{"a.csv", "/?", "/x", "/h"}, windows, gnu, "hjelp : a.csv /x /h"},
        k{{"--", "/?"}, windows, gnu, ": /?"},
        k{{"/?", "--", "/?"}, windows, gnu, "hjelp : /?"}),
    [](const auto& i) { return "tilfelle" + std::to_string(i.index); });

// Long options abbreviated, short ones combined; values attached or apart.
INSTANTIATE_TEST_SUITE_P(
    skrivemaater, en_kommandolinje,
    testing::Values(
        k{{"--sort"}, linux, gnu, "sorter : -"},
        k{{"--s"}, linux, gnu, "sorter : -"},
        k{{"--he"}, linux, gnu, "hjelp : -"},
        k{{"--v", "-h"}, linux, gnu, "hjelp versjon : -"},
        k{{"-hs"}, linux, gnu, "sorter hjelp : -"},
        k{{"--felt=3-6"}, linux, gnu, "felt=3,4,5,6 : -"},
        k{{"--felt", "3-6", "a.csv"}, linux, gnu, "felt=3,4,5,6 : a.csv"},
        k{{"--fe=1,2,3,4"}, linux, gnu, "felt=1,2,3,4 : -"},
        k{{"-f", "3,4,5,6"}, linux, gnu, "felt=3,4,5,6 : -"},
        k{{"-f3-6"}, linux, gnu, "felt=3,4,5,6 : -"},
        k{{"-sf3-4,6,8", "a.csv"}, linux, gnu, "sorter felt=3,4,6,8 : a.csv"},
        k{{"-f", "2,5-7"}, linux, gnu, "felt=2,5,6,7 : -"},
        k{{"-f", "1-2,3-4"}, linux, gnu, "felt=1,2,3,4 : -"},
        k{{"-f", "1,2-2,3,004"}, linux, gnu, "felt=1,2,3,4 : -"},
        k{{"-f", "997-1000"}, linux, gnu, "felt=997,998,999,1000 : -"},
        // The last one given counts.
        k{{"-f1-4", "--felt=3-6"}, linux, gnu, "felt=3,4,5,6 : -"},
        k{{"--te=utf-8"}, linux, gnu, "tegnsett=utf8 : -"},
        k{{"--tegnsett", "latin1", "--tegnsett=cp1252"},
          linux,
          gnu,
          "tegnsett=cp1252 : -"}),
    [](const auto& i) { return "tilfelle" + std::to_string(i.index); });

// Every name --tegnsett knows, case aside.
INSTANTIATE_TEST_SUITE_P(
    tegnsett, en_kommandolinje,
    testing::Values(
        k{{"--tegnsett=utf-8"}, linux, gnu, "tegnsett=utf8 : -"},
        k{{"--tegnsett=UTF8"}, linux, gnu, "tegnsett=utf8 : -"},
        k{{"--tegnsett=utf-16"}, linux, gnu, "tegnsett=utf16le : -"},
        k{{"--tegnsett=Utf16"}, linux, gnu, "tegnsett=utf16le : -"},
        k{{"--tegnsett=utf-16le"}, linux, gnu, "tegnsett=utf16le : -"},
        k{{"--tegnsett=UTF16LE"}, linux, gnu, "tegnsett=utf16le : -"},
        k{{"--tegnsett=utf-16BE"}, linux, gnu, "tegnsett=utf16be : -"},
        k{{"--tegnsett=utf16be"}, linux, gnu, "tegnsett=utf16be : -"},
        k{{"--tegnsett=Windows-1252"}, linux, gnu, "tegnsett=cp1252 : -"},
        k{{"--tegnsett=CP1252"}, linux, gnu, "tegnsett=cp1252 : -"},
        k{{"--tegnsett=LATIN1"}, linux, gnu, "tegnsett=latin1 : -"},
        k{{"--tegnsett=iso-8859-1"}, linux, gnu, "tegnsett=latin1 : -"},
        k{{"--tegnsett=mac"}, linux, gnu, "tegnsett=mac : -"},
        k{{"--tegnsett=MacRoman"}, linux, gnu, "tegnsett=mac : -"},
        k{{"--tegnsett=Macintosh"}, linux, gnu, "tegnsett=mac : -"}),
    [](const auto& i) { return "tilfelle" + std::to_string(i.index); });

// Usage errors: the first is named, whatever follows, and the rest of the
// line is still read.
INSTANTIATE_TEST_SUITE_P(
    feil, en_kommandolinje,
    testing::Values(
        k{{"--x", "a.csv"}, linux, gnu, "feil=ukjent(--x) : a.csv"},
        k{{"--sortere"}, linux, gnu, "feil=ukjent(--sortere) : -"},
        k{{"--foo=bar"}, linux, gnu, "feil=ukjent(--foo) : -"},
        k{{"-x", "--y"}, linux, gnu, "feil=ukjent(-x) : -"},
        k{{"-sx", "-h"}, linux, gnu, "sorter hjelp feil=ukjent(-x) : -"},
        k{{"--help", "--sorter=ja", "--version", "-x"},
          linux,
          gnu,
          "hjelp versjon feil=tar_ingen_verdi(--sorter) : -"},
        k{{"--sort=ja"}, linux, gnu, "feil=tar_ingen_verdi(--sorter) : -"},
        k{{"--he=1"}, linux, gnu, "feil=tar_ingen_verdi(--help) : -"},
        k{{"--version="}, linux, gnu, "feil=tar_ingen_verdi(--version) : -"},
        k{{"--felt"}, linux, gnu, "feil=mangler_verdi(--felt) : -"},
        k{{"-f"}, linux, gnu, "feil=mangler_verdi(--felt) : -"},
        k{{"-sf"}, linux, gnu, "sorter feil=mangler_verdi(--felt) : -"},
        k{{"--felt="}, linux, gnu, "feil=mangler_verdi(--felt) : -"},
        k{{"a.csv", "--tegnsett"},
          linux,
          gnu,
          "feil=mangler_verdi(--tegnsett) : a.csv"},
        k{{"--te="}, linux, gnu, "feil=mangler_verdi(--tegnsett) : -"},
        k{{"--tegnsett=utf-7"}, linux, gnu, "feil=ukjent_tegnsett(utf-7) : -"},
        k{{"--tegnsett", "latin-1"},
          linux,
          gnu,
          "feil=ukjent_tegnsett(latin-1) : -"},
        k{{"--tegnsett=utf-8 "},
          linux,
          gnu,
          "feil=ukjent_tegnsett(utf-8 ) : -"},
        k{{"--tegnsett=utf-", "--tegnsett=utf-8"},
          linux,
          gnu,
          "tegnsett=utf8 feil=ukjent_tegnsett(utf-) : -"},
        // The next argument is the value, whatever it looks like.
        k{{"-f", "--sorter", "a.csv"},
          linux,
          gnu,
          "feil=ugyldig_felt(--sorter) : a.csv"},
        k{{"--tegnsett=x", "--felt=1"},
          linux,
          gnu,
          "feil=ukjent_tegnsett(x) : -"},
        k{{"/?", "--x"}, windows, gnu, "hjelp feil=ukjent(--x) : -"}),
    [](const auto& i) { return "tilfelle" + std::to_string(i.index); });

// --felt values that are not four rising field numbers from 1.
INSTANTIATE_TEST_SUITE_P(
    ugyldig_felt, en_kommandolinje,
    testing::Values(
        k{{"-f3-5"}, linux, gnu, "feil=ugyldig_felt(3-5) : -"},
        k{{"-f3-7"}, linux, gnu, "feil=ugyldig_felt(3-7) : -"},
        k{{"-f3,4,5"}, linux, gnu, "feil=ugyldig_felt(3,4,5) : -"},
        k{{"-f3,4,5,6,7"}, linux, gnu, "feil=ugyldig_felt(3,4,5,6,7) : -"},
        k{{"-f6-3"}, linux, gnu, "feil=ugyldig_felt(6-3) : -"},
        k{{"-f1,2,9-8,3,4"}, linux, gnu, "feil=ugyldig_felt(1,2,9-8,3,4) : -"},
        k{{"-f0-3"}, linux, gnu, "feil=ugyldig_felt(0-3) : -"},
        k{{"-f0,1,2,3"}, linux, gnu, "feil=ugyldig_felt(0,1,2,3) : -"},
        k{{"-f3,3,4,5"}, linux, gnu, "feil=ugyldig_felt(3,3,4,5) : -"},
        k{{"-f4,3,5,6"}, linux, gnu, "feil=ugyldig_felt(4,3,5,6) : -"},
        k{{"-f1-3,3"}, linux, gnu, "feil=ugyldig_felt(1-3,3) : -"},
        k{{"-f3,4,5,"}, linux, gnu, "feil=ugyldig_felt(3,4,5,) : -"},
        k{{"-f3-6,"}, linux, gnu, "feil=ugyldig_felt(3-6,) : -"},
        k{{"-f,3-6"}, linux, gnu, "feil=ugyldig_felt(,3-6) : -"},
        k{{"-f3,,4,5,6"}, linux, gnu, "feil=ugyldig_felt(3,,4,5,6) : -"},
        k{{"-f3-4-5,6"}, linux, gnu, "feil=ugyldig_felt(3-4-5,6) : -"},
        k{{"-f3-"}, linux, gnu, "feil=ugyldig_felt(3-) : -"},
        k{{"--felt=-3-6"}, linux, gnu, "feil=ugyldig_felt(-3-6) : -"},
        k{{"-f", "3 - 6"}, linux, gnu, "feil=ugyldig_felt(3 - 6) : -"},
        k{{"-f", "3, 4, 5, 6"},
          linux,
          gnu,
          "feil=ugyldig_felt(3, 4, 5, 6) : -"},
        k{{"-f", "3-6x"}, linux, gnu, "feil=ugyldig_felt(3-6x) : -"},
        k{{"-f", "+3-6"}, linux, gnu, "feil=ugyldig_felt(+3-6) : -"},
        k{{"-f", "C-F"}, linux, gnu, "feil=ugyldig_felt(C-F) : -"},
        k{{"-f", "3;4;5;6"}, linux, gnu, "feil=ugyldig_felt(3;4;5;6) : -"},
        // Numbers past any line's fields, and past what a number holds.
        k{{"-f", "1-99999999999999999999"},
          linux,
          gnu,
          "feil=ugyldig_felt(1-99999999999999999999) : -"},
        k{{"-f", "18446744073709551617,2,3,4"},
          linux,
          gnu,
          "feil=ugyldig_felt(18446744073709551617,2,3,4) : -"}),
    [](const auto& i) { return "tilfelle" + std::to_string(i.index); });

}  // namespace
