// Arbitrary bytes through the input buffer's decoder, in pieces, and then
// to the placement reader and to the participant dialogue, through
// in-memory streams, with the properties they must keep; among them, that
// the bytes split into pieces anywhere give what they give whole.
#include <langinfo.h>

#include <algorithm>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <istream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "biter.h"
#include "dekoder.h"
#include "deltager.h"
#include "plassering.h"

namespace {

void krev(bool sant) {
  if (!sant) std::abort();
}

bool er_blank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' ||
         c == '\r' || c == ';';
}

// The canonical form of a well-formed token: no plus sign, no leading
// zeros, no minus before zero. Empty if the token is not a placement.
std::string kanonisk(const std::string& token) {
  std::size_t i = 0;
  const bool negativ = !token.empty() && token[0] == '-';
  if (!token.empty() && (token[0] == '+' || token[0] == '-')) i = 1;
  if (i == token.size()) return "";
  for (std::size_t j = i; j < token.size(); ++j) {
    if (token[j] < '0' || token[j] > '9') return "";
  }
  while (i + 1 < token.size() && token[i] == '0') ++i;
  std::string siffer = token.substr(i);
  if (siffer == "0") return "0";
  // Within int: compare as decimal strings of equal length.
  const std::string grense = negativ ? "2147483648" : "2147483647";
  if (siffer.size() > grense.size() ||
      (siffer.size() == grense.size() && siffer > grense)) {
    return "";
  }
  return (negativ ? "-" : "") + siffer;
}

// The characters of valid UTF-8 text; krev fails on anything else.
std::vector<char32_t> tegn_i(const std::string& utf8) {
  std::vector<char32_t> tegn;
  for (std::size_t i = 0; i < utf8.size();) {
    const unsigned char b = static_cast<unsigned char>(utf8[i]);
    const std::size_t n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    krev(b < 0x80 || b >= 0xC2);
    krev(i + n <= utf8.size());
    char32_t u = n == 1 ? b : b & (0x7F >> n);
    for (std::size_t k = 1; k < n; ++k) {
      const unsigned char f = static_cast<unsigned char>(utf8[i + k]);
      krev(f >= 0x80 && f <= 0xBF);
      u = u << 6 | (f & 0x3F);
    }
    tegn.push_back(u);
    i += n;
  }
  return tegn;
}

// What a message of the dialogue shows: printable characters that
// Windows-1252 has, and '?'. Controls, the no-break space, the soft
// hyphen, and every other character never.
bool kan_vises(char32_t u) {
  static const std::u32string cp1252_80_9f = U"€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ";
  if (u >= 0x20 && u < 0x7F) return true;
  if (u > 0xA0 && u <= 0xFF) return u != 0xAD;
  return cp1252_80_9f.find(u) != std::u32string::npos;
}

// A message's text: at most 32 characters shown, then "..." if more.
void krev_vist(const std::string& vist) {
  const std::vector<char32_t> tegn = tegn_i(vist);
  krev(tegn.size() <= 35);
  for (const char32_t u : tegn) krev(kan_vises(u));
}

// The bytes decoded from fra as g allows, whole, and in the pieces that
// end at slutt: the same text, the same invalid input and the same
// encoding read, however the bytes are split; valid UTF-8, never longer
// than three bytes for each of theirs. The pieces' text, for a reader.
std::vector<std::string> dekodet(const char* data, std::size_t size, koding fra,
                                 gjenkjenning g,
                                 const std::vector<std::size_t>& slutt,
                                 std::string& tekst) {
  const biter::dekodet hel = biter::dekod(data, size, fra, g, {size});
  tekst = hel.tekster.front();
  krev(tekst.size() <= 3 * size);
  (void)tegn_i(tekst);
  const biter::dekodet delt = biter::dekod(data, size, fra, g, slutt);
  krev(biter::samlet(delt.tekster) == tekst);
  krev(delt.ugyldige == hel.ugyldige);
  krev(delt.lest == hel.lest);
  // Ctrl+Z ends the input there, as the input buffer has it.
  tekst = tekst.substr(0, tekst.find('\x1a'));
  return delt.tekster;
}

