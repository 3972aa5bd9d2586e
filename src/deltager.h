// The dialogue of one participant: four placements asked for and read,
// their average and its rating written.
#ifndef SNITTPLASSERING_DELTAGER_H
#define SNITTPLASSERING_DELTAGER_H

#include <iosfwd>

struct lesing;  // plassering.h

// Asks for four placements on ut, reads them from inn as l says, and
// writes the average and its rating. A token that is not a placement, an
// empty value, or values past a row's fourth, is reported on feil,
// counted in avviste and asked for again; in rows, the participant's four
// are asked for again from the next row. Returns false if input ends
// first, cannot be read (a placement the failure cut short included), or
// is no longer read because output has been lost; then paabegynt holds
// the placements the participant had got where the input came to its end
// in a stream, 0 to 3, and 0 where it was cut off or read as rows.
bool beregn_deltager(std::istream& inn, lesing& l, long& avviste,
                     std::ostream& ut, std::ostream& feil, unsigned& paabegynt);

#endif
