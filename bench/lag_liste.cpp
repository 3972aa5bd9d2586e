// Writes a member list of N participants in UTF-8, as Norwegian Excel
// saves one: a heading, then a name and four placements from 1 to 60 a
// line, ';' between. Names hold letters from all of Windows-1252's upper
// half, and a number that makes each a member of its own. The same every
// time for the same N.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// With "sesong" after N: a season's list of the same members, a column
// for each of ten competitions headed by its date, a cell in four empty.
int main(int argc, char** argv) {
  const long antall = argc > 1 ? std::atol(argv[1]) : 1000000;
  const bool sesong = argc > 2 && std::strcmp(argv[2], "sesong") == 0;
  static const char* const fornavn[] = {
      "K\u00E5re",   "\u00C5se",      "\u00D8rjan", "Bj\u00F8rn",
      "H\u00E5kon",  "\u00C6gir",     "Ren\u00E9e", "J\u00FCrgen",
      "Zo\u00EB",    "Fran\u00E7ois", "\u0160imon", "\u017Daneta",
      "Sol\u0161ve", "Ingrid",        "Ola",        "Kari"};
  static const char* const etternavn[] = {
      "Olsen",        "\u00D8deg\u00E5rd", "H\u00E5land", "N\u00E6ss",
      "S\u00E6ther",  "M\u00FCller",       "Bront\u00EB", "\u0152stlund",
      "Bj\u00F8rkli", "Johansen",          "Nordmann",    "Tr\u00E6dal"};
  std::uint64_t tilstand = 0x9E3779B97F4A7C15ULL;
  auto neste = [&tilstand] {
    tilstand ^= tilstand << 13;
    tilstand ^= tilstand >> 7;
    tilstand ^= tilstand << 17;
    return tilstand;
  };
  const char* const hode =
      sesong ? "Navn;14.03.2026;11.04.2026;09.05.2026;06.06.2026;04.07.2026;"
               "01.08.2026;29.08.2026;12.09.2026;26.09.2026;03.10.2026\n"
             : "Navn;Plass 1;Plass 2;Plass 3;Plass 4\n";
  if (std::fputs(hode, stdout) < 0) return 1;
  for (long i = 0; i < antall; ++i) {
    const char* f = fornavn[neste() % 16];
    const char* e = etternavn[neste() % 12];
    if (sesong) {
      if (std::printf("%s %s %ld", f, e, i + 1) < 0) return 1;
      for (int k = 0; k < 10; ++k) {
        const int p = static_cast<int>(neste() % 60) + 1;
        const int r =
            neste() % 4 == 0 ? std::printf(";") : std::printf(";%d", p);
        if (r < 0) return 1;
      }
      if (std::printf("\n") < 0) return 1;
      continue;
    }
    const int a = static_cast<int>(neste() % 60) + 1;
    const int b = static_cast<int>(neste() % 60) + 1;
    const int c = static_cast<int>(neste() % 60) + 1;
    const int d = static_cast<int>(neste() % 60) + 1;
    // A number after the name makes each a member of its own.
    if (std::printf("%s %s %ld;%d;%d;%d;%d\n", f, e, i + 1, a, b, c, d) < 0) {
      return 1;
    }
  }
  return std::fflush(stdout) == 0 ? 0 : 1;
}
