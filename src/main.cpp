// snittplassering: the average of a participant's four latest placements,
// for composing the club's festival teams.
#include <iostream>
#include <string_view>

#include "deltager.h"
#include "lokale.h"
#include "plassering.h"
#include "programnavn.h"
#include "standardstrommer.h"
#include "system.h"

namespace {

constexpr std::string_view skillelinje =
    "--------------------------------------------------------";

void skriv_banner() {
  std::cout << std::endl
            << " -=*MERKANES REVIVARARAZIV*=-" << std::endl
            << std::endl
            << "Dette programmet er laget for beregning av " << std::endl
            << "lagsammensetningen på festivaler for MFL. " << std::endl
            << "Det regner ut gjennomsnittplaseringen siste 4 plasseringer "
            << std::endl
            << "Laget av dugnadsgjengen for MFL. " << std::endl
            << std::endl
            << skillelinje << std::endl
            << std::endl;
}

// Values rejected in a file or a pipe may have shifted the ones after
// them to the wrong participant: a batch that lost some ends in failure.
void meld_avviste(long antall) {
  if (antall == 1) {
    std::cerr << "1 verdi ble avvist; resultatene etter den kan høre til "
                 "feil deltager."
              << std::endl;
  } else {
    std::cerr << antall
              << " verdier ble avvist; resultatene etter den første kan "
                 "høre til feil deltager."
              << std::endl;
  }
}

// The dialogue, once the streams are connected: its status, before their
// closing.
int kjor_dialog() {
  skriv_banner();
  // A person at a terminal or a console sees each rejection and types the
  // value again; a file cannot.
  lesing l;
  l.maate = enhet_for(0) == enhet::fil_eller_ror ? lesemaate::uavklart
                                                 : lesemaate::terminal;
  l.avbrutt = inndata_avbrutt;
  // The loop ends when the input does (its end, or Ctrl+Z), when it cannot
  // be read, or once output has been lost: the reader will not wait for
  // input that no one could be prompted for. The streams' closing tells
  // which.
  long avviste = 0;
  unsigned paabegynt = 0;
  while (
      beregn_deltager(std::cin, l, avviste, std::cout, std::cerr, paabegynt)) {
    std::cout << skillelinje << std::endl
              << std::endl
              << "Skriv inn plasseringer på neste deltager du vil beregne: "
              << std::endl
              << std::endl;
  }
  // The shell's prompt starts on a fresh line, and so does the message.
  std::cout << std::endl;
  // A participant whose results the input cut short gets no average; a
  // batch that leaves one out has failed. The count of rejections sums up
  // the batch, after it.
  if (paabegynt > 0) {
    std::cerr << programnavn() << ": siste deltager fikk bare " << paabegynt
              << " av 4 plasseringer" << std::endl;
  }
  const bool fil = l.maate != lesemaate::terminal;
  if (fil && avviste > 0) meld_avviste(avviste);
  return fil && (avviste > 0 || paabegynt > 0) ? 1 : 0;
}

}  // namespace

int main() {
  stopp_ved_tomt_minne();
  if (!velg_lokale()) return 1;
  return med_standardstrommer(tegnutvalg::windows_1252, kjor_dialog);
}
