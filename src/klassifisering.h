// A member's row, a rejection or a notice: what one record's fields give,
// judged by the list's layout and the column sums of the members above.
#ifndef SNITTPLASSERING_KLASSIFISERING_H
#define SNITTPLASSERING_KLASSIFISERING_H

#include <cstdint>
#include <string>
#include <string_view>

#include "aarsak.h"
#include "csvfelt.h"
#include "oppsett.h"
#include "summerad.h"

struct vurdering {
  enum class art : unsigned char { rad, avvist, merknad };
  art hva = art::rad;
  linjeart grunn{};         // a rejection
  tallart plassering{};     // the rejected placement's kind
  bool velg_felt = false;   // a rejection that --felt could have avoided
  merknad merk{};           // a notice
  bool merk_foran = false;  // a row noted as leses_som_medlem before it
  std::string navn;         // a row's
  int plass[4] = {};        // a row's, the oldest first
  std::string kolonne;      // a season's rejection: the column's heading
  int resultater = 0;       // a season's notice: how many results it has
  // What the column sums make of it.
  enum class summer : unsigned char { ingen, legg_til, nullstill, ny_liste };
  summer endring = summer::ingen;
  bool med_nummer = false;   // a row with a member number
  std::uint64_t medlem = 0;  // a row's member: see medlemsnokkel
};

// Judges the fields f of post, split at skille: the same fields, layout
// and sums give the same judgement, and change nothing.
void vurder(const felter& f, std::string_view post, char skille,
            const oppsett& o, const kolonnesummer& summer, vurdering& v);

// The sums with the row v judged.
void ta_med(const vurdering& v, kolonnesummer& summer);

#endif