// A line's fields as a file's rows have them, kept here from the text
// alone: whether the line has had a value, the ';' since its first one,
// and whether the field the last of them opened is still empty.
struct linjefelt {
  bool har_verdi = false;
  int semikolon = 0;
  bool felt_tomt = false;
};

// Where the next token starts at or after p, or, if a ';' first ends an
// empty field among the line's first four counted from its first value,
// the position just past that ';' with tomt set. The end of the data if
// neither comes.
std::size_t neste_token(const std::string& data, std::size_t p, bool fra_fil,
                        linjefelt& f, bool& tomt) {
  tomt = false;
  for (; p < data.size(); ++p) {
    const char c = data[p];
    if (c == '\n' || c == '\r') {
      f = {};
    } else if (c == ';') {
      if (f.har_verdi && f.felt_tomt && f.semikolon < 4 && fra_fil) {
        tomt = true;
        return p + 1;
      }
      if (f.har_verdi) {
        ++f.semikolon;
        f.felt_tomt = true;
      }
    } else if (!er_blank(c)) {
      return p;
    }
  }
  return p;
}

// Reads every token and checks each against its text; returns the values
// and, in avviste, how many were rejected.
std::vector<long long> les_alle(const std::string& data, bool fra_fil,
                                long& avviste) {
  std::istringstream inn(data);
  std::vector<long long> tall;
  vist_tekst vist;
  lesing l;
  l.maate = fra_fil ? lesemaate::strom : lesemaate::terminal;
  linjefelt felt;
  avviste = 0;
  const std::size_t grense = data.size();
  for (;;) {
    const std::streamoff fra = inn.tellg();
    int verdi = 0;
    const std::optional<tallart> r = les_plassering(inn, l, verdi, vist);
    bool tomt_felt = false;
    const std::size_t start = neste_token(data, static_cast<std::size_t>(fra),
                                          fra_fil, felt, tomt_felt);
    if (!r) {  // a stream has no rows to hold values past their fourth
      krev(ved_slutt(inn) && start == grense && !tomt_felt);
      break;
    }
    krev((r == tallart::tomt) == tomt_felt);
    if (r != tallart::tall) ++avviste;
    // Only a rejected token is shown, and ends in a NUL.
    const std::string ventet_vist =
        r == tallart::tall || r == tallart::tomt ? "" : vist;
    vist_tekst rest;
    const bool hoppet = r != tallart::tall && forkast_linje(inn, l, rest);
    inn.clear(inn.rdstate() & ~std::ios::eofbit);  // so tellg answers
    std::streamoff til = inn.tellg();
    if (til < 0) til = static_cast<std::streamoff>(data.size());
    krev(til > fra);  // the reader always makes progress
    std::size_t slutt = start;
    while (!tomt_felt && slutt < grense && !er_blank(data[slutt])) ++slutt;
    krev(slutt <= grense && (tomt_felt || start < slutt));
    const std::string token = data.substr(start, slutt - start);
    if (r == tallart::tall) {
      krev(static_cast<std::size_t>(til) == slutt);
      krev(kanonisk(token) == std::to_string(verdi));
      tall.push_back(verdi);
      felt.har_verdi = true;
      felt.felt_tomt = false;
    } else {
      felt = {};  // the rest of the line is dropped
      krev(tomt_felt || kanonisk(token).empty());
      krev_vist(ventet_vist);
      // The rest of the line is gone, the line end with it, and said to be
      // when it held anything but blanks.
      const std::size_t linjeslutt = data.find_first_of("\n\r", slutt);
      krev(static_cast<std::size_t>(til) ==
           (linjeslutt < grense ? linjeslutt + 1 : grense));
      const std::string resten =
          data.substr(slutt, std::min(linjeslutt, grense) - slutt);
      bool bare_blanke = true;
      for (char c : resten) bare_blanke = bare_blanke && er_blank(c);
      krev(hoppet == !bare_blanke);
      if (hoppet) {
        const std::string vist_rest = rest;
        krev(!vist_rest.empty());
        krev(!er_blank(vist_rest.front()) && !er_blank(vist_rest.back()));
        krev_vist(vist_rest);
      }
    }
    inn.seekg(til);
  }
  return tall;
}

