/*
 * Feeds command lines to les_valg and compares the options, the fault and the files that come back
 * with one expected line of text. Each case is a kommandolinje row. A single parameterised test
 * body puts a program name before the row's arguments, sets or clears POSIXLY_CORRECT, calls
 * les_valg and lets valg_lest flatten the result. The suites below therefore differ in data alone,
 * so a new case is a new row. The environment variable is shared by the whole process, which is
 * why it is settled before the call and cleared after it. A last test takes the encodings' printed
 * names and reads them back.
 */
#include "valg.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tegnsett.h"

namespace {

// The tables fill this by position, so the order of the fields matters. The two bools stand side
// by side and would swap without a word from the compiler; hence the named constants further down.
// navn becomes part of the test's name, so it must be unique in its suite and hold only letters,
// digits and underscores.
struct kommandolinje {
  const char* navn;
  // May be empty: les_valg then gets argc 1, and the expected text is ": -".
  std::vector<const char*> argumenter;  // after the program's name
  // Handed to les_valg as an argument, so both platforms' rules are tested on whichever host runs
  // this. "/?" is a file with false and a call for help with true.
  bool windows;
  bool posix;  // POSIXLY_CORRECT set
  // What was read, as valg_lest writes it: the options, then after " : "
  // the files.
  std::string valg;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// kommandolinje; without it a failing row is shown as raw bytes. The quotes make empty arguments
// and stray blanks visible: {"", "a.csv"} prints as '' 'a.csv'.
void PrintTo(const kommandolinje& k, std::ostream* os) {
  for (const char* a : k.argumenter) *os << '\'' << a << "' ";
}

// Spelled out here rather than taken from tegnsettnavn, so that the expected texts do not lean on
// the table under test. The spellings differ too: koding::cp1252 is "cp1252" here and
// "windows-1252" there.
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
    case koding::cp850:
      return "cp850";
    // No row expects "tegnsett=?", so an encoding that lacks a case above makes its row fail
    // instead of slipping through.
    default:
      return "?";
  }
}

// Called only for a real fault: valg_lest leaves valgfeil::ingen out. A new fault needs a case
// here before a row can expect it; until then it reads "?".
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
    case valgfeil::ugyldig_navn:
      return "ugyldig_navn";
    case valgfeil::felt_i_begge:
      return "felt_i_begge";
    case valgfeil::ukjent_tegnsett:
      return "ukjent_tegnsett";
    default:
      return "?";
  }
}

// "sorter felt=3,4,5,6 feil=ukjent(--x) : a.csv -"
std::string valg_lest(const valg& v) {
  // The parts come in a fixed order, not the command line's: {"--v", "-h"} gives "hjelp versjon :
  // -". Each part ends in a blank, so the ':' can follow any of them, and with no options the text
  // starts with it.
  std::string ut;
  if (v.sorter) ut += "sorter ";
  if (v.hjelp) ut += "hjelp ";
  if (v.versjon) ut += "versjon ";
  // An empty list writes nothing, so the rows with a rejected value also check that no half-read
  // list is left behind: "-f1,2,9-8,3,4" must give the fault alone, without "felt=1,2".
  if (!v.felt.empty()) {
    ut += "felt=";
    for (std::size_t f : v.felt) ut += std::to_string(f) + ',';
    // Turns the last comma into the closing blank: "felt=3,4,5,6," becomes "felt=3,4,5,6 ". This
    // relies on the list not being empty, or the '=' would be overwritten.
    ut.back() = ' ';
  }
  // Written in the order held, which is the order given: "--navn=2,1" must show as "navn=2,1".
  // Sorting here would hide a mix-up of the name's parts.
  if (!v.navn.empty()) {
    ut += "navn=";
    for (std::size_t f : v.navn) ut += std::to_string(f) + ',';
    ut.back() = ' ';
  }
  // Unset is not the same as UTF-8: a row that expects no "tegnsett=" fails if les_valg fills in
  // an encoding nobody asked for.
  if (v.tegnsett) ut += "tegnsett=" + tegnsett_navn(*v.tegnsett) + ' ';
  // There is room for one fault, so a later one that replaced the first would show: {"-x", "--y"}
  // must give "ukjent(-x)". The parentheses mark where the quoted text ends, as in
  // "ukjent_tegnsett(utf-8 )" with its trailing blank.
  if (v.feil != valgfeil::ingen) {
    ut += "feil=" + feil_navn(v.feil) + '(' + v.hva + ") ";
  }
  ut += ':';
  // The blank goes before each file, so an empty file name is seen as two blanks in a row: ":
  // a.csv". The "-" expected when no file was given is not added here; it must already be in
  // v.filer.
  for (const char* f : v.filer) ut += std::string(" ") + f;
  return ut;
}

