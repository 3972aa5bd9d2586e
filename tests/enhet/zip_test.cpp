// The zip reader over archives made here with zlib, broken on purpose
// where a case needs it, over lag_bok's workbooks, and over one that
// LibreOffice saves.
#include "zip.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "prosess.h"
#include "zipskriver.h"

// Lets GoogleTest print a fault by name instead of by number. The enum's value is the index, so
// the names must stand in the order of zipfeil, and a new value needs its name at the same place.
std::ostream& operator<<(std::ostream& ut, zipfeil f) {
  static const char* const navn[] = {"ingen",    "ikke_zip", "odelagt",
                                     "avkortet", "for_stor", "ukjent_metode",
                                     "crc",      "lesefeil"};
  return ut << navn[static_cast<int>(f)];
}

namespace {

using zipskriving::arkiv;
using zipskriving::del;
using zipskriving::zipdel;

// Text much like a member list, which deflates about as a sheet does.
std::string rader(std::size_t bytes) {
  // The seed is fixed, so the same size gives the same bytes each time; tests call rader again for
  // the expected text instead of keeping it. The arithmetic wraps modulo 2^32. The first x is
  // 3554416254, which gives the row "2254;Medlem 3389;14;38".
  std::string ut;
  std::uint32_t x = 12345;
  while (ut.size() < bytes) {
    x = x * 1103515245u + 12345u;
    ut += std::to_string(1000 + x % 9000) + ";Medlem " +
          std::to_string(x >> 20) + ";" + std::to_string(x % 40) + ";" +
          std::to_string((x >> 8) % 40) + "\n";
  }
  // Cuts to the exact size, in the middle of a row if need be. For 0 the loop is never entered and
  // the text is empty.
  ut.resize(bytes);
  return ut;
}

// An archive's bytes in a temporary file of the test's own, opened.
struct apnet {
  // The result of apne is kept in feil and not asserted: many cases want a failure, and
  // GoogleTest's ASSERT macros cannot be used in a constructor. Each test checks feil before it
  // touches the entries.
  explicit apnet(const std::string& bytes) : fil(bytes) {
    fd = ::open(fil.sti.c_str(), O_RDONLY);
    feil = z.apne(fd);
  }
  // Entries are read through this descriptor after apne has returned, so the apnet must outlive
  // each les_hele on its z.
  ~apnet() { ::close(fd); }
  midlertidig_fil fil;
  int fd = -1;
  zipfil z;
  zipfeil feil = zipfeil::ingen;
};

// Keeps the bytes handed out before a fault beside the fault itself, so that a test can check
// both.
struct lest {
  std::string bytes;
  zipfeil feil = zipfeil::ingen;
};

// The entry read to its end or its fault, n bytes asked at a time.
lest les_hele(const zipfil& z, const zipoppforing& o, std::size_t n = 65536) {
  zipleser l(z, o);
  std::vector<char> buf(n);
  lest ut;
  // les gives the number of bytes read, 0 at the end and a negative number at a fault, so the type
  // must be signed.
  long m;
  while ((m = l.les(buf.data(), n)) > 0) ut.bytes.append(buf.data(), m);
  // The fault is fetched first, and then one more read must fail as well: a caller that overlooks
  // the first -1 must not be given more bytes or a clean end.
  if (m < 0) {
    ut.feil = l.feil();
    EXPECT_EQ(l.les(buf.data(), n), -1) << "a fault stands";
  }
  return ut;
}

// Zip numbers have the low byte first. The step through unsigned char matters where char is
// signed: 0xF0 would otherwise widen to 0xFFFFFFF0 and spoil the three bytes above it.
std::uint32_t u32_ved(const std::string& s, std::size_t i) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(s[i])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(s[i + 1])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(s[i + 2])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(s[i + 3])) << 24;
}

// Overwrites in place, so the archive keeps its length and the other offsets still hold.
void sett_u32(std::string& s, std::size_t i, std::uint32_t v) {
  for (int k = 0; k < 4; ++k) s[i + k] = static_cast<char>(v >> (8 * k));
}

// Where things are in an archive without a comment.
std::size_t slutt(const std::string& a) { return a.size() - 22; }
// The end record is 22 bytes without a comment and holds the directory's offset 16 bytes in.
std::size_t katalog(const std::string& a) { return u32_ved(a, slutt(a) + 16); }