// A file or a pipe read as the program reads it, as rows or as a stream
// as its first line decides: the placements of the participants the
// dialogue must finish, four by four, then those of a participant the
// input's end cut short, and in avviste the rejections. In rows a
// rejection starts the participant again.
std::vector<long long> fullfoert(const std::string& data, long& avviste) {
  std::istringstream inn(data);
  lesing l;
  l.maate = lesemaate::uavklart;
  std::vector<long long> ferdige;
  std::vector<long long> deltager;
  avviste = 0;
  // The reader moves on: a rejection that takes no character (an empty
  // value at a line's end, a value past a row's fourth) is followed by
  // forkast_linje, which does.
  std::size_t kall = 0;
  for (;; ++kall) {
    krev(kall <= 2 * data.size() + 2);
    int verdi = 0;
    vist_tekst vist;
    const std::optional<tallart> r = les_plassering(inn, l, verdi, vist);
    if (!r && ved_slutt(inn)) {
      ferdige.insert(ferdige.end(), deltager.begin(), deltager.end());
      break;
    }
    if (r == tallart::tall) {
      deltager.push_back(verdi);
      if (deltager.size() == 4) {
        ferdige.insert(ferdige.end(), deltager.begin(), deltager.end());
        deltager.clear();
      }
      continue;
    }
    ++avviste;
    vist_tekst rest;
    forkast_linje(inn, l, rest);
    krev(l.maate == lesemaate::strom || l.maate == lesemaate::rader);
    if (l.maate == lesemaate::rader) deltager.clear();
  }
  return ferdige;
}

// The rating the club gives an average, worked out here and not taken from
// the code under test.
const char* vurdert(long long snitt) {
  if (snitt <= 10) return " Flott innsats ";
  if (snitt <= 30) return " På det jevne ";
  return " Her må det forbedres ";
}

// Runs the dialogue and checks each result line against the values read,
// and its count of rejections against theirs.
void kjor_dialog(const std::string& data, lesemaate maate,
                 const std::vector<long long>& tall, long avviste) {
  std::istringstream inn(data);
  std::ostringstream ut;
  std::ostringstream feil;
  lesing l;
  l.maate = maate;
  std::size_t deltagere = 0;
  long avvist = 0;
  unsigned paabegynt = 0;
  while (beregn_deltager(inn, l, avvist, ut, feil, paabegynt)) ++deltagere;
  krev(deltagere == tall.size() / 4);
  // The last participant's placements short of four are told, not lost.
  krev(paabegynt == tall.size() % 4);
  krev(avvist == avviste);

  const std::string tekst = ut.str();
  const std::string merke = "\nSnittplasseringen 4 siste resultater er: ";
  std::size_t funnet = 0;
  for (std::size_t p = tekst.find(merke); p != std::string::npos;
       p = tekst.find(merke, p + 1), ++funnet) {
    krev(funnet < deltagere);
    const long long* fire = &tall[4 * funnet];
    const long long snitt = (fire[0] + fire[1] + fire[2] + fire[3]) / 4;
    const std::string forventet =
        merke + std::to_string(snitt) + vurdert(snitt) + "\n";
    krev(tekst.compare(p, forventet.size(), forventet) == 0);
    // Exactly one rating: the next text is a prompt or the end.
    const std::size_t etter = p + forventet.size();
    krev(etter == tekst.size() || tekst.compare(etter, 6, "Skriv ") == 0);
  }
  krev(funnet == deltagere);
}

