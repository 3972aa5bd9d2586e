// The dialogue of one participant: four prompts and reads, then the
// average and its rating.
#include "deltager.h"

#include <cstddef>
#include <istream>
#include <ostream>
#include <string_view>

#include "heltall.h"
#include "plassering.h"
#include "snitt.h"

namespace {

// The ratings set off by a blank on each side, as the dialogue shows
// them: made when the program is compiled, so that a result costs one
// insertion, not three: 134 instructions a participant of 2,699 (make
// bench).
struct med_blanke {
  char tekst[32];
  std::size_t lengde;
};

constexpr med_blanke satt_av(std::string_view ord) {
  med_blanke m{};
  m.tekst[0] = ' ';
  for (std::size_t i = 0; i < ord.size(); ++i) m.tekst[i + 1] = ord[i];
  m.tekst[ord.size() + 1] = ' ';
  m.lengde = ord.size() + 2;
  return m;
}

constexpr med_blanke satt_av_blanke[] = {
    satt_av(vurderinger[0]), satt_av(vurderinger[1]), satt_av(vurderinger[2])};

constexpr std::string_view vist_vurdering[] = {
    {satt_av_blanke[0].tekst, satt_av_blanke[0].lengde},
    {satt_av_blanke[1].tekst, satt_av_blanke[1].lengde},
    {satt_av_blanke[2].tekst, satt_av_blanke[2].lengde}};

// Reports and counts a token that is not a placement, an empty value, or
// values past a row's fourth, and what else its line held, which is
// dropped.
void avvis_verdi(std::istream& inn, lesing& l, std::ostream& feil, lest art,
                 vist_tekst& vist) {
  ++l.avviste;
  switch (art) {
    case lest::tomt:
      feil << "Tom verdi: skriv et helt tall." << std::endl;
      break;
    case lest::utenfor:
      feil << "Ugyldig verdi \"" << vist << "\": " << utenfor_tekst << '.'
           << std::endl;
      break;
    case lest::overtallig:  // the rest of the line says it all
      break;
    case lest::ikke_tall:
    case lest::tall:   // never rejected
    case lest::slutt:  // never rejected
      feil << "Ugyldig verdi \"" << vist << "\": skriv et helt tall."
           << std::endl;
      break;
  }
  // The message is out before the rest of the line is waited for.
  if (forkast_linje(inn, l, vist)) {
    feil << "Hoppet over resten av linjen: \"" << vist << '"' << std::endl;
  }
}

// Writes the prompt and reads a placement, asking again after a token
// that is not one: lest::tall, or lest::slutt at the end of input. In
// rows, a rejection is returned instead, once reported.
lest spor_om(std::istream& inn, lesing& l, std::ostream& ut, std::ostream& feil,
             std::string_view ledetekst, int& tall, vist_tekst& vist) {
  for (;;) {
    // Straight to the buffer, past the stream's sentry, which checks a
    // state that nothing sets here: 281 instructions a participant of
    // 2,846 (make bench). A lost write is the buffer's to tell.
    ut.rdbuf()->sputn(ledetekst.data(),
                      static_cast<std::streamsize>(ledetekst.size()));
    const lest art = les_plassering(inn, l, tall, vist);
    switch (art) {
      case lest::tall:
      case lest::slutt:
        return art;
      case lest::ikke_tall:
      case lest::utenfor:
      case lest::tomt:
      case lest::overtallig:
        avvis_verdi(inn, l, feil, art, vist);
        if (l.maate == lesemaate::rader) return art;
        break;
    }
  }
}

}  // namespace

bool beregn_deltager(std::istream& inn, lesing& l, std::ostream& ut,
                     std::ostream& feil) {
  constexpr std::string_view ledetekster[] = {
      "Skriv første resultat her: ", "Skriv andre resultat her: ",
      "Skriv tredje resultat her: ", "Skriv fjerde resultat her: "};
  int tall[4] = {};
  vist_tekst vist;  // one for the four reads
  for (std::size_t i = 0; i < 4;) {
    const lest art = spor_om(inn, l, ut, feil, ledetekster[i], tall[i], vist);
    if (art == lest::tall) {
      ++i;
    } else if (art == lest::slutt) {
      return false;
    } else {
      // A row is one participant: after a value of it is rejected, the
      // next row gives the participant's first placement, not the one
      // asked for, lest every later row shift.
      i = 0;
    }
  }
  // The last placement may have been cut short.
  if (avbrutt_her(inn, l)) return false;
  const int snitt = snitt_av(tall[0], tall[1], tall[2], tall[3]);
  ut << std::endl
     << "Snittplasseringen 4 siste resultater er: " << snitt
     << vist_vurdering[vurderingstrinn(snitt)] << std::endl;
  return true;
}
