// snittliste: a member list, a participant a line with a name and four
// placements, made into a table of averages and ratings that the club's
// spreadsheets open.
#include <algorithm>
#include <array>
#include <cstring>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "feiltekst.h"
#include "heltall.h"
#include "listelinje.h"
#include "lokale.h"
#include "postleser.h"
#include "radlager.h"
#include "snitt.h"
#include "standardstrommer.h"
#include "strombuffer.h"
#include "system.h"
#include "tabellrad.h"
#include "tegnvalg.h"
#include "utf8.h"
#include "valg.h"

namespace {

constexpr std::size_t maks_vist_linje = 60;

// A line as a message shows it. The text is UTF-8 here, from the decoder
// to the table and every message, so that a name keeps each character its
// file holds.
std::string linje_vist(std::string_view linje) {
  std::string ut(linje.size() + 3, '\0');
  ut.resize(vis_utf8(linje.data(), linje.size(), maks_vist_linje, &ut[0]));
  return ut;
}

void skriv_hjelp() {
  std::cout
      << "Bruk: snittliste [VALG]... [FIL]...\n"
         "\n"
         "Lager en tabell av en medlemsliste: for hver linje med et navn og\n"
         "fire plasseringer skrives navnet, plasseringene, snittet og\n"
         "vurderingen, med ; mellom feltene, slik regneark leser det.\n"
         "Feltene i listen kan v\xC3\xA6re skilt med ;, tabulator, komma "
         "eller\n"
         "mellomrom. Uten FIL, og der FIL er -, leses standard inn.\n"
         "\n"
         "Valg:\n"
         "  -f, --felt=LISTE      feltene med de fire plasseringene, som 3-6\n"
         "                        eller 3,4,6,8, talt fra 1 (uten valget: de\n"
         "                        fire siste)\n"
         "  -s, --sorter          sorter tabellen etter snitt, beste "
         "f\xC3\xB8rst\n"
         "      --tegnsett=NAVN   tegnsettet listen er lagret i, som utf-8,\n"
         "                        utf-16, windows-1252, latin1 eller mac\n"
         "      --ut-tegnsett=NAVN\n"
         "                        tegnsettet tabellen skrives i til en fil\n"
         "                        eller et r\xC3\xB8r: utf-8, windows-1252\n"
         "                        eller utf-16le\n"
#ifdef _WIN32
         "  -h, --help, /?        vis denne hjelpen og avslutt\n"
#else
         "  -h, --help            vis denne hjelpen og avslutt\n"
#endif
         "      --version         vis versjonen og avslutt\n"
         "      --                alt etter dette er filer\n"
         "\n"
         "Eksempel:\n"
         "  snittliste --sorter medlemmer.csv > tabell.csv\n";
}

void skriv_versjon() {
  std::cout << "snittliste " SNITT_VERSJON "\n" SNITT_OPPHAVSRETT
               "\nMIT License\n";
}

void meld_fil(const std::string& navn, const systemfeil& feil) {
  std::cerr << "snittliste: " << navn << ": " << som_vist(feil) << std::endl;
}

// A usage error, in the lines that tell what was wrong and where to look.
void meld_bruksfeil(const valg& v) {
  const std::string hva = som_vist(v.hva.c_str());
  std::cerr << "snittliste: ";
  switch (v.feil) {
    case valgfeil::ukjent:
      std::cerr << "ukjent valg: " << hva;
      break;
    case valgfeil::tvetydig:
      std::cerr << "tvetydig valg: " << hva;
      break;
    case valgfeil::mangler_verdi:
      std::cerr << "valget " << hva << " m\xC3\xA5 ha en verdi";
      break;
    case valgfeil::tar_ingen_verdi:
      std::cerr << "valget " << hva << " tar ingen verdi";
      break;
    case valgfeil::ugyldig_felt:
      std::cerr << "ugyldig --felt: " << hva
                << ": skriv fire feltnumre, som 3,4,5,6 eller 3-6";
      break;
    case valgfeil::ukjent_tegnsett:
      std::cerr << "ukjent tegnsett: " << hva
                << "\nKjente tegnsett: utf-8, utf-16, utf-16le, utf-16be, "
                   "windows-1252 (cp1252), latin1 (iso-8859-1), mac "
                   "(macroman, macintosh).";
      break;
    case valgfeil::ukjent_ut_tegnsett:
      std::cerr << "ukjent tegnsett for tabellen: " << hva
                << "\nKjente tegnsett for tabellen: utf-8, windows-1252 "
                   "(cp1252), utf-16le.";
      break;
    case valgfeil::ingen:
      break;
  }
  std::cerr
      << "\nSkriv \xC2\xABsnittliste --help\xC2\xBB for \xC3\xA5 se valgene."
      << std::endl;
}

std::string_view linjeaarsak(linjeart art) {
  switch (art) {
    case linjeart::for_faa_felt:
      return "for f\xC3\xA5 felt";
    case linjeart::ikke_tall:
      return "ikke et helt tall";
    case linjeart::tom_plassering:
      return "tom plassering";
    case linjeart::utenfor: {
      static const std::string utenfor = som_utf8(utenfor_tekst);
      return utenfor;
    }
    case linjeart::for_mange_tall:
      return "mer enn fire tall etter navnet (velg plasseringene med --felt)";
    case linjeart::uavsluttet:
      return "anf\xC3\xB8rselstegn som ikke lukkes";
    case linjeart::for_lang:
      return "linjen er for lang";
    default:
      return "";
  }
}

// What a line gives: a row, written at once or kept for --sorter, or the
// words on a rejected line, which follow the rows before it at once.
struct utdata {
  const std::string& navn;
  radlager* lager;
  const innbuffer& inn;
  std::string tekst;

