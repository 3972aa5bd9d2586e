/*
 * Turns a workbook into plain structs, draining each sheet's rows before asking its reader for the
 * fault and the missing-value flag.
 */
#include "lest_bok.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

void PrintTo(const rad& r, std::ostream* ut) {
  *ut << r.nummer << (r.skjult ? " (skjult) " : " ") << '"' << r.tekst << '"';
}

lest_bok les_bok(const std::string& sti) {
  lest_bok b;
  const int fd = open(sti.c_str(), O_RDONLY);
  EXPECT_GE(fd, 0) << sti;
  if (fd < 0) return b;
  bokfeil f;
  const auto bok = apne_arbeidsbok(fd, f);
  b.art = f.hva;
  b.feil = tekst_for(f);
  if (bok != nullptr) {
    for (std::size_t i = 0; i < bok->arkene().size(); ++i) {
      lest_ark a;
      a.navn = bok->arkene()[i].navn;
      a.synlig = bok->arkene()[i].synlig;
      const auto leser = bok->les(i);
      a.skjulte = leser->skjulte_kolonner();
      arkrad r;
      while (leser->neste(r)) a.rader.push_back({r.nummer, r.tekst, r.skjult});
      a.uten_verdi = leser->formel_uten_verdi();
      a.art = leser->feil().hva;
      a.feil = tekst_for(leser->feil());
      // A faulty sheet replaces the workbook's art but not its feil, which keeps the text from
      // opening; a sound sheet after it does not reset art.
      if (a.art != bokfeil::art::ingen) b.art = a.art;
      b.arkene.push_back(a);
    }
  }
  close(fd);
  return b;
}
