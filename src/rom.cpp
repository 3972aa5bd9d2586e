// The end of a program that wrote past a room.
#include "rom.h"

#include <cstdio>
#include <cstdlib>

#include "programnavn.h"

void rom_brutt() {
  // Straight to the device, past the program's own buffers, which may be
  // what was written over. A failed write has nowhere else to go: the
  // program ends all the same, and the abort tells.
  (void)std::fprintf(stderr,
                     "%s: intern feil: skrevet forbi enden av et buffer\n",
                     programnavn());
  std::abort();
}
