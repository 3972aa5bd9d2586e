// The program's name, where every line that names the program takes it
// from: both programs are built from the same code.
#ifndef SNITTPLASSERING_PROGRAMNAVN_H
#define SNITTPLASSERING_PROGRAMNAVN_H

// "snittplassering" until navngi_program says otherwise.
const char* programnavn();

// Call first in main, before anything can fail.
void navngi_program(const char* navn);

#endif