TEST(zip, oppforinger_lest_tilbake_hele) {
  struct tilfelle {
    const char* navn;
    // The format's own number: 0 is stored, 8 is deflated.
    std::uint16_t metode;
    std::size_t bytes;
    std::size_t biter;  // bytes asked at a time
  };
  const tilfelle tilfeller[] = {
      {"lagret_i_smaa_biter", 0, 200000, 7},
      {"lagret_i_store_biter", 0, 3000000, 1 << 20},
      {"deflatert_i_smaa_biter", 8, 200000, 7},
      {"deflatert_i_store_biter", 8, 3000000, 1 << 20},
      {"tom_lagret", 0, 0, 100},
      {"tom_deflatert", 8, 0, 100},
  };
  std::vector<zipdel> deler;
  for (const tilfelle& t : tilfeller)
    deler.push_back(del(t.navn, rader(t.bytes), t.metode));
  // An empty entry deflated to no bytes at all, as some writers leave it.
  deler.push_back(del("uten_bytes", ""));
  deler.back().data.clear();
  apnet a(arkiv(deler));
  ASSERT_EQ(a.feil, zipfeil::ingen);
  // Read by offset alone: the descriptor's position is the caller's.
  ASSERT_EQ(lseek(a.fd, 5, SEEK_SET), 5);
  ASSERT_EQ(a.z.oppforinger().size(), std::size(tilfeller) + 1);
  for (const tilfelle& t : tilfeller) {
    SCOPED_TRACE(t.navn);
    const zipoppforing* o = a.z.finn(t.navn);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->metode, t.metode);
    EXPECT_EQ(o->utpakket, t.bytes);
    const lest l = les_hele(a.z, *o, t.biter);
    EXPECT_EQ(l.feil, zipfeil::ingen);
    // A plain comparison in EXPECT_TRUE, since EXPECT_EQ would print up to three million bytes on
    // failure.
    EXPECT_TRUE(l.bytes == rader(t.bytes));
  }
  const lest tom = les_hele(a.z, *a.z.finn("uten_bytes"));
  EXPECT_EQ(tom.feil, zipfeil::ingen);
  EXPECT_EQ(tom.bytes, "");
  EXPECT_EQ(lseek(a.fd, 0, SEEK_CUR), 5);
  // "tom" begins two of the names but is none of them: finn must match the whole name.
  EXPECT_EQ(a.z.finn("tom"), nullptr);
}

// Archives laid out as other writers lay them out, each read whole.
TEST(zip, formatets_varianter) {
  const std::string tekst = rader(100000);
  // A time stamp (0x5455) in the local header alone: its own lengths
  // place the bytes, not the directory's.
  const std::string tid("\x55\x54\x05\x00\x01\x00\x00\x00\x00", 9);
  // The same two entries for each layout, one stored and one deflated. Flag value 8 is the bit
  // that announces a data descriptor after the bytes.
  const auto par = [&tekst, &tid](std::uint16_t flagg, bool zip64,
                                  bool ekstra = false) {
    std::vector<zipdel> deler{del("lagret", tekst, 0), del("deflatert", tekst)};
    for (zipdel& d : deler) {
      d.flagg = flagg;
      d.zip64 = zip64;
      if (ekstra) d.lokalt_ekstra = tid;
    }
    return deler;
  };
  struct tilfelle {
    const char* navn;
    std::string bytes;
  };
  // The last case hides a false end record in the comment: 4 signature bytes and 18 zeros make the
  // 22 bytes of an empty archive's record. A search from the end of the file meets it first. It
  // must be passed over, since its comment length of 0 does not account for the 5 bytes of "slutt"
  // after it.
  const tilfelle tilfeller[] = {
      {"databeskrivelse", arkiv(par(8, false))},
      {"lokalt_ekstrafelt", arkiv(par(0, false, true))},
      {"zip64_felt_og_sluttposter", arkiv(par(0, true), true)},
      {"zip64_felt_med_databeskrivelse", arkiv(par(8, true), true)},
      {"zip64_sluttposter_alene", arkiv(par(0, false), true)},
      {"kommentar", arkiv(par(0, false), false, "lagret av et skript")},
      {"kommentar_med_signatur",
       arkiv(par(0, false), false,
             std::string("PK\x05\x06", 4) + std::string(18, '\0') + "slutt")},
  };
  for (const tilfelle& t : tilfeller) {
    SCOPED_TRACE(t.navn);
    apnet a(t.bytes);
    ASSERT_EQ(a.feil, zipfeil::ingen);
    ASSERT_EQ(a.z.oppforinger().size(), 2u);
    for (const zipoppforing& o : a.z.oppforinger()) {
      SCOPED_TRACE(o.navn);
      const lest l = les_hele(a.z, o, 4096);
      EXPECT_EQ(l.feil, zipfeil::ingen);
      EXPECT_TRUE(l.bytes == tekst);
    }
  }
}

