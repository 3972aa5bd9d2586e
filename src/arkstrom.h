// Sheets read as their XML is: the receiver (xlsx's or ods's) queues each
// row it has whole, tagged with its sheet, and a sheet's reader takes
// them, reading on only when none is left. The queue holds what one bit
// of the source gave, never a sheet. An OpenDocument's sheets are tables
// of one document: read in order, each reader goes on where the one
// before stopped, so that reading them all reads the document once.
#ifndef SNITTPLASSERING_ARKSTROM_H
#define SNITTPLASSERING_ARKSTROM_H

#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "arbeidsbok.h"
#include "bokkilde.h"
#include "radbygger.h"
#include "xml.h"

class arkstrom : public xmlmottaker {
 public:
  static constexpr linjenummer maks_rader = 1048576;
  static constexpr long long maks_celler = 10000000;
  // A sheet's text with its repeats: a cell of a megabyte repeated or
  // shared over ten million cells would be ten terabytes from a small
  // file, and time is to follow the file's size.
  static constexpr long long maks_tekst = 1LL << 30;
  // What the queue may hold of rows not yet taken.
  static constexpr std::size_t maks_ventende = 64 << 20;

  // A reader of sheet ark (from 0) of the document s reads. Where ark is
  // the last, its reader reads the document to its end once the sheet has
  // ended, so that a fault there (an entry's CRC) is its fault; an earlier
  // sheet's reader leaves the rest for the next.
  static std::unique_ptr<arkleser> les(std::shared_ptr<arkstrom> s,
                                       std::size_t ark, bool siste);
  // Whether a reader of sheet ark may go on where this one is: no reader
  // of it still reads, and ark comes after every sheet one was made for.
  bool kan_gi(std::size_t ark) const {
    return !opptatt_ && static_cast<long long>(ark) > siste_;
  }
  // A reader that gives no row, only the fault f.
  static std::unique_ptr<arkleser> feilet(const bokfeil& f);

 protected:
  // Reads from k; begynn() must follow once the subclass is made.
  explicit arkstrom(std::unique_ptr<bokkilde> k);
  void begynn();

  // What the receiver calls. Those that return a bool return what the
  // receiver returns to the XML reader: false for a fault, which is kept.
  // Whether sheet ark's rows are wanted: those of sheets before the one
  // a reader wants need not be built.
  bool leses(std::size_t ark) const { return ark >= onsket_; }
  // Sheet ark begins; what follows is its own.
  void ark_begynner(std::size_t ark);
  // Its hidden columns, rising, known before its first row.
  void rader_begynner(std::vector<std::size_t> skjulte);
  void formel_uten_verdi();
  // The row nummer, its cells in rad_, given ganger times over.
  bool legg_rad(linjenummer nummer, bool skjult, long long ganger);
  void ark_slutter();
  bool for_stor(std::string_view hvilken);
  bool ugyldig(std::string_view hva);
  bool celle_feil(radbygger::utfall u);
  // Nothing more is read: the source's rest is only checked.
  bool ferdig() {
    ferdig_ = true;
    return false;
  }

  radbygger rad_;

 private:
  friend class arkvisning;
  struct ventende {
    std::size_t ark;
    linjenummer nummer;
    long long ganger;
    bool skjult;
    bool slutt;  // the sheet's end, no row
    std::string tekst;
  };
  struct arkdata {
    std::vector<std::size_t> skjulte;
    bool begynt = false;
    bool uten_verdi = false;
    long long celler = 0;
    long long tekst = 0;
  };
  bool les_videre();
  void onsk(std::size_t ark);

  std::unique_ptr<bokkilde> kilde_;
  std::unique_ptr<xmlleser> xml_;
  bokfeil feil_;
  std::size_t feil_ark_ = 0;  // the sheet the fault came in
  std::deque<ventende> ko_;
  std::vector<std::string> ledige_;  // texts taken, kept for their room
  std::string forkastet_;            // a row of a sheet not wanted
  std::size_t ventende_tekst_ = 0;
  std::map<std::size_t, arkdata> data_;  // sheets from onsket_ begun
  std::size_t naa_ = 0;                  // the sheet being read
  std::size_t onsket_ = 0;               // the sheet a reader wants
  long long siste_ = -1;                 // the last one a reader was made for
  bool opptatt_ = false;                 // that reader has not reached its end
  bool slutt_ = false;                   // nothing more to read
  bool ferdig_ = false;
};

#endif
