// A sheet read as its XML is: the receiver (xlsx's or ods's) queues each
// row it has whole, and neste takes them, reading on only when none is
// left. The queue holds what one bit of the source gave, never the sheet.
#ifndef SNITTPLASSERING_ARKSTROM_H
#define SNITTPLASSERING_ARKSTROM_H

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "arbeidsbok.h"
#include "bokkilde.h"
#include "radbygger.h"
#include "xml.h"

class arkstrom : public arkleser, public xmlmottaker {
 public:
  static constexpr linjenummer maks_rader = 1048576;
  static constexpr long long maks_celler = 10000000;
  // What the queue may hold of rows not yet taken.
  static constexpr std::size_t maks_ventende = 64 << 20;

  bool neste(arkrad& rad) override;
  const bokfeil& feil() const override { return feil_; }
  const std::vector<std::size_t>& skjulte_kolonner() const override {
    return skjulte_;
  }
  bool formel_uten_verdi() const override { return uten_verdi_; }

  // A reader that gives no row, only the fault f.
  static std::unique_ptr<arkleser> feilet(const bokfeil& f);

 protected:
  // Reads from k; begynn() must follow once the subclass is made.
  explicit arkstrom(std::unique_ptr<bokkilde> k);
  // Reads on until the receiver has called rader_begynner() (the hidden
  // columns are known then) or the sheet has ended.
  void begynn();

  // What the receiver calls, each returning what it returns to the XML
  // reader: false for a fault, which is kept.
  // The row nummer (its cells in rad), given ganger times over.
  bool legg_rad(linjenummer nummer, bool skjult, long long ganger);
  bool for_stor(std::string_view hvilken);
  bool ugyldig(std::string_view hva);
  bool celle_feil(radbygger::utfall u);
  // The sheet is read: the reader stops there.
  bool ferdig() {
    ferdig_ = true;
    return false;
  }
  void rader_begynner() { begynt_ = true; }

  radbygger rad_;
  std::vector<std::size_t> skjulte_;
  bool uten_verdi_ = false;

 private:
  struct ventende {
    linjenummer nummer;
    long long ganger;
    bool skjult;
    std::string tekst;
  };
  bool les_videre();

  std::unique_ptr<bokkilde> kilde_;
  std::unique_ptr<xmlleser> xml_;
  bokfeil feil_;
  std::deque<ventende> ko_;
  std::vector<std::string> ledige_;  // texts taken, kept for their room
  std::size_t ventende_tekst_ = 0;
  long long celler_ = 0;
  bool slutt_ = false;  // nothing more to read
  bool ferdig_ = false;
  bool begynt_ = false;
};

#endif