// The directory does not hold: apne fails, never reads past the file.
TEST(zip, arkiv_som_ikke_holder) {
  const std::string tekst = rader(50000);
  const std::string hel = arkiv({del("a.xml", tekst), del("b.xml", tekst)});
  const std::size_t k = katalog(hel);
  // Writes four bytes even where the fields have two, so one value can fill a pair. At 8 bytes
  // into the end record, 0x00020001 gives 1 entry on this disk and 2 in all, while 0xFFFFFFFF
  // gives 65535 for both: they agree, but the directory has no room for them.
  const auto endret = [&hel](std::size_t ved, std::uint32_t verdi) {
    std::string s = hel;
    sett_u32(s, ved, verdi);
    return s;
  };
  const std::string zip64 = arkiv({del("a.xml", tekst)}, true);
  // The locator is the 20 bytes ahead of the end record; its offset of
  // the zip64 end record 8 bytes into it.
  std::string zip64_utenfor = zip64;
  sett_u32(zip64_utenfor, slutt(zip64) - 20 + 8, 0x7FFFFFF0);
  struct tilfelle {
    const char* navn;
    std::string bytes;
    zipfeil feil;
  };
  // A file that starts as an archive but has lost its end is avkortet; one that never looked like
  // an archive is ikke_zip. With the end record in place, contradictions are odelagt. 0x7FFFFFF0
  // lies far past these files yet stays positive as a signed 32-bit number, and 0x02014B51 is the
  // directory signature with its first byte one too high.
  const tilfelle tilfeller[] = {
      {"tom_fil", "", zipfeil::ikke_zip},
      {"tekst", "Navn;P1;P2;P3;P4\nÅse;1;2;3;4\n", zipfeil::ikke_zip},
      {"bare_signaturen", "PK\x05\x06", zipfeil::ikke_zip},
      {"avkortet_i_lokalt_hode", hel.substr(0, 10), zipfeil::avkortet},
      {"avkortet_i_dataene", hel.substr(0, 1000), zipfeil::avkortet},
      {"avkortet_i_katalogen", hel.substr(0, k + 50), zipfeil::avkortet},
      {"avkortet_i_sluttposten", hel.substr(0, hel.size() - 3),
       zipfeil::avkortet},
      {"katalog_utenfor_filen", endret(slutt(hel) + 16, 0x7FFFFFF0),
       zipfeil::odelagt},
      {"katalog_lengre_enn_filen", endret(slutt(hel) + 12, 0x7FFFFFF0),
       zipfeil::odelagt},
      {"katalog_over_sluttposten",
       endret(slutt(hel) + 12, u32_ved(hel, slutt(hel) + 12) + 1),
       zipfeil::odelagt},
      {"flere_oppforinger_enn_plass", endret(slutt(hel) + 8, 0xFFFFFFFF),
       zipfeil::odelagt},
      {"ulikt_antall_her_og_i_alt", endret(slutt(hel) + 8, 0x00020001),
       zipfeil::odelagt},
      {"flere_disker", endret(slutt(hel) + 4, 1), zipfeil::odelagt},
      {"feil_signatur_i_katalogen", endret(k, 0x02014B51), zipfeil::odelagt},
      {"lokalt_hode_utenfor", endret(k + 42, 0x7FFFFFF0), zipfeil::odelagt},
      {"lokalt_hode_i_katalogen", endret(k + 42, static_cast<std::uint32_t>(k)),
       zipfeil::odelagt},
      {"komprimert_utenfor", endret(k + 20, 0x7FFFFFF0), zipfeil::odelagt},
      {"zip64_uten_feltet", endret(k + 20, 0xFFFFFFFF), zipfeil::odelagt},
      {"zip64_lokator_utenfor", zip64_utenfor, zipfeil::odelagt},
  };
  for (const tilfelle& t : tilfeller) {
    SCOPED_TRACE(t.navn);
    apnet a(t.bytes);
    EXPECT_EQ(a.feil, t.feil);
  }
}

TEST(zip, ikke_en_vanlig_fil) {
  int ror[2];
  ASSERT_EQ(pipe(ror), 0);
  zipfil z;
  // Nothing is written and the write end stays open, so a plain read would wait for ever. apne
  // must refuse the pipe without waiting for bytes.
  EXPECT_EQ(z.apne(ror[0]), zipfeil::ikke_zip);
  ::close(ror[0]);
  ::close(ror[1]);
}

