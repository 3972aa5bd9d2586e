// The program's name, held once.
#include "programnavn.h"

namespace {

const char* navnet = "snittplassering";

}  // namespace

const char* programnavn() { return navnet; }

void navngi_program(const char* navn) { navnet = navn; }