// Needs no members of its own. It ties the parameter type to the test body, and the suites below
// refer to it by name.
class en_kommandolinje : public testing::TestWithParam<kommandolinje> {};

TEST_P(en_kommandolinje, gir_valgene) {
  const kommandolinje& k = GetParam();
  // The program's name takes place 0 and must not turn up among the files. Unlike main's argv,
  // this one has no null pointer after the last argument, so les_valg has to stop by argc: with
  // {"--felt"} there is nothing to read after it.
  std::vector<const char*> argv = {"snittliste"};
  argv.insert(argv.end(), k.argumenter.begin(), k.argumenter.end());
  // Copies the pointers, not the text, and the comparison at the end is by pointer and place. It
  // therefore catches a parser that moves options ahead of files in the caller's array, as GNU
  // getopt does.
  const std::vector<const char*> som_gitt = argv;
  // The last argument, 1, overwrites a value already in the environment. ASSERT ends the test here
  // if that fails, since the row would otherwise be judged under the wrong rules.
  if (k.posix) {
    ASSERT_EQ(setenv("POSIXLY_CORRECT", "1", 1), 0);
  } else {
    // The shell that starts the tests may have the variable set. Left in place, it would end the
    // options at the first file, and {"a.csv", "--sorter", "b.csv", "-h"} would no longer give
    // "sorter hjelp".
    ASSERT_EQ(unsetenv("POSIXLY_CORRECT"), 0);
  }
  const valg v =
      les_valg(static_cast<int>(argv.size()), argv.data(), k.windows);
  (void)unsetenv("POSIXLY_CORRECT");
  // The whole text is compared, so an option read by mistake fails a row as surely as a missing
  // one. For {"-sf3-4,6,8", "a.csv"} the s sets sorter, the rest of the argument is f's value, and
  // the text is "sorter felt=3,4,6,8 : a.csv".
  EXPECT_EQ(valg_lest(v), k.valg);
  // The caller's argv stays as given.
  EXPECT_EQ(argv, som_gitt);
}

// On Linux, GCC and Clang predefine linux as a macro in their GNU dialects, and this line would
// then not compile. The tests need a strict mode such as -std=c++17.
constexpr bool linux = false;
constexpr bool windows = true;
// For the posix field. With gnu, options may stand among and after the files; with posix, the
// first file ends them, and a "--" after it is a file like the rest.
constexpr bool gnu = false;
constexpr bool posix = true;

using k = kommandolinje;

// Files, and options among them.
INSTANTIATE_TEST_SUITE_P(
    filer, en_kommandolinje,
    testing::Values(
        k{"ingen_argumenter", {}, linux, gnu, ": -"},
        k{"filer_og_strek",
          {"a.csv", "-", "b.csv"},
          linux,
          gnu,
          ": a.csv - b.csv"},
        k{"sorter_foer_fil",
          {"--sorter", "a.csv"},
          linux,
          gnu,
          "sorter : a.csv"},
        k{"valg_mellom_filer",
          {"a.csv", "--sorter", "b.csv", "-h"},
          linux,
          gnu,
          "sorter hjelp : a.csv b.csv"},
        k{"valg_etter_strek", {"-", "-s"}, linux, gnu, "sorter : -"},
        k{"tomt_argument_er_fil", {"", "a.csv"}, linux, gnu, ":  a.csv"},
        // "--" ends the options, and is a file after it.
        k{"dobbel_strek_avslutter_valg",
          {"--", "--sorter", "-h", "-"},
          linux,
          gnu,
          ": --sorter -h -"},
        k{"dobbel_strek_etter_fil",
          {"a.csv", "--", "-s", "b.csv"},
          linux,
          gnu,
          ": a.csv -s b.csv"},
        k{"dobbel_strek_etter_dobbel_strek", {"--", "--"}, linux, gnu, ": --"},
        k{"dobbel_strek_til_slutt", {"-s", "--"}, linux, gnu, "sorter : -"},
        // With POSIXLY_CORRECT the first file ends the options.
        k{"posix_forste_fil_avslutter_valg",
          {"-s", "a.csv", "-h", "--", "b.csv"},
          linux,
          posix,
          "sorter : a.csv -h -- b.csv"},
        k{"posix_dobbel_strek",
          {"--", "-h", "a.csv"},
          linux,
          posix,
          ": -h a.csv"},
        // On Windows /? before "--" asks for help; on Linux it is a file.
        k{"skraastrek_spoersmaal_er_fil_paa_linux",
          {"/?", "/x"},
          linux,
          gnu,
          ": /? /x"},
        k{"skraastrek_spoersmaal_er_hjelp_paa_windows",
          {"a.csv", "/?", "/x", "/h"},
          windows,
          gnu,
          "hjelp : a.csv /x /h"},
        k{"skraastrek_spoersmaal_etter_dobbel_strek",
          {"--", "/?"},
          windows,
          gnu,
          ": /?"},
        k{"skraastrek_spoersmaal_foer_og_etter_dobbel_strek",
          {"/?", "--", "/?"},
          windows,
          gnu,
          "hjelp : /?"}),
    [](const auto& i) { return std::string(i.param.navn); });

