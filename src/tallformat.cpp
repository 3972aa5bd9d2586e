/*
 * Sorts number formats into date, time, both, elapsed time or plain number: by id in one function,
 * by one pass over the code's letters in the other.
 */
#include "tallformat.h"

tallvisning innebygd_visning(unsigned id) {
  if (id >= 14 && id <= 17) return tallvisning::dato;
  if ((id >= 18 && id <= 21) || id == 45 || id == 47) return tallvisning::tid;
  if (id == 46) return tallvisning::varighet;
  if (id == 22) return tallvisning::dato_tid;
  return tallvisning::tall;
}

tallvisning kode_visning(std::string_view kode) {
  bool dato = false;
  bool tid = false;
  bool medgaatt = false;
  bool maaned = false;  // an m that is no minute, as far as is known
  for (std::size_t i = 0; i < kode.size(); ++i) {
    char c = kode[i];
    if (c == '"') {
      const std::size_t slutt = kode.find('"', i + 1);
      // An unclosed quote or bracket ends the scan, and the letters met before it decide.
      if (slutt == std::string_view::npos) break;
      i = slutt;
      continue;
    }
    if (c == '\\' || c == '_' || c == '*') {
      ++i;  // the character after is shown, not read
      continue;
    }
    if (c == '[') {
      const std::size_t slutt = kode.find(']', i + 1);
      if (slutt == std::string_view::npos) break;
      const std::string_view inni = kode.substr(i + 1, slutt - i - 1);
      // Elapsed only if the brackets hold one letter repeated, in either case: [hh] counts, [Red]
      // and [hm] do not.
      bool bare = !inni.empty();
      for (char k : inni) {
        k = static_cast<char>(k | 0x20);
        bare = bare && (k == 'h' || k == 'm' || k == 's') && k == (inni[0] | 0x20);
      }
      if (bare) medgaatt = true;
      i = slutt;
      continue;
    }
    c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (c == 'd' || c == 'y') {
      dato = true;
    } else if (c == 'h' || c == 's') {
      tid = true;
    } else if (c == 'm') {
      maaned = true;
    }
  }
  if (medgaatt) return tallvisning::varighet;
  // An m is a month only if no h or s stands anywhere in the code: mmm gives dato, mm:ss gives
  // tid, and d.m h:mm gives dato_tid through its d.
  if (maaned && !tid) dato = true;
  if (dato && tid) return tallvisning::dato_tid;
  if (dato) return tallvisning::dato;
  if (tid) return tallvisning::tid;
  return tallvisning::tall;
}
