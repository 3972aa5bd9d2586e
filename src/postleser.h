// A list's records: its lines, but where a quoted field holds line breaks,
// as a spreadsheet saves a cell with Alt+Enter, the lines that make up the
// field joined into one record.
#ifndef SNITTPLASSERING_POSTLESER_H
#define SNITTPLASSERING_POSTLESER_H

#include <cstddef>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "linjeleser.h"
#include "oppsett.h"

struct post {
  std::string_view tekst;      // each run of line breaks in it one blank
  linjenummer nummer = 0;      // the line it starts on, counted from 1
  bool for_lang = false;       // a line past linjeleser::maks_lengde
  bool uavsluttet = false;     // a quote that makes no record: see neste
  bool post_for_lang = false;  // a line whose record would pass the limit
  bool ugyldig = false;        // input invalid in its encoding, in any line
  bool kommentar = false;      // "# " and what follows: one line, always
  bool skjult = false;         // a hidden or filtered row of a sheet
};

class postleser {
 public:
  // over_linjer: records may span lines (a file or a pipe, not a
  // terminal, where each line must give its answer as it comes). maks:
  // the longest record, each line end in it counted as one byte.
  // ugyldige: where kilde's text held invalid input, if it tells.
  // oppsett: the list's layout, whose separator a record's quotes must
  // close at once it is known; without one, each record's own. inn: as
  // linjeleser takes it.
  postleser(std::streambuf& kilde, bool over_linjer,
            std::size_t maks = linjeleser::maks_lengde,
            ugyldige_steder* ugyldige = nullptr,
            const oppsett* oppsett = nullptr, innbuffer* inn = nullptr)
      : linjer_(kilde, ugyldige, inn),
        over_linjer_(over_linjer),
        maks_(maks),
        oppsett_(oppsett) {}

  // The next record, valid until the next call; false at the end. A line
  // whose quote stays open to its end starts a record of the lines up to
  // the one that closes it, if each closing quote is followed, blanks
  // between, by the separator or the record's end, and the record ends
  // within maks and before the end of input. Otherwise that line comes
  // alone with uavsluttet or post_for_lang set, and the lines the record
  // took are read again, each on its own: one with an odd number of
  // quotes comes with uavsluttet set. Each line is read at most twice.
  bool neste(post& p);
  // How many lines have been read.
  linjenummer linjer() const { return linjer_.nummer(); }

 private:
  void les_post(post& p);
  void bygg_post();
  bool lukkes_rent(std::string_view tekst) const;
  void les_igjen(post& p);

  linjeleser linjer_;
  const bool over_linjer_;
  const std::size_t maks_;
  const oppsett* const oppsett_;
  // The lines of the last record tried, each with a '\n' after it: one
  // buffer, however many lines, to be read again if it did not hold.
  std::string lest_;
  std::vector<bool> ugyldige_;    // which of lest_'s lines were invalid
  std::size_t igjen_fra_ = 0;     // the next line in lest_ to be read again
  std::size_t igjen_linje_ = 0;   // and its place among lest_'s lines
  linjenummer igjen_nummer_ = 0;  // and its number
  bool siste_for_lang_ = false;   // the last line in lest_ was past the limit
  std::string post_;
};

#endif