// Long options abbreviated, short ones combined; values attached or apart.
INSTANTIATE_TEST_SUITE_P(
    skrivemaater, en_kommandolinje,
    testing::Values(
        k{"sort_forkortet", {"--sort"}, linux, gnu, "sorter : -"},
        k{"s_forkortet", {"--s"}, linux, gnu, "sorter : -"},
        k{"he_forkortet", {"--he"}, linux, gnu, "hjelp : -"},
        k{"v_forkortet_og_h", {"--v", "-h"}, linux, gnu, "hjelp versjon : -"},
        k{"korte_samlet", {"-hs"}, linux, gnu, "sorter hjelp : -"},
        k{"felt_med_likhetstegn",
          {"--felt=3-6"},
          linux,
          gnu,
          "felt=3,4,5,6 : -"},
        k{"felt_med_verdi_etter",
          {"--felt", "3-6", "a.csv"},
          linux,
          gnu,
          "felt=3,4,5,6 : a.csv"},
        k{"fe_forkortet_med_liste",
          {"--fe=1,2,3,4"},
          linux,
          gnu,
          "felt=1,2,3,4 : -"},
        k{"f_med_liste_etter",
          {"-f", "3,4,5,6"},
          linux,
          gnu,
          "felt=3,4,5,6 : -"},
        k{"f_med_verdi_inntil", {"-f3-6"}, linux, gnu, "felt=3,4,5,6 : -"},
        k{"s_og_f_samlet",
          {"-sf3-4,6,8", "a.csv"},
          linux,
          gnu,
          "sorter felt=3,4,6,8 : a.csv"},
        k{"tall_og_omraade", {"-f", "2,5-7"}, linux, gnu, "felt=2,5,6,7 : -"},
        k{"to_omraader", {"-f", "1-2,3-4"}, linux, gnu, "felt=1,2,3,4 : -"},
        k{"omraade_av_ett_og_nuller_foran",
          {"-f", "1,2-2,3,004"},
          linux,
          gnu,
          "felt=1,2,3,4 : -"},
        k{"store_feltnumre",
          {"-f", "997-1000"},
          linux,
          gnu,
          "felt=997,998,999,1000 : -"},
        // The last one given counts.
        k{"siste_felt_gjelder",
          {"-f1-4", "--felt=3-6"},
          linux,
          gnu,
          "felt=3,4,5,6 : -"},
        k{"te_forkortet", {"--te=utf-8"}, linux, gnu, "tegnsett=utf8 : -"},
        k{"siste_tegnsett_gjelder",
          {"--tegnsett", "latin1", "--tegnsett=cp1252"},
          linux,
          gnu,
          "tegnsett=cp1252 : -"}),
    [](const auto& i) { return std::string(i.param.navn); });

