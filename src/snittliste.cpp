// snittliste: a member list, a participant a line with a name and four
// placements, made into a table of averages and ratings that the club's
// spreadsheets open.
#include "snittliste.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <deque>
#include <iostream>
#include <iterator>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "arbeidsbok.h"
#include "feiltekst.h"
#include "filart.h"
#include "heltall.h"
#include "lokale.h"
#include "medlemmer.h"
#include "ord.h"
#include "programnavn.h"
#include "radlager.h"
#include "radleser.h"
#include "rom.h"
#include "snitt.h"
#include "standardstrommer.h"
#include "strombuffer.h"
#include "system.h"
#include "tabellrad.h"
#include "tegnsett.h"
#include "tegnvalg.h"
#include "valg.h"
#include "visning.h"

namespace {

// A workbook's fault: the entry it is in, and what is wrong.
constexpr std::size_t maks_vist_feil = 240;

// A line as a message shows it, a tab as the blank it looks like. The
// text is UTF-8 here, from the decoder to the table and every message,
// so that a name keeps each character its file holds.
std::string linje_vist(std::string_view linje,
                       std::size_t maks = maks_vist_linje) {
  std::string blanke(linje.substr(0, bytes_for_vist(maks)));
  std::replace(blanke.begin(), blanke.end(), '\t', ' ');
  std::string ut(rom_for(blanke.size() + 3), '\0');
  rom r(&ut[0], ut.size());
  ut.resize(vis(blanke.data(), blanke.size(), maks, tegnutvalg::unicode, r));
  return ut;
}

// The start of a line that reports a failure.
std::ostream& meld() { return std::cerr << programnavn() << ": "; }

// Where the help's descriptions start on a line of their own.
constexpr const char* hjelpeinnrykk = "                        ";

void skriv_hjelp() {
  std::cout
      << "Bruk: " << programnavn()
      << " [VALG]... [FIL]...\n"
         "\n"
         "Lager en tabell av en medlemsliste: for hver linje med et navn og\n"
         "fire plasseringer skrives navnet, plasseringene, snittet og\n"
         "vurderingen, med ; mellom feltene, slik regneark leser det.\n"
         "Feltene i listen kan være skilt med ;, tabulator, komma "
         "eller\n"
         "mellomrom. Uten FIL, og der FIL er -, leses standard inn.\n"
         "En arbeidsbok (.xlsx, .ods, .fods) leses som den er lagret.\n"
         "\n"
         "Valg:\n"
         "  -f, --felt=LISTE      feltene med plasseringene, som 3-6 eller\n"
         "                        3,4,6,8, talt fra 1: fire, eller flere for\n"
         "                        en sesong, der de fire siste resultatene\n"
         "                        leses (uten valget: overskriften sier det,\n"
         "                        ellers de fire siste feltene)\n"
         "  -n, --navn=LISTE      feltene med navnet, som 2 eller 1,2, i den\n"
         "                        rekkefølgen de skal stå\n"
         "      --ark=NAVN        arket som leses i en arbeidsbok (.xlsx, "
         ".ods,\n"
         "                        .fods); alle for alle synlige ark; kan gis\n"
         "                        flere ganger (uten valget: det første "
         "synlige)\n"
         "  -s, --sorter          sorter tabellen etter snitt, beste "
         "først\n"
         "      --lag=N           sorter som --sorter, og del medlemmene i "
         "lag\n"
         "                        på N, i kolonnen Lag\n"
         "      --tegnsett=NAVN   tegnsettet listen er lagret i, som "
      << tegnsett_i_hjelpen(false, 1, hjelpeinnrykk)
      << "\n"
         "      --ut-tegnsett=NAVN\n"
         "                        tegnsettet tabellen skrives i til en fil\n"
         "                        eller et rør: "
      << tegnsett_i_hjelpen(true, 2, hjelpeinnrykk) << "\n"
      << (paa_windows
              ? "  -h, --help, /?        vis denne hjelpen og avslutt\n"
              : "  -h, --help            vis denne hjelpen og avslutt\n")
      << "      --version         vis versjonen og avslutt\n"
         "      --                alt etter dette er filer\n"
         "\n"
         "Eksempel:\n"
         "  "
      << programnavn() << " --sorter medlemmer.csv > tabell.csv\n";
}

void skriv_versjon() {
  std::cout << programnavn()
            << " " SNITT_VERSJON "\n" SNITT_OPPHAVSRETT "\nMIT License\n";
}

void meld_fil(const std::string& navn, const systemfeil& feil) {
  meld() << navn << ": " << som_vist(feil, tegnutvalg::unicode) << std::endl;
}

// A usage error, in the lines that tell what was wrong and where to look:
// of a value, as much as the dialogue shows of one, however long it is.
void meld_bruksfeil(const valg& v) {
  const std::string hva =
      som_vist(v.hva.c_str(), tegnutvalg::unicode, maks_vist_verdi);
  meld();
  switch (v.feil) {
    case valgfeil::ukjent:
      std::cerr << "ukjent valg: " << hva;
      break;
    case valgfeil::tvetydig:
      std::cerr << "tvetydig valg: " << hva;
      break;
    case valgfeil::mangler_verdi:
      std::cerr << "valget " << hva << " må ha en verdi";
      break;
    case valgfeil::tar_ingen_verdi:
      std::cerr << "valget " << hva << " tar ingen verdi";
      break;
    case valgfeil::ugyldig_felt:
      std::cerr << "ugyldig --felt: " << hva
                << ": skriv fire stigende feltnumre eller flere fra 1 til "
                << maks_feltnummer << ", som 3,4,5,6 eller 3-12";
      break;
    case valgfeil::ugyldig_navn:
      std::cerr << "ugyldig --navn: " << hva
                << ": skriv ulike feltnumre fra 1 til " << maks_feltnummer
                << ", som 2 eller 2,1";
      break;
    case valgfeil::ugyldig_lag:
      std::cerr << "ugyldig --lag: " << hva
                << ": skriv hvor mange et lag har, et helt tall fra 1";
      break;
    case valgfeil::felt_i_begge:
      std::cerr << "feltet " << hva << " er gitt både --felt og --navn";
      break;
    case valgfeil::ukjent_tegnsett:
      std::cerr << "ukjent tegnsett: " << hva
                << "\nKjente tegnsett: " << kjente_tegnsett(false) << '.';
      break;
    case valgfeil::ukjent_ut_tegnsett:
      std::cerr << "ukjent tegnsett for tabellen: " << hva
                << "\nKjente tegnsett for tabellen: " << kjente_tegnsett(true)
                << '.';
      break;
    case valgfeil::ingen:
      break;
  }
  std::cerr << "\nSkriv «" << programnavn() << " --help» for å se valgene."
            << std::endl;
}

// What a list gives: rows, written at once or kept for --sorter, and the
// words on a line rejected or noted, which follow the rows before it at
// once.
// What the run holds from file to file: the rows kept for --sorter, the
// members seen, the files' names.
struct kjoring {
  const valg& v;
  std::unique_ptr<radlager> lager;
  medlemmer sett;
  // The lists' names, a workbook's sheet one of its own: a deque, so
  // that each name stays where it is as more come.
  std::deque<std::string> filer;
};

struct utdata {
  const std::string& navn;  // the file's, and a workbook's sheet's
  kjoring& k;
  const innbuffer* inn;  // a workbook has none
  // The list's number in the run, as the members seen name it: counted
  // once, not from the deque of names each row.
  std::uint32_t fil;
  std::string tekst;  // a row too long for the stack

