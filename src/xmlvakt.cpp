/*
 * Scans a document's bytes with a small state machine ahead of the parser and returns how many may
 * go on: the whole block, or those before the character that passed a bound or broke a reference.
 * se settles the encoding from the first two bytes, then hands characters to tegn, which moves the
 * state; for byte documents it skips plain runs and makes the commonest turns itself. An '&' in a
 * text or a value leads through referanse_start to referanse, and ';' leads back. State, counts
 * and half-read units outlive the call, so blocks must come in document order but may be cut
 * anywhere.
 */
#include "xmlvakt.h"

#include <string_view>

namespace {

// Stands for whatever is not ASCII. It lies outside a byte's range, so it equals none of the
// characters tegn compares with, yet still counts towards a length.
constexpr unsigned ikke_ascii = 0x100;

// The bytes each state can turn on; the others it passes over.
struct spesielle_tabell {
  // Rows: 0 for text, 1 for the inside of a start tag, 2 for a value, 3 shared by end tags,
  // comments, CDATA, instructions and declarations. A character that tegn gives a new meaning in
  // one of these states must be added to its row, or se will run past it.
  bool er[4][256] = {};
  constexpr spesielle_tabell() {
    for (unsigned char c : {'<', '&'}) er[0][c] = true;
    for (unsigned char c : {'"', '\'', '=', '>'}) er[1][c] = true;
    for (unsigned char c : {'"', '\'', '&'}) er[2][c] = true;
    for (unsigned char c : {'>', '-', ']', '?'}) er[3][c] = true;
    // A newline stops a run in every row, since tegn alone counts lines.
    for (auto& e : er) e[static_cast<unsigned char>('\n')] = true;
  }
};
constexpr spesielle_tabell spesielle;

}  // namespace

// The states whose characters are counted: a text, a value, a comment,
// CDATA or an instruction, which XmlLite holds whole.
bool xmlvakt::lopende(tilstand t) {
  return t == tilstand::tekst || t == tilstand::verdi ||
         t == tilstand::referanse || t == tilstand::kommentar ||
         t == tilstand::cdata || t == tilstand::pi;
}

std::size_t xmlvakt::grense(tilstand t) {
  return t == tilstand::kommentar || t == tilstand::pi ? maks_kommentar
                                                       : maks_verdi;
}

// Leaves lengde_ as it is, so that a reference counts as written towards the text or value around
// it: "&amp;" adds 5.
bool xmlvakt::referanse_start(tilstand tilbake) {
  tilbake_ = tilbake;
  tilstand_ = tilstand::referanse;
  ref_lengde_ = 0;
  ref_art_ = ref::navn;
  return true;
}

// A reference is to one of the five predefined entities or to a
// character: there is no DTD to declare others. XmlLite as Wine has it
// passes an undeclared one on as text.
bool xmlvakt::referanse(unsigned c) {
  auto galt = [this] {
    feil_ = xmlfeil::ugyldig;
    return false;
  };
  auto siffer = [](unsigned t) { return t >= '0' && t <= '9'; };
  auto heks = [&](unsigned t) {
    return siffer(t) || (t >= 'a' && t <= 'f') || (t >= 'A' && t <= 'F');
  };
  if (c == ';') {
    if (ref_art_ == ref::navn) {
      // The buffer's four characters hold the longest names, "apos" and "quot"; a fifth is refused
      // below before it is stored. An empty name, "&;", matches none and is refused here.
      std::string_view navn(ref_navn_, ref_lengde_);
      if (navn != "amp" && navn != "lt" && navn != "gt" && navn != "apos" &&
          navn != "quot")
        return galt();
    } else if (ref_lengde_ == 0) {
      // No digit came: "&#;" or "&#x;".
      return galt();
    }
    tilstand_ = tilbake_;
    return true;
  }
  switch (ref_art_) {
    case ref::navn:
      if (c == '#' && ref_lengde_ == 0) {
        ref_art_ = ref::tall;
        return true;
      }
      if (ref_lengde_ == sizeof ref_navn_ || c >= 0x80) return galt();
      ref_navn_[ref_lengde_++] = static_cast<char>(c);
      return true;
    case ref::tall:
      // The 'x' is taken only ahead of the first digit. After one, ref_lengde_ is 1, so the 'x' in
      // "&#0x41;" is refused as no digit.
      if (c == 'x' && ref_lengde_ == 0) {
        ref_art_ = ref::heks;
        return true;
      }
      if (!siffer(c)) return galt();
      break;
    case ref::heks:
      if (!heks(c)) return galt();
      break;
  }
  // Leading zeros are allowed, however many.
  if (ref_lengde_ == 0) ref_lengde_ = 1;
  return true;
}

