// A member list read line by line into what each line gives, in the order
// of the input: a member's row, a rejected line, or a notice that names a
// line which is no member (a title, the heading, a summary row). The rules
// that tell which are all here, the wait for the line after the first one
// among them, so that no caller can write a table they would not.
#ifndef SNITTPLASSERING_RADLESER_H
#define SNITTPLASSERING_RADLESER_H

#include <array>
#include <cstddef>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "listelinje.h"
#include "postleser.h"
#include "summerad.h"
#include "tabellrad.h"

// Why a line gives no row.
enum class linjeart {
  for_faa_felt,
  ikke_tall,       // a placement that is not a whole number
  tom_plassering,  // an empty field where a placement should be
  utenfor,         // a placement outside int's range
  for_mange_tall,  // a whole number just before the last four
  uavsluttet,      // a quote that is not closed
  for_lang,        // too long to be held: see linjeleser
  post_for_lang,   // a quote whose record would pass postleser's limit
  ugyldig_tekst,   // input invalid in its encoding: see dekoder
};

// A line that is no member, and says so.
enum class merknad {
  tittel,              // a title above the heading
  overskrift,          // a heading known by its placement fields alone
  overskrift_igjen,    // the heading once more: lists joined
  ingen_plasseringer,  // a name without placements: a block's label
  summerad,            // a sum, a count, an average of the rows above
  leses_som_medlem,    // starts with '#' but is no comment
};

// What one line gives.
struct utfall {
  enum class art : unsigned char { rad, avvist, merknad };
  art hva = art::rad;
  long nummer = 0;         // the line it starts on, counted from 1
  listerad rad;            // a row
  linjeart grunn{};        // a rejection
  bool velg_felt = false;  // a rejection that --felt could have avoided
  merknad merk{};          // a notice
  std::string linje;       // a rejected or noticed line, as read
};

class radleser {
 public:
  // over_linjer: records may span lines (see postleser). felt: the
  // placements' field numbers counted from 1, rising; all zero for the
  // last four fields. ugyldige: where kilde's text held invalid input, if
  // it tells.
  radleser(std::streambuf& kilde, bool over_linjer,
           const std::array<std::size_t, 4>& felt = {},
           ugyldige_steder* ugyldige = nullptr);

  // The next outcome, valid until the next call; nullptr at the end.
  const utfall* neste();

 private:
  enum class fase { start, holder, kropp };
  void les(const post& p);
  char skille_for(std::string_view linje, bool sitater);
  void forste_linje(std::string_view linje, long nummer, char skille);
  void vurder(std::string_view linje, long nummer, char skille);
  void slipp_holdt();
  bool gir_rad(std::string_view linje, long nummer, char skille,
               std::size_t antall);
  std::size_t behov() const;
  std::array<std::size_t, 4> plasser(std::size_t antall) const;
  bool velg_felt(std::size_t antall) const;
  bool lik_overskrift() const;
  utfall& ny(utfall::art hva, long nummer);
  void avvis(long nummer, linjeart grunn, std::string_view linje,
             bool velg = false);
  void merk(long nummer, merknad m, std::string_view linje);

  postleser poster_;
  listelinje f_;
  std::array<std::size_t, 4> felt_nr_{};  // 0-based, when valgt_
  bool valgt_;
  fase fase_ = fase::start;
  // The file's separator, once a line has shown one; and its field count,
  // once its heading or first two members have.
  char skille_ = '\0';
  std::size_t antall_ = 0;
  std::vector<std::string> overskrift_;
  kolonnesummer summer_;
  // The first member, held until the next line tells the field count.
  struct {
    std::string tekst;
    long nummer = 0;
    char skille = '\0';
    std::size_t antall = 0;
  } holdt_;
  // Outcomes not yet given: a line gives two at most, and the first member
  // is given with the line after it.
  static constexpr std::size_t ko_plass = 8;
  std::array<utfall, ko_plass> ko_;
  std::size_t ko_start_ = 0;
  std::size_t i_ko_ = 0;
  bool gitt_ = false;  // ko_'s first was given out by the last call
  bool slutt_ = false;
};

#endif