// The entry itself: its bytes, its CRC, its size and its bounds.
TEST(zip, oppforing_som_ikke_holder) {
  const std::string tekst = rader(300000);
  // 8 MiB of zeros deflate to roughly a thousandth, far beyond the 200 to 1 used as the bound
  // below.
  const std::string nuller(8u << 20, '\0');
  // Changes the entry after del has packed it, so the headers say one thing and the bytes another.
  const auto endret = [](zipdel d, void (*endre)(zipdel&)) {
    endre(d);
    return d;
  };
  struct tilfelle {
    const char* navn;
    zipdel d;
    zipfeil feil;
    // Left empty where the exact bytes are not checked; the size bound is checked in each case.
    std::string gitt;  // the bytes handed out before the fault
  };
  const tilfelle tilfeller[] = {
      {"crc_deflatert",
       endret(del("x", tekst), [](zipdel& d) { d.crc ^= 1; }), zipfeil::crc,
       tekst},
      {"crc_lagret",
       endret(del("x", tekst, 0), [](zipdel& d) { d.crc ^= 0x80000000; }),
       zipfeil::crc, tekst},
      {"storre_enn_oppgitt",
       endret(del("x", tekst), [](zipdel& d) { --d.utpakket; }), zipfeil::crc,
       ""},
      {"mindre_enn_oppgitt",
       endret(del("x", tekst), [](zipdel& d) { ++d.utpakket; }), zipfeil::crc,
       tekst},
      {"kryptert", endret(del("x", tekst), [](zipdel& d) { d.flagg = 1; }),
       zipfeil::ukjent_metode, ""},
      {"bzip2", endret(del("x", tekst), [](zipdel& d) { d.metode = 12; }),
       zipfeil::ukjent_metode, ""},
      {"ugyldig_deflate",
       endret(del("x", tekst), [](zipdel& d) { d.data[0] = '\xFF'; }),
       zipfeil::odelagt, ""},
      {"deflate_som_slutter_for_tiden",
       endret(del("x", tekst), [](zipdel& d) { d.data.resize(d.data.size() / 2); }),
       zipfeil::odelagt, ""},
      {"for_stor_oppgitt",
       endret(del("x", tekst),
              [](zipdel& d) { d.utpakket = zipfil::maks_utpakket + 1; }),
       zipfeil::for_stor, ""},
      {"for_stor_i_forhold", del("x", nuller), zipfeil::for_stor, ""},
      {"oppgitt_lite_pakket_stort",
       endret(del("x", nuller), [](zipdel& d) { d.utpakket = 1000; }),
       zipfeil::crc, ""},
  };
  for (const tilfelle& t : tilfeller) {
    SCOPED_TRACE(t.navn);
    apnet a(arkiv({t.d}));
    // These faults lie in the entries, not in the directory, so the archive itself must open; it
    // is the reading that fails.
    ASSERT_EQ(a.feil, zipfeil::ingen);
    const lest l = les_hele(a.z, a.z.oppforinger()[0], 100000);
    EXPECT_EQ(l.feil, t.feil);
    // A bound stops inflating at once, past the bytes it allows.
    const std::uint64_t tillatt =
        std::max<std::uint64_t>(1u << 20, 200 * t.d.data.size());
    // The stated size is a bound as well. The zeros stated as 1000 bytes may give at most 1000,
    // though the ratio alone would allow over a million.
    EXPECT_LE(l.bytes.size(), std::min<std::uint64_t>(tillatt, t.d.utpakket));
    if (!t.gitt.empty()) {
      EXPECT_TRUE(l.bytes == t.gitt);
    }
  }
}

TEST(zip, lokalt_hode_som_ikke_er_det) {
  std::string a = arkiv({del("ark.xml", rader(1000))});
  // Breaks the signature of the first local header, at the file's start. The directory is
  // untouched, so apne succeeds and the fault appears when the entry is read.
  a[0] = 'Q';
  apnet b(a);
  ASSERT_EQ(b.feil, zipfeil::ingen);
  EXPECT_EQ(les_hele(b.z, b.z.oppforinger()[0]).feil, zipfeil::odelagt);
}

