// Code page 850, DOS's for Western Europe, as old Norwegian programs
// saved their lists.
#ifndef SNITTPLASSERING_CP850_H
#define SNITTPLASSERING_CP850_H

// The Unicode character of a code page 850 byte; every byte has one.
char32_t unicode_for_cp850(unsigned char b);

#endif