// A markup's state from its characters; comments, CDATA and processing
// instructions are passed over, so that their text is never counted as
// attributes.
bool xmlvakt::tegn(unsigned c) {
  if (c == '\n') ++linje_;
  // Taken before the switch, as inn_i clears forrige_: the two characters ahead of c, by which
  // "-->", "]]>" and "?>" are known.
  unsigned f1 = forrige_[0], f2 = forrige_[1];
  forrige_[1] = f1;
  forrige_[0] = c;
  // The character that ends a comment, CDATA or an instruction is counted too. With a bound of
  // 65536, the 65537th character is the one refused.
  if (lopende(tilstand_) && ++lengde_ > grense(tilstand_)) {
    feil_ = xmlfeil::for_lang_tekst;
    return false;
  }
  switch (tilstand_) {
    case tilstand::tekst:
      if (c == '<') tilstand_ = tilstand::mindre_enn;
      else if (c == '&') return referanse_start(tilstand::tekst);
      break;
    case tilstand::referanse:
      return referanse(c);
    case tilstand::mindre_enn:
      if (c == '!') {
        tilstand_ = tilstand::utrop;
      } else if (c == '?') {
        inn_i(tilstand::pi);
      } else if (c == '/') {
        tilstand_ = tilstand::sluttag;
      } else if (c == '>') {
        inn_i(tilstand::tekst);
      } else {
        tilstand_ = tilstand::tag;
        antall_ = 0;
      }
      break;
    case tilstand::tag:
      if (c == '"' || c == '\'') {
        kvote_ = c;
        inn_i(tilstand::verdi);
      } else if (c == '=') {
        // Values are a state of their own, so an '=' inside one is not counted here. With 1000
        // attributes and 256 declarations allowed, the 1257th '=' fails.
        if (++antall_ > maks_i_tag) {
          feil_ = xmlfeil::for_mange_attributter;
          return false;
        }
      } else if (c == '>') {
        inn_i(tilstand::tekst);
      }
      break;
    case tilstand::verdi:
      if (c == kvote_) tilstand_ = tilstand::tag;
      else if (c == '&') return referanse_start(tilstand::verdi);
      break;
    case tilstand::sluttag:
      if (c == '>') inn_i(tilstand::tekst);
      break;
    case tilstand::deklarasjon:
      // A DOCTYPE, which both readers refuse where it starts: what
      // follows is theirs to judge.
      break;
    case tilstand::utrop:
      if (c == '-') {
        tilstand_ = tilstand::utrop_strek;
      } else if (c == '[') {
        inn_i(tilstand::cdata);
      } else {
        tilstand_ = tilstand::deklarasjon;
      }
      break;
    case tilstand::utrop_strek:
      // Clearing forrige_ on the way in keeps the opening dashes from serving as the closing ones:
      // "<!-->" and "<!--->" leave the comment open.
      if (c == '-') inn_i(tilstand::kommentar);
      else tilstand_ = tilstand::deklarasjon;
      break;
    case tilstand::kommentar:
      if (c == '>' && f1 == '-' && f2 == '-') inn_i(tilstand::tekst);
      break;
    case tilstand::cdata:
      if (c == '>' && f1 == ']' && f2 == ']') inn_i(tilstand::tekst);
      break;
    case tilstand::pi:
      if (c == '>' && f1 == '?') inn_i(tilstand::tekst);
      break;
  }
  return true;
}

void xmlvakt::inn_i(tilstand t) {
  tilstand_ = t;
  lengde_ = 0;
  forrige_[0] = forrige_[1] = 0;
}

std::string xmlvakt::slutt_for_wine() const {
  std::string s = tilstand_ == tilstand::pi     ? "?> "
                  : tilstand_ == tilstand::tekst ? " "
                                                 : "";
  if (enhet_ != enhet::utf16le && enhet_ != enhet::utf16be) return s;
  std::string ut;
  // In UTF-16 each ASCII character needs its zero byte, so "?> " in big-endian goes out as 00 3F
  // 00 3E 00 20.
  for (char c : s) {
    if (enhet_ == enhet::utf16be) ut += '\0';
    ut += c;
    if (enhet_ == enhet::utf16le) ut += '\0';
  }
  return ut;
}

