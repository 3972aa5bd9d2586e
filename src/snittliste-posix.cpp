// snittliste's entry point: the command line as the system gives it.
#include "snittliste.h"

int main(int argc, char** argv) { return kjor_snittliste(argc, argv); }