// Every name --tegnsett knows, case aside.
INSTANTIATE_TEST_SUITE_P(
    tegnsett, en_kommandolinje,
    testing::Values(
        k{"utf_8", {"--tegnsett=utf-8"}, linux, gnu, "tegnsett=utf8 : -"},
        k{"utf8_store", {"--tegnsett=UTF8"}, linux, gnu, "tegnsett=utf8 : -"},
        k{"utf_16", {"--tegnsett=utf-16"}, linux, gnu, "tegnsett=utf16le : -"},
        k{"utf16_blandet",
          {"--tegnsett=Utf16"},
          linux,
          gnu,
          "tegnsett=utf16le : -"},
        k{"utf_16le",
          {"--tegnsett=utf-16le"},
          linux,
          gnu,
          "tegnsett=utf16le : -"},
        k{"utf16le_store",
          {"--tegnsett=UTF16LE"},
          linux,
          gnu,
          "tegnsett=utf16le : -"},
        k{"utf_16be_blandet",
          {"--tegnsett=utf-16BE"},
          linux,
          gnu,
          "tegnsett=utf16be : -"},
        k{"utf16be",
          {"--tegnsett=utf16be"},
          linux,
          gnu,
          "tegnsett=utf16be : -"},
        k{"windows_1252_blandet",
          {"--tegnsett=Windows-1252"},
          linux,
          gnu,
          "tegnsett=cp1252 : -"},
        k{"cp1252_store",
          {"--tegnsett=CP1252"},
          linux,
          gnu,
          "tegnsett=cp1252 : -"},
        k{"latin1_store",
          {"--tegnsett=LATIN1"},
          linux,
          gnu,
          "tegnsett=latin1 : -"},
        k{"iso_8859_1",
          {"--tegnsett=iso-8859-1"},
          linux,
          gnu,
          "tegnsett=latin1 : -"},
        k{"mac", {"--tegnsett=mac"}, linux, gnu, "tegnsett=mac : -"},
        k{"macroman_blandet",
          {"--tegnsett=MacRoman"},
          linux,
          gnu,
          "tegnsett=mac : -"},
        k{"macintosh_blandet",
          {"--tegnsett=Macintosh"},
          linux,
          gnu,
          "tegnsett=mac : -"},
        k{"cp850", {"--tegnsett=cp850"}, linux, gnu, "tegnsett=cp850 : -"},
        k{"ibm850_store",
          {"--tegnsett=IBM850"},
          linux,
          gnu,
          "tegnsett=cp850 : -"},
        k{"dos", {"--tegnsett=dos"}, linux, gnu, "tegnsett=cp850 : -"}),
    [](const auto& i) { return std::string(i.param.navn); });

// Usage errors: the first is named, whatever follows, and the rest of the
// line is still read.
INSTANTIATE_TEST_SUITE_P(
    feil, en_kommandolinje,
    testing::Values(
        k{"ukjent_langt_valg",
          {"--x", "a.csv"},
          linux,
          gnu,
          "feil=ukjent(--x) : a.csv"},
        k{"lengre_enn_sorter",
          {"--sortere"},
          linux,
          gnu,
          "feil=ukjent(--sortere) : -"},
        k{"ukjent_med_verdi",
          {"--foo=bar"},
          linux,
          gnu,
          "feil=ukjent(--foo) : -"},
        k{"ukjent_kort_foer_ukjent_langt",
          {"-x", "--y"},
          linux,
          gnu,
          "feil=ukjent(-x) : -"},
        k{"ukjent_kort_i_samling",
          {"-sx", "-h"},
          linux,
          gnu,
          "sorter hjelp feil=ukjent(-x) : -"},
        k{"verdi_til_sorter_blant_andre",
          {"--help", "--sorter=ja", "--version", "-x"},
          linux,
          gnu,
          "hjelp versjon feil=tar_ingen_verdi(--sorter) : -"},
        k{"verdi_til_forkortet_sorter",
          {"--sort=ja"},
          linux,
          gnu,
          "feil=tar_ingen_verdi(--sorter) : -"},
        k{"verdi_til_help",
          {"--he=1"},
          linux,
          gnu,
          "feil=tar_ingen_verdi(--help) : -"},
        k{"tom_verdi_til_version",
          {"--version="},
          linux,
          gnu,
          "feil=tar_ingen_verdi(--version) : -"},
        k{"felt_uten_verdi",
          {"--felt"},
          linux,
          gnu,
          "feil=mangler_verdi(--felt) : -"},
        k{"f_uten_verdi", {"-f"}, linux, gnu, "feil=mangler_verdi(--felt) : -"},
        k{"f_uten_verdi_i_samling",
          {"-sf"},
          linux,
          gnu,
          "sorter feil=mangler_verdi(--felt) : -"},
        k{"felt_med_tom_verdi",
          {"--felt="},
          linux,
          gnu,
          "feil=mangler_verdi(--felt) : -"},
        k{"tegnsett_uten_verdi",
          {"a.csv", "--tegnsett"},
          linux,
          gnu,
          "feil=mangler_verdi(--tegnsett) : a.csv"},
        k{"te_med_tom_verdi",
          {"--te="},
          linux,
          gnu,
          "feil=mangler_verdi(--tegnsett) : -"},
        k{"ukjent_tegnsett",
          {"--tegnsett=utf-7"},
          linux,
          gnu,
          "feil=ukjent_tegnsett(utf-7) : -"},
        k{"tegnsett_nesten_kjent",
          {"--tegnsett", "latin-1"},
          linux,
          gnu,
          "feil=ukjent_tegnsett(latin-1) : -"},
        k{"tegnsett_med_blank_etter",
          {"--tegnsett=utf-8 "},
          linux,
          gnu,
          "feil=ukjent_tegnsett(utf-8 ) : -"},
        k{"ukjent_tegnsett_foer_kjent",
          {"--tegnsett=utf-", "--tegnsett=utf-8"},
          linux,
          gnu,
          "tegnsett=utf8 feil=ukjent_tegnsett(utf-) : -"},
        // The next argument is the value, whatever it looks like.
        k{"valg_som_verdi_til_f",
          {"-f", "--sorter", "a.csv"},
          linux,
          gnu,
          "feil=ugyldig_felt(--sorter) : a.csv"},
        k{"forste_feil_nevnes",
          {"--tegnsett=x", "--felt=1"},
          linux,
          gnu,
          "feil=ukjent_tegnsett(x) : -"},
        k{"hjelp_og_ukjent_paa_windows",
          {"/?", "--x"},
          windows,
          gnu,
          "hjelp feil=ukjent(--x) : -"}),
    [](const auto& i) { return std::string(i.param.navn); });