  void rad(const listerad& r) {
    const int snitt = snitt_av(r.plass[0], r.plass[1], r.plass[2], r.plass[3]);
    tekst.clear();
    skriv_rad(r, snitt, tekst);
    if (lager != nullptr) {
      lager->legg_til(snitt, tekst);
    } else {
      standard_ut().sputn(tekst.data(),
                          static_cast<std::streamsize>(tekst.size()));
    }
  }

  void avvist(long nummer, linjeart art, std::string_view linje) const {
    std::cerr << "snittliste: " << navn << ':' << nummer << ": ";
    // Named by the encoding read, which a mark or the bytes may choose.
    if (art == linjeart::ugyldig_tekst) {
      std::cerr << "ugyldig " << kodingnavn(inn.lest()) << "-tekst";
    } else {
      std::cerr << linjeaarsak(art);
    }
    std::cerr << ": \"" << linje_vist(linje) << '"' << std::endl;
  }
};

// The first line of a file that may be its heading, held until the next
// line shows.
struct utsatt {
  bool venter = false;
  linjeart art = linjeart::deltager;
  listerad rad;
  long nummer = 0;
  std::string linje;
};

// Reads one list and writes or keeps its rows; false if a line was
// rejected. over_linjer: a quoted field may hold line breaks.
bool les_liste(innbuffer& inn, const std::string& navn, radlager* lager,
               const std::array<std::size_t, 4>& felt, bool over_linjer) {
  const auto leser =
      std::make_unique<postleser>(inn, over_linjer, &inn.ugyldige());
  listelinje tolker(felt);
  listerad rad;
  utdata ut{navn, lager, inn, {}};
  utsatt forste;
  bool alle = true;
  const auto gi = [&](linjeart art, const listerad& r, long nummer,
                      std::string_view linje) {
    if (art == linjeart::deltager) {
      ut.rad(r);
    } else {
      ut.avvist(nummer, art, linje);
      alle = false;
    }
  };
  post p;
  while (leser->neste(p)) {
    const linjeart art = p.for_lang     ? tolker.avvis(linjeart::for_lang)
                         : p.ugyldig    ? tolker.avvis(linjeart::ugyldig_tekst)
                         : p.uavsluttet ? tolker.avvis(linjeart::uavsluttet)
                                        : tolker.tolk(p.tekst, rad);
    if (art == linjeart::hoppes_over) continue;
    if (forste.venter) {
      forste.venter = false;
      if (!tolker.var_overskrift()) {
        gi(forste.art, forste.rad, forste.nummer, forste.linje);
      }
    }
    if (art == linjeart::overskrift) continue;
    if (art == linjeart::kanskje_overskrift) {
      forste =
          utsatt{true, tolker.ellers(), rad, p.nummer, std::string(p.tekst)};
      continue;
    }
    gi(art, rad, p.nummer, p.tekst);
  }
  if (forste.venter) gi(forste.art, forste.rad, forste.nummer, forste.linje);
  return alle;
}

// False if the file could not be opened or read to its end, or a line of
// it was rejected.
bool les_fil(const char* fil, const valg& v, radlager* lager) {
  const std::string navn = som_vist(fil);
  const bool standard_inn = std::strcmp(fil, "-") == 0;
  systemfeil feil;
  const int fd = standard_inn ? 0 : apne(fil, feil);
  if (fd < 0) {
    meld_fil(navn, feil);
    return false;
  }
  // Each file decoded on its own, by its own byte-order mark. What the
  // user names is read as named, but at a terminal, whose encoding the
  // locale knows better.
  const enhet e = enhet_for(fd);
  const dekoder d =
      v.tegnsett && e == enhet::fil_eller_ror
          ? dekoder(*v.tegnsett, gjenkjenning::bom, tekstform::utf8)
          : inndekoder(e, tekstform::utf8);
  const auto inn = std::make_unique<innbuffer>(fd, e, d, standard_ut());
  bool ok = les_liste(*inn, navn, lager, v.felt, e == enhet::fil_eller_ror);
  if (inn->lesefeil() != nullptr) {
    meld_fil(navn, *inn->lesefeil());
    ok = false;
  }
  // Read only: closing loses nothing worth a word.
  if (!standard_inn) (void)lukk(fd, feil);
  return ok;
}

// --ut-tegnsett: the table's encoding in a file or a pipe, never at a
// terminal or console. UTF-16LE opens with its mark and is written in
// binary mode, its line ends CR LF as its own units; UTF-8 opens with a
// mark only on Windows, and only in a file that is empty, so that Excel
// opens it right and a table appended to gets no mark in its middle.
void velg_ut_tegnsett(const valg& v) {
  if (!v.ut_tegnsett || enhet_for(1) != enhet::fil_eller_ror) return;
  standard_ut().ta_utf8(*v.ut_tegnsett);
  const bool merke =
      *v.ut_tegnsett == koding::utf16le ||
      (windows_valg && *v.ut_tegnsett == koding::utf8 && er_tom_fil(1));
  if (*v.ut_tegnsett == koding::utf16le) binaert(1);
  if (merke) standard_ut().sputn("\xEF\xBB\xBF", 3);
}

int kjor(int argc, const char* const* argv) {
  if (!velg_lokale()) return 1;
  koble_til_standardstrommer("snittliste", tekstform::utf8);
  const valg v = les_valg(argc, argv);
  if (v.feil != valgfeil::ingen) {
    meld_bruksfeil(v);
    (void)koble_fra_standardstrommer();
    return 2;
  }
  if (v.hjelp || v.versjon) {
    if (v.hjelp) {
      skriv_hjelp();
    } else {
      skriv_versjon();
    }
    return koble_fra_standardstrommer();
  }

  velg_ut_tegnsett(v);
  standard_ut().sputn(tabellhode.data(),
                      static_cast<std::streamsize>(tabellhode.size()));
  const auto lager = v.sorter ? std::make_unique<radlager>() : nullptr;
  int status = 0;
  for (const char* fil : v.filer) {
    if (!les_fil(fil, v, lager.get())) status = 1;
    // Once output is lost, reading on would only waste the time.
    if (standard_ut().skrivefeil() != nullptr) break;
  }
  if (lager != nullptr) lager->skriv_sortert(standard_ut());
  const int utstatus = koble_fra_standardstrommer();
  return utstatus != 0 ? utstatus : status;
}

}  // namespace

#ifdef _WIN32
// The command line as Windows keeps it, in UTF-16, so that a file named
// outside the ANSI code page still opens: UTF-8 from here on.
int wmain(int argc, wchar_t** argv) {
  std::vector<std::string> argumenter;
  std::transform(argv, argv + argc, std::back_inserter(argumenter), utf8_fra);
  std::vector<const char*> pekere;
  std::transform(argumenter.begin(), argumenter.end(),
                 std::back_inserter(pekere),
                 [](const std::string& a) { return a.c_str(); });
  pekere.push_back(nullptr);
  return kjor(argc, pekere.data());
}
#else
int main(int argc, char** argv) { return kjor(argc, argv); }
#endif
