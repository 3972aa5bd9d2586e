// snittliste as a whole, behind the entry point each platform has.
#ifndef SNITTPLASSERING_SNITTLISTE_H
#define SNITTPLASSERING_SNITTLISTE_H

// Runs snittliste on its command line, UTF-8 on Windows, and returns its
// exit status.
int kjor_snittliste(int argc, const char* const* argv);

#endif