// All the dialogue shows and counts, read from kilde as maate says.
std::string dialogen(std::streambuf& kilde, lesemaate maate) {
  std::istream inn(&kilde);
  std::ostringstream ut;
  std::ostringstream feil;
  lesing l;
  l.maate = maate;
  long avviste = 0;
  unsigned paabegynt = 0;
  std::size_t deltagere = 0;
  while (beregn_deltager(inn, l, avviste, ut, feil, paabegynt)) ++deltagere;
  return ut.str() + '\0' + feil.str() + '\0' + std::to_string(deltagere) + ' ' +
         std::to_string(avviste) + ' ' + std::to_string(paabegynt) + ' ' +
         std::to_string(static_cast<int>(l.maate));
}

// The text whole, and in its pieces a fill each: the dialogue shows the
// same, however the input arrives.
void som_hel(const std::string& tekst, const std::vector<std::string>& biter,
             lesemaate maate) {
  std::stringbuf hel(tekst);
  biter::bitvis delt(biter);
  krev(dialogen(hel, maate) == dialogen(delt, maate));
}

// Whether the environment names an LC_CTYPE locale with a multibyte set
// that is not UTF-8 (make fuzz runs in EUC-JP): input is then read in it
// too, as the program reads a file there, pieces held back and all.
bool i_flerbyte_lokale() {
  return std::setlocale(LC_CTYPE, "") != nullptr && MB_CUR_MAX > 1 &&
         std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  // libFuzzer's copy holds exactly the bytes: the decoder reads them there.
  const char* const bytes = reinterpret_cast<const char*>(data);
  // As a file or pipe is read in a UTF-8 locale, where the first letter
  // beyond ASCII chooses between UTF-8 and Windows-1252; where the default
  // is Windows-1252 and UTF-8 is guessed; and with no guess, as in other
  // multibyte locales.
  // Each read in pieces where the bytes say they end.
  const std::vector<std::size_t> slutt = biter::slutter(data, size);
  std::string tekst;
  const std::vector<std::string> biter = dekodet(
      bytes, size, koding::utf8, gjenkjenning::bom_utf16_utf8, slutt, tekst);
  std::string annen;
  (void)dekodet(bytes, size, koding::cp1252, gjenkjenning::bom_utf16_utf8,
                slutt, annen);
  (void)dekodet(bytes, size, koding::utf8, gjenkjenning::bom_utf16, slutt,
                annen);
  // As a file or a pipe is read, and as typed at a terminal.
  som_hel(tekst, biter, lesemaate::uavklart);
  som_hel(tekst, biter, lesemaate::terminal);
  // Read as a file's stream, where an empty field is an empty value, and
  // as typed at a terminal.
  for (const bool fra_fil : {true, false}) {
    long avviste = 0;
    const std::vector<long long> tall = les_alle(tekst, fra_fil, avviste);
    kjor_dialog(tekst, fra_fil ? lesemaate::strom : lesemaate::terminal, tall,
                avviste);
  }
  // As a file or a pipe is read: rows or a stream, as its first line says.
  long avviste = 0;
  const std::vector<long long> tall = fullfoert(tekst, avviste);
  kjor_dialog(tekst, lesemaate::uavklart, tall, avviste);
  // Where make fuzz runs it in a multibyte locale that is neither UTF-8
  // nor a single-byte set, as a file is read there.
  static const bool flerbyte = i_flerbyte_lokale();
  if (flerbyte) {
    std::string lokalt;
    (void)dekodet(bytes, size, koding::lokale, gjenkjenning::bom_utf16, slutt,
                  lokalt);
    long avviste = 0;
    const std::vector<long long> tall = les_alle(lokalt, true, avviste);
    kjor_dialog(lokalt, lesemaate::strom, tall, avviste);
  }
  return 0;
}
