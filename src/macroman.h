// Mac Roman, as Excel for Mac saves CSV: Apple's table since Mac OS 8.5.
#ifndef SNITTPLASSERING_MACROMAN_H
#define SNITTPLASSERING_MACROMAN_H

// The Unicode character of a Mac Roman byte; every byte has one.
char32_t unicode_for_mac(unsigned char b);

#endif
