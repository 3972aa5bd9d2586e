/*
 * Joins a fault's part and text into one message, empty where there is no fault.
 */
#include "arbeidsbok.h"

std::string tekst_for(const bokfeil& f) {
  if (f.hva == bokfeil::art::ingen) return {};
  if (f.del.empty()) return f.tekst;
  return f.del + ": " + f.tekst;
}
