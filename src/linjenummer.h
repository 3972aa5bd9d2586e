// A line's number in its input, counted from 1.
#ifndef SNITTPLASSERING_LINJENUMMER_H
#define SNITTPLASSERING_LINJENUMMER_H

// long long, not long, which is 32 bits on Windows: a list past 2^31
// lines is numbered right there too.
using linjenummer = long long;

#endif
