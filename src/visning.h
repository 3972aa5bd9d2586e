// What a message shows of the program's text: one rule over Unicode, for
// both programs.
#ifndef SNITTPLASSERING_VISNING_H
#define SNITTPLASSERING_VISNING_H

#include <cstddef>

#include "rom.h"

// The characters a program's messages show beyond the rule: the
// dialogue's those of Windows-1252 alone, as it has always shown them,
// the list's every one.
enum class tegnutvalg {
  unicode,
  windows_1252,
};

// The most characters a message shows of a value: a token, an option's.
constexpr std::size_t maks_vist_verdi = 32;
// The most characters a message shows of a list's line.
constexpr std::size_t maks_vist_linje = 60;
// The bytes of UTF-8 that hold the first maks characters of a text, at
// four bytes each, and tell that more follow: what a message needs of it.
constexpr std::size_t bytes_for_vist(std::size_t maks) {
  return 4 * (maks + 1);
}

// Whether u can change how a terminal shows a line, so that a message or
// the table never shows it: a control character but the tab (C0, DEL,
// C1), the marks, embeddings, overrides and isolates of bidirectional
// text, which can make a line read backwards, and the line and paragraph
// separators.
constexpr bool styrer_visningen(char32_t u) {
  if (u < 0x20) return u != '\t';
  if (u < 0x7F) return false;
  if (u < 0xA0) return true;
  return u == 0x061C || u == 0x200E || u == 0x200F ||
         (u >= 0x2028 && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069);
}

// Whether a message shows u as it is: not one that styrer_visningen
// names, nor the tab, nor one that looks like a blank or like nothing
// (the no-break space, the soft hyphen), nor invalid input's U+FFFD, and
// one of utvalg's.
bool kan_vises(char32_t u, tegnutvalg utvalg);

// Writes the first maks characters of the UTF-8 text [tekst, tekst +
// lengde) to ut as a message shows them, each that kan_vises refuses as
// '?', then "..." if more bytes follow. The text may end cut off past its
// first maks characters. ut needs room for lengde + 3 bytes; tekst may be
// where ut starts. Returns the bytes written.
std::size_t vis(const char* tekst, std::size_t lengde, std::size_t maks,
                tegnutvalg utvalg, rom& ut);

#endif