  char* plass_for(std::size_t n) {
    if (tekst.size() < n) tekst.resize(n);
    return &tekst[0];
  }

  // A member's row; a member's second is noted, and on no team.
  void rad(const utfall& u) {
    const listerad& r = u.rad;
    const int snitt = snitt_av(r.plass[0], r.plass[1], r.plass[2], r.plass[3]);
    // A row that fits is written on the stack: a string's room, filled
    // and cut back, cost 75 instructions a member more (make bench:
    // 2,350 -> 2,275).
    char stakk[256];
    const std::size_t behov = rom_for_rad(r);
    char* const start = behov <= sizeof stakk ? stakk : plass_for(behov);
    rom p(start, behov <= sizeof stakk ? sizeof stakk : behov);
    skriv_rad(r, snitt, p);
    const std::string_view rad(start,
                               static_cast<std::size_t>(p.neste() - start));
    rad_sted forste;
    const bool ny = k.sett.legg_til(r.medlem, {fil, u.nummer}, forste);
    if (k.lager != nullptr) {
      k.lager->legg_til(snitt, rad, k.v.lag > 0 ? r.navn : "", !ny);
    } else {
      standard_ut().sputn(rad.data(), static_cast<std::streamsize>(rad.size()));
    }
    if (ny) return;
    meld() << navn << ':' << u.nummer << ": merk: samme medlem som "
           << k.filer[forste.fil] << ':' << forste.linje
           << (k.v.lag > 0 ? ", på ikke noe lag" : "") << ": \""
           << linje_vist(r.navn) << '"' << std::endl;
  }

