// The words of each rejection and notice, in one table each.
#include "aarsak.h"

namespace {

constexpr aarsakstekst linjearter[antall_linjearter] = {
    {"for få felt", ""},
    {"", ""},  // by the placement's kind: see plasseringer
    {"mer enn fire tall etter navnet", ""},
    {"anførselstegn som ikke lukkes", ""},
    {"linjen er for lang", ""},
    {"posten er lengre enn 1 MiB", ""},
    {"ugyldig ", "-tekst"},
    {"færre enn fire plasseringskolonner", ""},
};

// A placement rejected, by what it was, in tallart's order.
constexpr std::string_view plasseringer[] = {
    "",  // tallart::tall, never rejected
    "ikke et helt tall",
    utenfor_tekst,
    "tom plassering",
};

constexpr std::string_view merknader[antall_merknader] = {
    "tittel",
    "overskrift",
    "overskrift igjen",
    "ingen plasseringer",
    "summerad",
    "leses som medlem (skriv «# » foran for å hoppe over linjen)",
    "kolonner",
    "færre enn fire plasseringer",
    "ikke lest",
    "skjult rad",
    "ukjent tegn vist som ? (velg tegnsett med --tegnsett)",
    "teksten ser ut som ",  // the set and "; prøv --tegnsett=" it
};

}  // namespace

aarsakstekst tekst_for(linjeart art, tallart plassering) {
  if (art == linjeart::plassering) {
    return {plasseringer[static_cast<int>(plassering)], ""};
  }
  return linjearter[static_cast<int>(art)];
}

std::string_view tekst_for(merknad m) { return merknader[static_cast<int>(m)]; }