std::size_t xmlvakt::se(const char* data, std::size_t n) {
  // A fault is final: later calls let nothing through, and feil_ and linje_ keep what they told
  // first.
  if (feil_ != xmlfeil::ingen) return 0;
  const auto* b = reinterpret_cast<const unsigned char*>(data);
  std::size_t i = 0;
  // UTF-16 by its byte order mark, or by a '<' or a BOM-less "<?" in
  // two bytes, as XML's appendix F tells the encodings apart.
  while (enhet_ == enhet::ukjent && i < n) {
    // Kept in the object, as the first read may give a single byte. That byte is let through at
    // once and judged when the second arrives.
    forste_[i_forste_++] = b[i++];
    if (i_forste_ < 2) continue;
    unsigned a = forste_[0], c = forste_[1];
    if ((a == 0xff && c == 0xfe) || (a == '<' && c == 0))
      enhet_ = enhet::utf16le;
    else if ((a == 0xfe && c == 0xff) || (a == 0 && c == '<'))
      enhet_ = enhet::utf16be;
    else
      enhet_ = enhet::byte;
    if (enhet_ == enhet::byte) {
      // The two bytes that told the encoding have not been through tegn yet; as "<a" they already
      // open a tag.
      if (!tegn(a)) return i - 2;
      if (!tegn(c)) return i - 1;
    } else if (!tegn(a == '<' || c == '<' ? '<' : ikke_ascii)) {
      return i - 2;
    }
  }
  if (enhet_ == enhet::byte) {
    while (i < n) {
      // Between the characters that matter, in the states where the
      // others only count, a run at a time; the commonest turns, of a
      // sheet's tags and values, here, the others in tegn.
      const bool* spesiell;
      // The states left to default (after '<', after "<!", in a reference) turn on nearly any
      // character, so they go one at a time.
      switch (tilstand_) {
        case tilstand::tekst: spesiell = spesielle.er[0]; break;
        case tilstand::tag: spesiell = spesielle.er[1]; break;
        case tilstand::verdi: spesiell = spesielle.er[2]; break;
        case tilstand::sluttag:
        case tilstand::kommentar:
        case tilstand::cdata:
        case tilstand::pi:
        case tilstand::deklarasjon: spesiell = spesielle.er[3]; break;
        default: spesiell = nullptr;
      }
      if (spesiell && !spesiell[b[i]]) {
        std::size_t j = i + 1;
        while (j < n && !spesiell[b[j]]) ++j;
        if (lopende(tilstand_)) {
          const std::size_t g = grense(tilstand_);
          // lengde_ is at most g here, so the subtraction below cannot wrap. In a comment with
          // 65530 counted, a run of 10 would pass 65536, so 6 more bytes may go on.
          if (lengde_ + (j - i) > g) {
            feil_ = xmlfeil::for_lang_tekst;
            return i + (g - lengde_);
          }
          lengde_ += j - i;
        }
        // The run held no '-', ']' or '?', so whatever stood before it can no longer be part of an
        // end: "-a->" does not close a comment.
        forrige_[0] = forrige_[1] = ikke_ascii;
        i = j;
        if (i == n) break;
      }
      const unsigned char c = b[i];
      // These turns bypass tegn, and so its line count and forrige_. That holds because a newline
      // is never taken here, and the states that read forrige_ are entered through inn_i, which
      // clears it.
      switch (tilstand_) {
        case tilstand::tekst:
          if (c == '<') {
            tilstand_ = tilstand::mindre_enn;
            ++i;
            continue;
          }
          break;
        case tilstand::mindre_enn:
          if (c == '/') {
            tilstand_ = tilstand::sluttag;
            ++i;
            continue;
          }
          if (c != '!' && c != '?' && c != '>' && c != '\n') {
            tilstand_ = tilstand::tag;
            antall_ = 0;
            ++i;
            continue;
          }
          break;
        case tilstand::tag:
          if (c == '"' || c == '\'') {
            kvote_ = c;
            tilstand_ = tilstand::verdi;
            lengde_ = 0;
            ++i;
            continue;
          }
          if (c == '>') {
            tilstand_ = tilstand::tekst;
            lengde_ = 0;
            ++i;
            continue;
          }
          break;
        case tilstand::verdi:
        case tilstand::sluttag:
          // One branch for two ends: the opening quote's match returns to the tag, with antall_
          // kept, and '>' after an end tag's name returns to text.
          if (c == (tilstand_ == tilstand::verdi ? kvote_ : '>')) {
            tilstand_ = tilstand_ == tilstand::verdi ? tilstand::tag
                                                     : tilstand::tekst;
            lengde_ = 0;
            ++i;
            continue;
          }
          break;
        default:
          break;
      }
      // Counted by the byte: a character that UTF-8 writes in two bytes adds 2 to the length.
      if (!tegn(c < 0x80 ? c : ikke_ascii)) return i;
      ++i;
    }
    return n;
  }
  for (; i < n; ++i) {
    // The first byte of a pair waits in halv_, across calls if the block ends there; -1 means that
    // none waits, which no byte can equal.
    if (halv_ < 0) {
      halv_ = b[i];
      continue;
    }
    unsigned lav = enhet_ == enhet::utf16le ? unsigned(halv_) : b[i];
    unsigned hoy = enhet_ == enhet::utf16le ? b[i] : unsigned(halv_);
    halv_ = -1;
    // Both bytes decide: 3C 00 in little-endian is '<', while 3C 01 is another character and must
    // not open a tag. On a fault the whole pair is held back, but where its first byte went on
    // with the block before, only 0 can be returned.
    if (!tegn(hoy == 0 && lav < 0x80 ? lav : ikke_ascii))
      return i == 0 ? 0 : i - 1;
  }
  return n;
}
