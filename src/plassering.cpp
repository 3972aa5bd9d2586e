#include "plassering.h"

namespace {

using tegn = std::char_traits<char>;

constexpr std::size_t maks_vist = 32;

// The blanks of the classic locale: formatted extraction skips the same.
bool er_blank(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' ||
         c == '\r';
}

bool er_skrivbar(int c) { return c >= 0x20 && c < 0x7F; }

}  // namespace

lest les_plassering(std::istream& inn, int& tall, std::string& vist) {
  const std::istream::sentry vakt(inn, true);  // flushes the tied output
  if (!vakt) return lest::slutt;
  std::streambuf& buf = *inn.rdbuf();
  const int slutt = tegn::eof();

  int c = buf.sgetc();
  while (c != slutt && er_blank(c)) c = buf.snextc();
  if (c == slutt) {
    inn.setstate(std::ios::eofbit);
    return lest::slutt;
  }

  // One pass over the token; its value saturates just past int's range.
  constexpr long long grense = 2147483648LL;
  const bool negativ = c == '-';
  bool gyldig = true;
  bool siffer = false;
  long long verdi = 0;
  vist.clear();
  for (bool forste = true; c != slutt && !er_blank(c);
       forste = false, c = buf.snextc()) {
    if (vist.size() < maks_vist) {
      vist += er_skrivbar(c) ? static_cast<char>(c) : '?';
    } else if (vist.size() == maks_vist) {
      vist += "...";
    }
    if (c >= '0' && c <= '9') {
      siffer = true;
      verdi = verdi * 10 + (c - '0');
      if (verdi > grense) verdi = grense + 1;
    } else if (!(forste && (c == '+' || c == '-'))) {
      gyldig = false;
    }
  }
  if (c == slutt) inn.setstate(std::ios::eofbit);

  if (gyldig && siffer && verdi <= (negativ ? grense : grense - 1)) {
    tall = static_cast<int>(negativ ? -verdi : verdi);
    return lest::tall;
  }
  // Drop the rest of the line without waiting for more of it.
  while (c != slutt && c != '\n') c = buf.snextc();
  if (c == '\n') buf.sbumpc();
  return lest::ugyldig;
}