  void melding(const utfall& u) const {
    meld() << navn << ':' << u.nummer << ": ";
    if (u.til != 0) {  // lines not read, the line on which it starts
      if (u.til == u.nummer) {
        std::cerr << "merk: linjen " << u.nummer;
      } else {
        std::cerr << "merk: linjene " << u.nummer << "\u2013" << u.til;
      }
      std::cerr << " er " << tekst_for(u.merk) << std::endl;
      return;
    }
    if (u.hva == utfall::art::merknad) {
      std::cerr << "merk: " << tekst_for(u.merk);
    } else {
      // Named by the encoding read, which a mark or the bytes may choose.
      const aarsakstekst t = tekst_for(u.grunn, u.plassering);
      std::cerr << t.foran;
      if (u.grunn == linjeart::ugyldig_tekst && inn != nullptr) {
        std::cerr << tegnsettnavn(inn->kodingen()) << t.etter;
      }
      if (u.velg_felt) std::cerr << " (velg plasseringene med --felt)";
    }
    std::cerr << u.tillegg << ": \"" << linje_vist(u.linje) << '"' << std::endl;
  }
};

// Writes or keeps a list's rows, and the words on the lines it rejects or
// notes; false if a line was rejected.
bool les_rader(radleser& leser, utdata& ut) {
  bool alle = true;
  while (const utfall* u = leser.neste()) {
    switch (u->hva) {
      case utfall::art::rad:
        ut.rad(*u);
        break;
      case utfall::art::avvist:
        ut.melding(*u);
        alle = false;
        break;
      case utfall::art::merknad:
        ut.melding(*u);
        break;
    }
  }
  return alle;
}

// Reads one list and writes or keeps its rows; false if a line was
// rejected. over_linjer: a quoted field may hold line breaks.
bool les_liste(innbuffer& inn, const std::string& navn, kjoring& k,
               bool over_linjer) {
  const auto leser = std::make_unique<radleser>(
      inn, over_linjer, k.v.felt, k.v.navn, &inn.ugyldige(), &inn);
  utdata ut{navn, k, &inn, static_cast<std::uint32_t>(k.filer.size() - 1), {}};
  return les_rader(*leser, ut);
}

// The sheets --ark names, in the workbook's order: the first visible
// without it, every visible one for "alle". False, with the names there
// are, where a name is no sheet's.
bool velg_ark(const std::vector<ark>& arkene,
              const std::vector<std::string>& ark_valg,
              std::vector<bool>& valgt, std::string& ukjent) {
  valgt.assign(arkene.size(), false);
  if (ark_valg.empty()) {
    for (std::size_t i = 0; i < arkene.size(); ++i) {
      if (arkene[i].synlig) {
        valgt[i] = true;
        break;
      }
    }
    return true;
  }
  for (const std::string& navn : ark_valg) {
    if (i_smaa(navn) == "alle") {
      for (std::size_t i = 0; i < arkene.size(); ++i) {
        valgt[i] = valgt[i] || arkene[i].synlig;
      }
      continue;
    }
    bool funnet = false;
    for (std::size_t i = 0; i < arkene.size(); ++i) {
      if (i_smaa(arkene[i].navn) == i_smaa(navn)) {
        valgt[i] = true;
        funnet = true;
      }
    }
    if (!funnet) {
      ukjent = navn;
      return false;
    }
  }
  return true;
}

// The sheets' names as a message shows them, ", " between.
std::string arknavn(const std::vector<ark>& arkene,
                    const std::vector<bool>& med, bool verdi) {
  std::string ut;
  for (std::size_t i = 0; i < arkene.size(); ++i) {
    if (med[i] != verdi) continue;
    if (!ut.empty()) ut += ", ";
    ut += linje_vist(arkene[i].navn);
    if (!arkene[i].synlig) ut += " (skjult)";
  }
  return ut;
}

// A workbook's sheets, each read as a list of its own; false if one could
// not be read whole, or a row of one was rejected.
bool les_arbeidsbok(int fd, const std::string& navn, kjoring& k) {
  bokfeil feil;
  const std::unique_ptr<arbeidsbok> bok = apne_arbeidsbok(fd, feil);
  if (bok == nullptr) {
    meld() << navn << ": " << linje_vist(tekst_for(feil), maks_vist_feil)
           << std::endl;
    return false;
  }
  const std::vector<ark>& arkene = bok->arkene();
  std::vector<bool> valgt;
  std::string ukjent;
  if (!velg_ark(arkene, k.v.ark, valgt, ukjent)) {
    const std::vector<bool> ingen(arkene.size(), false);
    meld() << navn << ": arket «" << linje_vist(ukjent)
           << "» finnes ikke; arkene er " << arknavn(arkene, ingen, false)
           << std::endl;
    return false;
  }
  if (k.v.tegnsett) {
    meld() << navn << ": merk: --tegnsett gjelder ikke en arbeidsbok"
           << std::endl;
  }
  const auto ikke_lest = std::count(valgt.begin(), valgt.end(), false);
  if (ikke_lest > 0) {
    meld() << navn << ": merk: " << (ikke_lest == 1 ? "arket " : "arkene ")
           << arknavn(arkene, valgt, false) << " er ikke lest (velg med --ark)"
           << std::endl;
  }
  bool ok = true;
  for (std::size_t i = 0; i < arkene.size(); ++i) {
    if (!valgt[i]) continue;
    k.filer.push_back(navn + ':' + linje_vist(arkene[i].navn));
    const std::unique_ptr<arkleser> arket = bok->les(i);
    const auto leser = std::make_unique<radleser>(*arket, k.v.felt, k.v.navn);
    utdata ut{k.filer.back(),
              k,
              nullptr,
              static_cast<std::uint32_t>(k.filer.size() - 1),
              {}};
    ok = les_rader(*leser, ut) && ok;
    if (arket->feil().hva != bokfeil::art::ingen) {
      meld() << k.filer.back() << ": "
             << linje_vist(tekst_for(arket->feil()), maks_vist_feil)
             << std::endl;
      ok = false;
    }
    if (arket->formel_uten_verdi()) {
      meld() << k.filer.back()
             << ": merk: formler uten lagret verdi er lest som tomme celler "
                "(arbeidsboken er lagret uten verdiene; åpne og lagre den i "
                "regnearket)"
             << std::endl;
    }
    if (standard_ut().skrivefeil() != nullptr) break;
  }
  return ok;
}

// A file that is no list's text: a workbook read, where it can be, and
// anything else named in one message.
bool les_annen_fil(int fd, filart art, bool vanlig, const std::string& navn,
                   kjoring& k) {
  if (art == filart::zip || art == filart::xml) {
    if (vanlig) return les_arbeidsbok(fd, navn, k);
    meld() << navn << ": arbeidsboken må leses fra en fil" << std::endl;
    return false;
  }
  meld() << navn << ": " << tekst_for(art) << std::endl;
  return false;
}

// A regular file's kind, by its first bytes read by offset; a list's text
// where they cannot be read, so that reading it names the fault.
filart filart_ved_start(int fd) {
  char forste[64];
  systemfeil feil;
  const long n = les_ved(fd, 0, forste, sizeof forste, feil);
  if (n < 0) return filart::tekst;
  return filart_for({forste, static_cast<std::size_t>(n)});
}

// A pipe's kind, by as many of its first bytes as it takes, which are then
// read as its text where they are text.
filart filart_i_ror(innbuffer& inn) {
  std::string_view forste = inn.forste_bytes(1);
  for (std::size_t n = 1; n < innbuffer::forste_antall && forste.size() >= n &&
                          filart_behov(forste) > forste.size();) {
    n = filart_behov(forste);
    forste = inn.forste_bytes(n);
  }
  return filart_for(forste);
}

// The file open in fd read: a workbook, a list's text, or a file of
// another kind named. False if it could not be read to its end, or a line
// of it was rejected.
bool les_apnet(int fd, const std::string& navn, kjoring& k) {
  const valg& v = k.v;
  // A workbook, or a file of another kind, is never read as lines of text.
  std::uint64_t storrelse = 0;
  const bool vanlig = filstorrelse(fd, storrelse);
  if (vanlig) {
    const filart art = filart_ved_start(fd);
    if (art != filart::tekst) return les_annen_fil(fd, art, true, navn, k);
  }
  // Each file decoded on its own, by its own byte-order mark.
  const enhet e = enhet_for(fd);
  const dekoder d = inndekoder(e, v.tegnsett);
  const auto inn = std::make_unique<innbuffer>(fd, e, d, standard_ut());
  if (!vanlig && e == enhet::fil_eller_ror) {
    const filart art = filart_i_ror(*inn);
    if (art != filart::tekst) return les_annen_fil(fd, art, false, navn, k);
  }
  if (!v.ark.empty()) {
    meld() << navn << ": --ark gjelder bare en arbeidsbok (.xlsx, .ods)"
           << std::endl;
    return false;
  }
  bool ok = les_liste(*inn, navn, k, e == enhet::fil_eller_ror);
  inn->les_resten();
  if (inn->lesefeil() != nullptr) {
    meld_fil(navn, *inn->lesefeil());
    ok = false;
  }
  // Rows after a Ctrl+Z would be lost without a word.
  if (inn->tekst_etter_ctrl_z()) {
    meld() << navn << ':' << inn->ctrl_z_linje() << ": " << ctrl_z_tekst
           << std::endl;
    ok = false;
  }
  return ok;
}

// False if the file could not be opened or read to its end, or a line of
// it was rejected.
bool les_fil(const char* fil, kjoring& k) {
  k.filer.push_back(som_vist(fil, tegnutvalg::unicode));
  const std::string& navn = k.filer.back();
  const bool standard_inn = std::strcmp(fil, "-") == 0;
  systemfeil feil;
  const int fd = standard_inn ? 0 : apne(fil, feil);
  if (fd < 0) {
    meld_fil(navn, feil);
    return false;
  }
  const bool ok = les_apnet(fd, navn, k);
  // Read only: closing loses nothing worth a word.
  if (!standard_inn) (void)lukk(fd, feil);
  return ok;
}

// Reads every file named and writes the table's rows; the exit status.
int les_filer(const valg& v) {
  kjoring k{v, v.sorter ? std::make_unique<radlager>() : nullptr, {}, {}};
  int status = 0;
  for (const char* fil : v.filer) {
    if (!les_fil(fil, k)) status = 1;
    // Once output is lost, reading on would only waste the time.
    if (standard_ut().skrivefeil() != nullptr) break;
  }
  if (k.lager == nullptr) return status;
  if (v.lag == 0) {
    k.lager->skriv_sortert(standard_ut());
    return status;
  }
  std::vector<radlager::likt_snitt> likt;
  k.lager->skriv_lag(standard_ut(), v.lag, likt);
  // Who is on which side of a line is the club's to decide.
  for (const radlager::likt_snitt& l : likt) {
    meld() << "merk: likt snitt (" << l.snitt << ") mellom lag " << l.lag
           << " og " << l.til_lag << ':';
    for (std::size_t i = 0; i < l.navn.size(); ++i) {
      std::cerr << (i == 0 ? " " : ", ") << linje_vist(l.navn[i]);
    }
    std::cerr << std::endl;
  }
  return status;
}

// --ut-tegnsett: the table's encoding in a file or a pipe, never at a
// terminal or console. UTF-16LE opens with its mark and is written in
// binary mode, its line ends CR LF as its own units; UTF-8 opens with a
// mark only on Windows, and only in a file that is empty, so that Excel
// opens it right and a table appended to gets no mark in its middle.
void velg_ut_tegnsett(const valg& v) {
  if (!v.ut_tegnsett || enhet_for(1) != enhet::fil_eller_ror) return;
  standard_ut().skriv_i(*v.ut_tegnsett);
  const bool merke =
      *v.ut_tegnsett == koding::utf16le ||
      (paa_windows && *v.ut_tegnsett == koding::utf8 && er_tom_fil(1));
  if (*v.ut_tegnsett == koding::utf16le) binaert(1);
  if (merke) standard_ut().sputn("\xEF\xBB\xBF", 3);
}

// The run, once the streams are connected: its status, before their
// closing.
int kjor(int argc, const char* const* argv) {
  const valg v = les_valg(argc, argv);
  if (v.feil != valgfeil::ingen) {
    meld_bruksfeil(v);
    return 2;
  }
  if (v.hjelp || v.versjon) {
    if (v.hjelp) {
      skriv_hjelp();
    } else {
      skriv_versjon();
    }
    return 0;
  }

  velg_ut_tegnsett(v);
  const std::string_view hode = v.lag > 0 ? tabellhode_med_lag : tabellhode;
  standard_ut().sputn(hode.data(), static_cast<std::streamsize>(hode.size()));
  int status = 0;
  try {
    status = les_filer(v);
  } catch (const std::bad_alloc&) {
    // What is held is freed on the way here; the rows already written
    // stand, and the message follows them.
    meld() << "ikke nok minne"
           << (v.sorter ? "; tabellens rader er ikke skrevet" : "")
           << std::endl;
    status = 1;
  }
  return status;
}

}  // namespace

int kjor_snittliste(int argc, const char* const* argv) {
  navngi_program("snittliste");
  velg_lokale_eller_utf8();
  return med_standardstrommer(tegnutvalg::unicode,
                              [=] { return kjor(argc, argv); });
}
