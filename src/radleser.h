// A member list read record by record into what each line gives, in the
// order of the input: a member's row, a rejected line, or a notice that
// names a line which is no member (a title, the heading, a summary row).
// The records come from postleser, are split by the list's layout
// (oppsett.h) and judged by the classifier (klassifisering.h).
#ifndef SNITTPLASSERING_RADLESER_H
#define SNITTPLASSERING_RADLESER_H

#include <array>
#include <cstddef>
#include <optional>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "aarsak.h"
#include "arbeidsbok.h"
#include "klassifisering.h"
#include "oppsett.h"
#include "overskrift.h"
#include "postleser.h"
#include "summerad.h"
#include "tabellrad.h"

// What one line gives.
struct utfall {
  enum class art : unsigned char { rad, avvist, merknad };
  art hva = art::rad;
  linjenummer nummer = 0;  // the line it starts on, counted from 1
  listerad rad;            // a row
  linjeart grunn{};        // a rejection
  tallart plassering{};    // the rejected placement's kind
  bool velg_felt = false;  // a rejection that --felt could have avoided
  merknad merk{};          // a notice
  std::string tillegg;     // what the message adds to its words, if any
  linjenummer til = 0;     // the last line a notice names, if several
  // A rejected or noticed line, as read: as much of its start as a
  // message shows, however long it is.
  std::string linje;
};

class radleser {
 public:
  // over_linjer: records may span lines (see postleser). felt and navn:
  // the placements' and the name's field numbers, as oppsett takes them.
  // ugyldige: where kilde's text held invalid input, if it tells. inn: the
  // program's input buffer, where kilde is one (see linjeleser).
  radleser(std::streambuf& kilde, bool over_linjer,
           const std::vector<std::size_t>& felt = {},
           const std::vector<std::size_t>& navn = {},
           ugyldige_steder* ugyldige = nullptr, innbuffer* inn = nullptr);
  // A workbook's sheet: its rows' cells, joined at ';', are the records.
  explicit radleser(arkleser& ark, const std::vector<std::size_t>& felt = {},
                    const std::vector<std::size_t>& navn = {});

  // The next outcome, valid until the next call; nullptr at the end.
  const utfall* neste();

 private:
  // A record split and ready to be judged, or why it is not.
  enum class delt { linje, hopp, avvist, skjult };
  bool hent(post& p);
  void uten_skjulte(std::string_view& linje);
  // Whether a line's text holds characters the decoder marks (see
  // dekoder::ugyldige): read as they are, then looked at.
  bool merket(const post& p) const {
    return p.ugyldig && ugyldige_ != nullptr && ugyldige_->merker;
  }
  delt del(const post& p, char& skille, linjeart& grunn);
  void les(const post& p);
  void forste_linje(const post& p, char skille);
  void les_forste_medlem(const post& p, char skille);
  void vurder_linje(std::string_view linje, linjenummer nummer, char skille);
  void se_tegn(std::string_view linje, linjenummer nummer);
  overskriftsart som_overskrift_her(std::size_t& n) const;
  void ta_overskrift(const post& p, std::size_t n, overskriftsart art);
  bool ta_roller(const post& p, std::size_t n);
  void slutt_hopp(linjenummer til);
  static bool er_tittel_delt(std::string_view linje, char skille);
  bool gir_rad(const felter& f, std::string_view linje, char skille,
               std::size_t antall);
  void velg(kolonneroller& k, std::size_t n) const;
  void avvis(linjenummer nummer, linjeart grunn, std::string_view linje,
             bool velg = false, tallart plassering = tallart::ikke_tall);
  utfall& merk(linjenummer nummer, merknad m, std::string_view linje);
  utfall& ny(utfall::art hva, linjenummer nummer);

  oppsett oppsett_;
  const ugyldige_steder* ugyldige_ = nullptr;
  bool gjettet_ = false;             // the notice of another set given
  std::optional<postleser> poster_;  // reads by oppsett_; or a sheet's:
  arkleser* ark_ = nullptr;
  arkrad rad_;
  std::string uten_skjulte_;  // a row with its hidden columns emptied
  felter f_;
  // A record read ahead, to be read again as the list's first line.
  post tilbake_;
  std::string tilbake_tekst_;
  bool har_tilbake_ = false;
  vurdering v_;
  kolonnesummer summer_;
  bool ferdig_ = false;
  bool har_oppsett_ = false;  // the heading or first member is read
  // The first line under a heading that was rejected: the lines from it
  // to the next heading are not judged.
  linjenummer hopper_fra_ = 0;
  // Outcomes not yet given: a record gives two at most, and two notices
  // of its characters, and the first member's are given with the line
  // after it.
  static constexpr std::size_t plasser = 8;
  std::array<utfall, plasser> ut_;
  std::size_t i_ut_ = 0;
  std::size_t gitt_ = 0;
};

#endif
