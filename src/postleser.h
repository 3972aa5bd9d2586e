// A list's records: its lines, but where a quoted field holds line breaks,
// as a spreadsheet saves a cell with Alt+Enter, the lines that make up the
// field joined into one record.
#ifndef SNITTPLASSERING_POSTLESER_H
#define SNITTPLASSERING_POSTLESER_H

#include <deque>
#include <streambuf>
#include <string>
#include <string_view>

#include "linjeleser.h"

struct post {
  std::string_view tekst;   // each run of line breaks in it one blank
  long nummer = 0;          // the line it starts on, counted from 1
  bool for_lang = false;    // a line past linjeleser::maks_lengde
  bool uavsluttet = false;  // a line whose quote makes no record
  bool ugyldig = false;     // input invalid in its encoding, in any line
};

class postleser {
 public:
  // over_linjer: records may span lines (a file or a pipe, not a
  // terminal, where each line must give its answer as it comes).
  // ugyldige: where kilde's text held invalid input, if it tells.
  postleser(std::streambuf& kilde, bool over_linjer,
            ugyldige_steder* ugyldige = nullptr)
      : linjer_(kilde, ugyldige), over_linjer_(over_linjer) {}

  // The next record, valid until the next call; false at the end. A line
  // whose quote stays open to its end starts a record of the lines up to
  // the one that closes it, if each closing quote is followed, blanks
  // between, by the separator or the record's end, and the record ends
  // within maks_lengde and before the end of input. Otherwise that line
  // comes alone with uavsluttet set, and the lines after it are read
  // again as lines of their own.
  bool neste(post& p);

 private:
  struct linje {
    std::string tekst;
    long nummer;
    bool for_lang;
    bool ugyldig;
  };
  bool neste_linje(std::string_view& tekst, long& nummer, bool& for_lang,
                   bool& ugyldig);
  bool les_post(std::string_view forste, post& p);

  linjeleser linjer_;
  const bool over_linjer_;
  std::deque<linje> igjen_;  // lines read ahead, to be read again
  std::string aktuell_;      // the line from igjen_ now given out
  std::string post_;
  // A record that found no closing quote before the end of input: none
  // that starts in the lines read again will either.
  bool slutt_uten_lukking_ = false;
};

#endif
