// One participant: four placements in, their average and its rating out.
#ifndef SNITTPLASSERING_DELTAGER_H
#define SNITTPLASSERING_DELTAGER_H

#include <iosfwd>
#include <string_view>

struct lesing;  // plassering.h

// The average of the four, truncated toward zero; exact for every int.
int snitt_av(int tall1, int tall2, int tall3, int tall4);

// The rating text written after the average.
std::string_view vurdering(int snitt);

// Asks for four placements on ut, reads them from inn as l says, and
// writes the average and its rating. A token that is not a placement, or
// an empty value, is reported on feil and asked for again. Returns false
// if input ends first, cannot be read, or is no longer read because output
// has been lost.
bool beregn_deltager(std::istream& inn, lesing& l, std::ostream& ut,
                     std::ostream& feil);

#endif