// lag_bok's workbooks, each as the tests of the sheets take them.
TEST(zip, lag_boks_arbeidsboker) {
  struct tilfelle {
    const char* navn;
    std::vector<std::string> valg;
    zipfeil apne;
    zipfeil ark;  // sheet1.xml's
  };
  const tilfelle tilfeller[] = {
      {"vanlig", {}, zipfeil::ingen, zipfeil::ingen},
      {"delte_strenger", {"--delte", "--ark=Herrer"}, zipfeil::ingen,
       zipfeil::ingen},
      {"tomme_rader", {"--tomme-rader=1000000"}, zipfeil::ingen,
       zipfeil::ingen},
      {"kolonner", {"--kolonner=10000"}, zipfeil::ingen, zipfeil::ingen},
      {"entitet", {"--entitet"}, zipfeil::ingen, zipfeil::ingen},
      {"bombe", {"--bombe"}, zipfeil::ingen, zipfeil::for_stor},
      {"bombe_i_forhold", {"--bombe=100"}, zipfeil::ingen, zipfeil::for_stor},
      {"feil_crc", {"--feil-crc"}, zipfeil::ingen, zipfeil::crc},
      {"avkortet", {"--avkort=600"}, zipfeil::avkortet, zipfeil::ingen},
  };
  const std::string inn = "Navn;P1;P2;P3;P4\nÅse Ødegård;12;30;7;9\n";
  for (const tilfelle& t : tilfeller) {
    SCOPED_TRACE(t.navn);
    midlertidig_fil bok;
    std::vector<std::string> argv{LAG_BOK};
    argv.insert(argv.end(), t.valg.begin(), t.valg.end());
    argv.push_back(bok.sti);
    const kjoring k = kjor(argv, inn, {});
    ASSERT_EQ(k.status, 0) << k.feil;
    apnet a(les_fil(bok.sti));
    ASSERT_EQ(a.feil, t.apne);
    // A cut archive has no directory to look entries up in, so its ark value is not used.
    if (t.apne != zipfeil::ingen) continue;
    for (const char* navn : {"[Content_Types].xml", "_rels/.rels",
                             "xl/workbook.xml", "xl/_rels/workbook.xml.rels",
                             "xl/worksheets/sheet1.xml"}) {
      SCOPED_TRACE(navn);
      const zipoppforing* o = a.z.finn(navn);
      ASSERT_NE(o, nullptr);
      const lest l = les_hele(a.z, *o);
      const std::string ark = "xl/worksheets/sheet1.xml";
      // ark is a std::string, so navn == ark compares text and not pointers. Only the sheet may
      // carry the fault; the other parts must read whole even in a broken workbook.
      EXPECT_EQ(l.feil, navn == ark ? t.ark : zipfeil::ingen);
      if (navn == ark && t.ark == zipfeil::ingen) {
        // The second input line's first number, 12, must land in column B of row 2 as a number.
        EXPECT_NE(l.bytes.find("<c r=\"B2\"><v>12</v></c>"), std::string::npos);
      }
    }
  }
}

TEST(zip, libreoffice_arbeidsbok) {
  if (std::system("command -v soffice >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "soffice is missing (apt-get install libreoffice-calc-nogui)";
  const char* tmp = std::getenv("TMPDIR");
  std::string mappe = std::string(tmp != nullptr ? tmp : "/tmp") + "/zip-XXXXXX";
  ASSERT_NE(mkdtemp(&mappe[0]), nullptr);
  // The paths reach the shell as $1 and $2, with "sh" as $0, so they need no quoting inside the
  // script. The profile goes in the temporary folder, apart from the user's own.
  const kjoring k =
      kjor({"/bin/sh", "-c",
            "soffice -env:UserInstallation=file://\"$1\"/profil --headless "
            "--convert-to xlsx --outdir \"$1\" \"$2\" >/dev/null 2>&1",
            "sh", mappe, TESTDATA "/medlemmer.fods"},
           "", {"PATH=/usr/local/bin:/usr/bin:/bin", "HOME=" + mappe});
  const std::string bok = les_fil(mappe + "/medlemmer.xlsx");
  // The folder is removed once the workbook is in memory and before any check can end the test, so
  // a failure leaves nothing behind.
  kjor({"/bin/rm", "-rf", mappe}, "", {});
  ASSERT_EQ(k.status, 0) << k.feil;
  apnet a(bok);
  ASSERT_EQ(a.feil, zipfeil::ingen);
  ASSERT_NE(a.z.finn("xl/workbook.xml"), nullptr);
  const zipoppforing* ark = a.z.finn("xl/worksheets/sheet1.xml");
  ASSERT_NE(ark, nullptr);
  for (const zipoppforing& o : a.z.oppforinger()) {
    SCOPED_TRACE(o.navn);
    const lest l = les_hele(a.z, o, 1000);
    EXPECT_EQ(l.feil, zipfeil::ingen);
    EXPECT_EQ(l.bytes.size(), o.utpakket);
  }
  EXPECT_NE(les_hele(a.z, *ark).bytes.find("<sheetData>"), std::string::npos);
}

}  // namespace