// A season's placements, more than four; the name's fields in any order.
INSTANTIATE_TEST_SUITE_P(
    sesong_og_navn, en_kommandolinje,
    testing::Values(
        k{"fem_felt", {"-f3-7"}, linux, gnu, "felt=3,4,5,6,7 : -"},
        k{"liste_av_fem", {"-f3,4,5,6,7"}, linux, gnu, "felt=3,4,5,6,7 : -"},
        k{"navn_i_rekkefoelge",
          {"--navn=2,1", "-f3-6"},
          linux,
          gnu,
          "felt=3,4,5,6 navn=2,1 : -"},
        k{"n_kort", {"-n5", "-f1-4"}, linux, gnu, "felt=1,2,3,4 navn=5 : -"},
        k{"navn_to_ganger",
          {"--navn=2,2"},
          linux,
          gnu,
          "feil=ugyldig_navn(2,2) : -"},
        k{"navn_null", {"--navn=0"}, linux, gnu, "feil=ugyldig_navn(0) : -"},
        k{"felt_i_begge",
          {"--felt=3-6", "--navn=1,4"},
          linux,
          gnu,
          "felt=3,4,5,6 navn=1,4 feil=felt_i_begge(4) : -"},
        k{"for_mange_felt",
          {"-f1-65537"},
          linux,
          gnu,
          "feil=ugyldig_felt(1-65537) : -"}),
    [](const auto& i) { return std::string(i.param.navn); });

