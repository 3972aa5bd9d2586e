// Windows-1252, the code page the dialogue's files and pipes have always
// held on Windows: its bytes as Unicode characters and back.
#ifndef SNITTPLASSERING_CP1252_H
#define SNITTPLASSERING_CP1252_H

// The Unicode character of a Windows-1252 byte; U+FFFD for the five
// unassigned ones.
char32_t unicode_for(unsigned char b);

// The Windows-1252 byte of a Unicode character, 0 to 255, or -1 where the
// code page lacks it.
int cp1252_for(char32_t u);

#endif
