// The dialogue of one participant: four prompts and reads, then the
// average and its rating.
#include "deltager.h"

#include <cstddef>
#include <istream>
#include <optional>
#include <ostream>
#include <string_view>

#include "heltall.h"
#include "plassering.h"
#include "snitt.h"

namespace {

// The ratings set off by a blank on each side, as the dialogue shows
// them: made when the program is compiled, so that a result costs one
// insertion, not three (make bench: 2,334 instructions a participant
// with three, 2,201 with one).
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

// Reports a token that is not a placement, an empty value, or
// (art none) values past a row's fourth, and what else its line held,
// which is dropped.
void avvis_verdi(std::istream& inn, lesing& l, std::ostream& feil,
                 std::optional<tallart> art, vist_tekst& vist) {
  if (art == tallart::tomt) {
    feil << "Tom verdi: skriv et helt tall." << std::endl;
  } else if (art == tallart::utenfor) {
    feil << "Ugyldig verdi \"" << vist << "\": " << utenfor_tekst << '.'
         << std::endl;
  } else if (art) {
    feil << "Ugyldig verdi \"" << vist << "\": skriv et helt tall."
         << std::endl;
  }  // else the rest of the line says it all
  // The message is out before the rest of the line is waited for.
  if (forkast_linje(inn, l, vist)) {
    feil << "Hoppet over resten av linjen: \"" << vist << '"' << std::endl;
  }
}

}  // namespace

bool beregn_deltager(std::istream& inn, lesing& l, long& avviste,
                     std::ostream& ut, std::ostream& feil,
                     unsigned& paabegynt) {
  paabegynt = 0;
  constexpr std::string_view ledetekster[] = {
      "Skriv første resultat her: ", "Skriv andre resultat her: ",
      "Skriv tredje resultat her: ", "Skriv fjerde resultat her: "};
  int tall[4] = {};
  vist_tekst vist;  // one for the four reads
  for (std::size_t i = 0; i < 4;) {
    // Straight to the buffer, past the stream's sentry, which checks a
    // state that nothing sets here (make bench: 2,481 instructions a
    // participant with '<<', 2,201 so). A lost write is the buffer's to
    // tell.
    ut.rdbuf()->sputn(ledetekster[i].data(),
                      static_cast<std::streamsize>(ledetekster[i].size()));
    const std::optional<tallart> art = les_plassering(inn, l, tall[i], vist);
    if (!art) {
      if (ved_slutt(inn)) {
        // A row cut short is an empty value already; a stream's last
        // participant would be lost without a word.
        const bool i_strom =
            l.maate == lesemaate::strom || l.maate == lesemaate::terminal;
        if (i_strom && !avbrutt_her(inn, l)) {
          paabegynt = static_cast<unsigned>(i);
        }
        return false;
      }
    } else if (*art == tallart::tall) {
      ++i;
      continue;
    }
    ++avviste;
    avvis_verdi(inn, l, feil, art, vist);
    // A row is one participant: after a value of it is rejected, the next
    // row gives the participant's first placement, not the one asked for,
    // lest every later row shift. Elsewhere the same one is asked again.
    if (l.maate == lesemaate::rader) i = 0;
  }
  // The last placement may have been cut short.
  if (avbrutt_her(inn, l)) return false;
  const int snitt = snitt_av(tall[0], tall[1], tall[2], tall[3]);
  ut << std::endl
     << "Snittplasseringen 4 siste resultater er: " << snitt
     << vist_vurdering[vurderingstrinn(snitt)] << std::endl;
  return true;
}