// --felt values that are not four or more rising field numbers from 1.
INSTANTIATE_TEST_SUITE_P(
    ugyldig_felt, en_kommandolinje,
    testing::Values(
        k{"tre_felt", {"-f3-5"}, linux, gnu, "feil=ugyldig_felt(3-5) : -"},
        k{"liste_av_tre",
          {"-f3,4,5"},
          linux,
          gnu,
          "feil=ugyldig_felt(3,4,5) : -"},
        k{"synkende_omraade",
          {"-f6-3"},
          linux,
          gnu,
          "feil=ugyldig_felt(6-3) : -"},
        k{"synkende_omraade_i_liste",
          {"-f1,2,9-8,3,4"},
          linux,
          gnu,
          "feil=ugyldig_felt(1,2,9-8,3,4) : -"},
        k{"null_i_omraade",
          {"-f0-3"},
          linux,
          gnu,
          "feil=ugyldig_felt(0-3) : -"},
        k{"null_i_liste",
          {"-f0,1,2,3"},
          linux,
          gnu,
          "feil=ugyldig_felt(0,1,2,3) : -"},
        k{"samme_felt_to_ganger",
          {"-f3,3,4,5"},
          linux,
          gnu,
          "feil=ugyldig_felt(3,3,4,5) : -"},
        k{"ikke_stigende",
          {"-f4,3,5,6"},
          linux,
          gnu,
          "feil=ugyldig_felt(4,3,5,6) : -"},
        k{"overlapp", {"-f1-3,3"}, linux, gnu, "feil=ugyldig_felt(1-3,3) : -"},
        k{"komma_til_slutt",
          {"-f3,4,5,"},
          linux,
          gnu,
          "feil=ugyldig_felt(3,4,5,) : -"},
        k{"komma_etter_omraade",
          {"-f3-6,"},
          linux,
          gnu,
          "feil=ugyldig_felt(3-6,) : -"},
        k{"komma_foerst",
          {"-f,3-6"},
          linux,
          gnu,
          "feil=ugyldig_felt(,3-6) : -"},
        k{"to_komma",
          {"-f3,,4,5,6"},
          linux,
          gnu,
          "feil=ugyldig_felt(3,,4,5,6) : -"},
        k{"to_streker",
          {"-f3-4-5,6"},
          linux,
          gnu,
          "feil=ugyldig_felt(3-4-5,6) : -"},
        k{"aapent_omraade", {"-f3-"}, linux, gnu, "feil=ugyldig_felt(3-) : -"},
        k{"strek_foerst",
          {"--felt=-3-6"},
          linux,
          gnu,
          "feil=ugyldig_felt(-3-6) : -"},
        k{"blanke_i_omraade",
          {"-f", "3 - 6"},
          linux,
          gnu,
          "feil=ugyldig_felt(3 - 6) : -"},
        k{"blanke_i_liste",
          {"-f", "3, 4, 5, 6"},
          linux,
          gnu,
          "feil=ugyldig_felt(3, 4, 5, 6) : -"},
        k{"bokstav_etter",
          {"-f", "3-6x"},
          linux,
          gnu,
          "feil=ugyldig_felt(3-6x) : -"},
        k{"fortegn", {"-f", "+3-6"}, linux, gnu, "feil=ugyldig_felt(+3-6) : -"},
        k{"kolonnebokstaver",
          {"-f", "C-F"},
          linux,
          gnu,
          "feil=ugyldig_felt(C-F) : -"},
        k{"semikolon",
          {"-f", "3;4;5;6"},
          linux,
          gnu,
          "feil=ugyldig_felt(3;4;5;6) : -"},
        // Numbers past any line's fields, and past what a number holds.
        k{"for_stort_for_et_tall",
          {"-f", "1-99999999999999999999"},
          linux,
          gnu,
          "feil=ugyldig_felt(1-99999999999999999999) : -"},
        k{"rett_over_det_et_tall_rommer",
          {"-f", "18446744073709551617,2,3,4"},
          linux,
          gnu,
          "feil=ugyldig_felt(18446744073709551617,2,3,4) : -"}),
    [](const auto& i) { return std::string(i.param.navn); });

// A message names each encoding by the table's own name, one --tegnsett
// takes back, UTF-16 with its byte order.
TEST(tegnsettnavn, fra_tabellen) {
  // Holds the same seven encodings as the cases in tegnsett_navn; a new one belongs in both.
  const struct {
    koding k;
    const char* navn;
  } navn[] = {{koding::utf8, "utf-8"},       {koding::utf16le, "utf-16le"},
              {koding::utf16be, "utf-16be"}, {koding::cp1252, "windows-1252"},
              {koding::latin1, "latin1"},    {koding::mac, "mac"},
              {koding::cp850, "cp850"}};
  for (const auto& n : navn) {
    // Compares the characters; EXPECT_EQ on two C strings would compare their addresses.
    EXPECT_STREQ(tegnsettnavn(n.k), n.navn);
    // The way back guards the byte order. "--tegnsett=utf-16" is read as little-endian in the
    // table above, so a plain "utf-16" printed for utf16be would name the wrong encoding.
    EXPECT_EQ(tegnsett_for(tegnsettnavn(n.k), false), n.k) << n.navn;
  }
}

}  // namespace
