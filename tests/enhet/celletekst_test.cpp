// A cell's value made a list's field: numbers, dates, times, references,
// the formats that make a number a date, and a row's cells joined.
#include "celletekst.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "radbygger.h"
#include "tallformat.h"

namespace {

// Gives tall_tekst a fresh, empty string on each call, so a table row can compare the whole result
// by value.
std::string tall(double x) {
  std::string ut;
  tall_tekst(x, ut);
  return ut;
}

// A number that is whole when rounded to 15 significant digits is written as that whole number;
// otherwise the shortest text that reads back to the same double is used. 39.99999999999999 has 16
// digits and rounds to 40, while 0.1 + 0.2 rounds to 0.3, which is not whole, and so keeps all its
// 17 digits.
TEST(tall_tekst, hel_ved_15_sifre_ellers_korteste_som_leses_tilbake) {
  struct tilfelle {
    const char* navn;
    double x;
    const char* tekst;
  };
  const tilfelle tilfeller[] = {
      {"hel", 30, "30"},
      {"null", 0, "0"},
      {"negativ_null", -0.0, "0"},
      {"negativ", -40, "-40"},
      {"under_40_ved_16_sifre", 39.99999999999999, "40"},
      {"over_40_ved_16_sifre", 40.00000000000001, "40"},
      {"desimal", 39.9, "39.9"},
      {"halv", -0.5, "-0.5"},
      {"femten_sifre", 123456789012345, "123456789012345"},
      {"stort", 1e20, "100000000000000000000"},
      {"lite", 1e-7, "1e-07"},
      {"sum_som_ikke_er_hel", 0.1 + 0.2, "0.30000000000000004"},
      {"nesten_null_er_ikke_hel", 1e-300, "1e-300"},
  };
  for (const tilfelle& t : tilfeller) {
    EXPECT_EQ(tall(t.x), t.tekst) << t.navn;
  }
}

TEST(er_kort_heltall, bare_der_teksten_er_tallets_egen) {
  // Where it says so, the text is what tall_tekst makes of its number.
  for (const char* ja : {"0", "7", "-40", "1023", "123456789012345",
                         "-999999999999999"}) {
    double x = 0;
    // The assertion ends the test on a failed read, so the round trip below is not judged on an x
    // that was never read.
    ASSERT_TRUE(les_tall(ja, x));
    EXPECT_TRUE(er_kort_heltall(ja)) << ja;
    EXPECT_EQ(tall(x), ja);
  }
  // Several of these are readable numbers but not in the form tall_tekst gives: "-0" would come
  // back as "0", "007" as "7" and "30.0" as "30". The 16-digit number is one digit past the
  // longest accepted.
  for (const char* nei : {"", "-", "-0", "007", "1234567890123456", "1e3",
                          "30.0", "+5", " 5"}) {
    EXPECT_FALSE(er_kort_heltall(nei)) << nei;
  }
}

TEST(les_tall, desimal_og_eksponent_ikke_annet) {
  double x = 0;
  EXPECT_TRUE(les_tall("39.9", x));
  EXPECT_EQ(x, 39.9);
  EXPECT_TRUE(les_tall("1.5E-3", x));
  EXPECT_EQ(x, 0.0015);
  EXPECT_TRUE(les_tall("+7", x));
  EXPECT_EQ(x, 7);
  // The C library's strtod would take "inf", "nan" and "0x10", so they are listed to keep the
  // accepted syntax narrower than that. "1e999" is well formed but overflows a double, and that
  // counts as a failure too.
  for (const char* ikke : {"", "1,5", "inf", "nan", "0x10", "1e999", "5 kr",
                           "-"}) {
    EXPECT_FALSE(les_tall(ikke, x)) << ikke;
  }
}

// Folds a refusal into the text "(tall)", so one expected column covers both outcomes and ut is
// not looked at after a false return.
std::string serie(double x, tallvisning v, bool dato1904 = false) {
  std::string ut;
  if (!serietall_tekst(x, v, dato1904, ut)) return "(tall)";
  return ut;
}

TEST(serietall_tekst, datoer_i_1900_og_1904) {
  struct tilfelle {
    const char* navn;
    double x;
    tallvisning v;
    bool dato1904;
    const char* tekst;
  };
  using v = tallvisning;
  // Serial 60 is the 29 February 1900 that never existed, so the real calendar is one day off
  // below it. A date alone drops the fraction, but a time is rounded to whole seconds first:
  // 46095.9999999 is 86399.99 seconds into its day, which becomes 86400 and carries into
  // 15.03.2026. A time alone wraps to 00:00:00 instead, and a duration does not wrap, so 1.5 days
  // is 36:00:00. The 1904 count is 1462 lower for the same day: 46095 against 44633.
  const tilfelle tilfeller[] = {
      {"forste_dag", 1, v::dato, false, "01.01.1900"},
      {"dagen_for_den_som_ikke_var", 59, v::dato, false, "28.02.1900"},
      {"den_som_ikke_var", 60, v::dato, false, "29.02.1900"},
      {"dagen_etter", 61, v::dato, false, "01.03.1900"},
      {"null_er_dagen_for_den_forste", 0, v::dato, false, "00.01.1900"},
      {"en_sesong", 46095, v::dato, false, "14.03.2026"},
      {"dato_med_tid_like_for_midnatt", 46095.9999999, v::dato, false,
       "14.03.2026"},
      {"dato_og_tid_avrundet_til_midnatt", 46095.9999999, v::dato_tid, false,
       "15.03.2026 00:00:00"},
      {"skuddag_2024", 45351, v::dato, false, "29.02.2024"},
      {"siste", 2958465, v::dato, false, "31.12.9999"},
      {"etter_siste", 2958466, v::dato, false, "(tall)"},
      {"negativ", -1, v::dato, false, "(tall)"},
      {"1904_null", 0, v::dato, true, "01.01.1904"},
      {"1904_en_sesong", 44633, v::dato, true, "14.03.2026"},
      {"tid", 0.4375, v::tid, false, "10:30:00"},
      {"tid_av_dato_og_tid", 46095.75, v::tid, false, "18:00:00"},
      {"tid_avrundet", 0.5 + 0.4 / 86400, v::tid, false, "12:00:00"},
      {"tid_avrundet_opp", 0.5 + 0.6 / 86400, v::tid, false, "12:00:01"},
      {"midnatt_avrundet", 1 - 0.2 / 86400, v::tid, false, "00:00:00"},
      {"dato_og_tid", 46095.781597222222, v::dato_tid, false,
       "14.03.2026 18:45:30"},
      {"dato_og_tid_1904", 44633.5, v::dato_tid, true, "14.03.2026 12:00:00"},
      {"varighet", 1.5, v::varighet, false, "36:00:00"},
      {"lang_varighet", 5, v::varighet, false, "120:00:00"},
      {"et_tall", 5, v::tall, false, "(tall)"},
  };
  for (const tilfelle& t : tilfeller) {
    EXPECT_EQ(serie(t.x, t.v, t.dato1904), t.tekst) << t.navn;
  }
}

TEST(iso_dato_tekst, dato_med_og_uten_tid) {
  struct tilfelle {
    const char* iso;
    const char* tekst;
  };
  // Fractions of a second are rounded, and the carry can run through every part: 23:59:59.6 on 31
  // December lands in the next year. Days are checked against the month and leap year, and
  // two-digit parts must have both digits.
  const tilfelle tilfeller[] = {
      {"2019-03-15", "15.03.2019"},
      {"2019-03-15T18:45:30", "15.03.2019 18:45:30"},
      {"2019-03-15T18:45:30.4", "15.03.2019 18:45:30"},
      {"2019-12-31T23:59:59.6", "01.01.2020 00:00:00"},
      {"1899-12-30", "30.12.1899"},
      {"2024-02-29", "29.02.2024"},
      {"2023-02-29", "(ingen)"},
      {"2019-13-01", "(ingen)"},
      {"2019-3-15", "(ingen)"},
      {"15.03.2019", "(ingen)"},
      {"2019-03-15T25:00:00", "(ingen)"},
      {"2019-03-15x", "(ingen)"},
  };
  for (const tilfelle& t : tilfeller) {
    std::string ut;
    // The condition is evaluated in full before either branch, so ut is read only after the call
    // has filled it.
    EXPECT_EQ(iso_dato_tekst(t.iso, ut) ? ut : "(ingen)", t.tekst) << t.iso;
  }
}

TEST(varighet_tekst, timer_minutter_sekunder) {
  struct tilfelle {
    const char* varighet;
    const char* tekst;
  };
  // Days are folded into hours, so P1DT2H is 24 + 2 = 26 hours, and parts left out count as zero.
  // At least one part is needed, they must come in order, and the hours take no fraction.
  const tilfelle tilfeller[] = {
      {"PT10H30M00S", "10:30:00"},
      {"PT00H00M00S", "00:00:00"},
      {"PT36H00M00S", "36:00:00"},
      {"P1DT2H", "26:00:00"},
      {"PT12H00M00.6S", "12:00:01"},
      {"PT45M", "00:45:00"},
      {"-PT01H00M00S", "-01:00:00"},
      {"PT", "(ingen)"},
      {"10:30:00", "(ingen)"},
      {"PT1.5H", "(ingen)"},
      {"PT30M10H", "(ingen)"},
      {"PT10X", "(ingen)"},
  };
  for (const tilfelle& t : tilfeller) {
    std::string ut;
    EXPECT_EQ(varighet_tekst(t.varighet, ut) ? ut : "(ingen)", t.tekst)
        << t.varighet;
  }
}

TEST(les_cellereferanse, kolonne_fra_0_og_rad_fra_1) {
  struct tilfelle {
    const char* ref;
    bool gyldig;
    std::uint32_t kolonne;
    std::uint32_t rad;
  };
  // Letters count in base 26 with A as 1, less one at the end: XFD is 24*676 + 6*26 + 4 - 1 =
  // 16383. XFE is still a valid reference here; it is radbygger that refuses column 16384. A
  // reference without digits gives row 0, which no written row can give, since "A0" is refused.
  const tilfelle tilfeller[] = {
      {"A1", true, 0, 1},          {"C5", true, 2, 5},
      {"Z9", true, 25, 9},         {"AA10", true, 26, 10},
      {"XFD1048576", true, 16383, 1048576},
      {"XFE1", true, 16384, 1},    {"c5", true, 2, 5},
      {"B", true, 1, 0},           {"", false, 0, 0},
      {"5", false, 0, 0},          {"A0", false, 0, 0},
      {"ABCDE1", false, 0, 0},     {"A1B", false, 0, 0},
      {"A1234567890", false, 0, 0},
  };
  for (const tilfelle& t : tilfeller) {
    // 99 is in no expected row, so an output left unwritten on success shows up as a mismatch.
    std::uint32_t k = 99;
    std::uint32_t r = 99;
    ASSERT_EQ(les_cellereferanse(t.ref, k, r), t.gyldig) << t.ref;
    if (!t.gyldig) continue;
    EXPECT_EQ(k, t.kolonne) << t.ref;
    EXPECT_EQ(r, t.rad) << t.ref;
  }
}

TEST(tallformat, innebygde_og_egne_formater) {
  using v = tallvisning;
  // The numbers lie on both sides of where the kind changes, such as 17 to 18, 21 to 22 and 22 to
  // 23, so a range shifted by one fails.
  EXPECT_EQ(innebygd_visning(0), v::tall);
  EXPECT_EQ(innebygd_visning(2), v::tall);
  EXPECT_EQ(innebygd_visning(14), v::dato);
  EXPECT_EQ(innebygd_visning(17), v::dato);
  EXPECT_EQ(innebygd_visning(18), v::tid);
  EXPECT_EQ(innebygd_visning(21), v::tid);
  EXPECT_EQ(innebygd_visning(22), v::dato_tid);
  EXPECT_EQ(innebygd_visning(23), v::tall);
  EXPECT_EQ(innebygd_visning(45), v::tid);
  EXPECT_EQ(innebygd_visning(46), v::varighet);
  EXPECT_EQ(innebygd_visning(47), v::tid);
  EXPECT_EQ(innebygd_visning(49), v::tall);
  struct tilfelle {
    const char* kode;
    tallvisning v;
  };
  // Date letters count only outside quotes, brackets and the character after a backslash or
  // underscore: the d in "[Red]0" and the m in "0_m" leave a number. Bracketed hours are the
  // exception and make a duration. An m means minutes beside hours or seconds, and a month
  // otherwise.
  const tilfelle tilfeller[] = {
      {"General", v::tall},
      {"0.0", v::tall},
      {"#,##0.00\\ \"kr\"", v::tall},
      {"0.00E+00", v::tall},
      {"[$kr-414]\\ #,##0.00;[RED]\\-[$kr-414]\\ #,##0.00", v::tall},
      {"0\" dager\"", v::tall},
      {"0\\d", v::tall},
      {"0_m", v::tall},
      {"DD.MM.YYYY", v::dato},
      {"MMMM YYYY", v::dato},
      {"mmm", v::dato},
      {"[$-414]d\\.\\ mmmm\\ yyyy", v::dato},
      {"HH:MM:SS", v::tid},
      {"h:mm AM/PM", v::tid},
      {"mm:ss", v::tid},
      {"YYYY-MM-DD\\ HH:MM", v::dato_tid},
      {"[HH]:MM:SS", v::varighet},
      {"[Red]0", v::tall},
  };
  for (const tilfelle& t : tilfeller) {
    EXPECT_EQ(kode_visning(t.kode), t.v) << t.kode;
  }
}

std::string rad(std::initializer_list<std::pair<std::uint32_t, const char*>> c) {
  radbygger b;
  for (const auto& [k, t] : c) {
    // A failed expectation here marks the calling test as failed but lets the row be built, so the
    // joined text is still compared.
    EXPECT_EQ(b.legg_til(k, t), radbygger::utfall::ok);
  }
  std::string ut;
  b.lag(ut);
  return ut;
}

TEST(radbygger, cellene_ved_kolonnene_sine) {
  EXPECT_EQ(rad({{0, "1023"}, {1, "Kåre"}, {2, "3"}}), "1023;Kåre;3");
  // Skipped columns become empty fields: C has two separators before it and F five, matching their
  // columns counted from 0.
  EXPECT_EQ(rad({{2, "C"}, {5, "F"}}), ";;C;;;F");
  // Empty cells at the end leave no separators behind.
  EXPECT_EQ(rad({{0, "A"}, {1, ""}, {2, ""}}), "A");
  // Cells may come in any column order, and a later value for the same column replaces the earlier
  // one.
  EXPECT_EQ(rad({{3, "D"}, {0, "A"}, {3, "siste"}}), "A;;;siste");
  EXPECT_EQ(rad({}), "");
}

TEST(radbygger, sitert_der_feltet_ellers_deles) {
  EXPECT_EQ(rad({{0, "Fisk; Per"}}), "\"Fisk; Per\"");
  EXPECT_EQ(rad({{0, "Bjørn \"Sjøbjørn\""}}), "\"Bjørn \"\"Sjøbjørn\"\"\"");
  // Blanks at a field's edge are trimmed on reading unless quoted, so these need quotes although
  // they hold no separator.
  EXPECT_EQ(rad({{0, " foran"}, {1, "bak "}}), "\" foran\";\"bak \"");
  EXPECT_EQ(rad({{0, "Olsen, Kari"}}), "Olsen, Kari");
  // A line break is a blank, and one at the end must then be quoted.
  EXPECT_EQ(rad({{0, "Ola\nNordmann"}, {1, "Kari\r\nNordmann"}}),
            "Ola Nordmann;Kari Nordmann");
  EXPECT_EQ(rad({{0, "Ola\n"}}), "\"Ola \"");
}

TEST(radbygger, grensene) {
  radbygger b;
  EXPECT_EQ(b.legg_til(16383, "siste"), radbygger::utfall::ok);
  EXPECT_EQ(b.legg_til(16384, "en for mye"),
            radbygger::utfall::for_mange_kolonner);
  // An empty cell past the last column is accepted, since it would add nothing to the row, while
  // text in the same column is refused.
  EXPECT_EQ(b.legg_til(16384, ""), radbygger::utfall::ok);
  const std::string mib(radbygger::maks_celletekst, 'x');
  EXPECT_EQ(b.legg_til(0, mib), radbygger::utfall::ok);
  EXPECT_EQ(b.legg_til(1, mib + "x"), radbygger::utfall::for_lang_celle);
  // A new builder keeps the cells above out of the row's length. Sixteen cells of the greatest
  // length are accepted, and a single character in a seventeenth is then too much.
  radbygger lang;
  for (std::uint32_t k = 0; k < 16; ++k) {
    EXPECT_EQ(lang.legg_til(k, mib), radbygger::utfall::ok);
  }
  EXPECT_EQ(lang.legg_til(16, "x"), radbygger::utfall::for_lang_rad);
}

}  // namespace
