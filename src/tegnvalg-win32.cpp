// The encodings Windows' programs save and its command line gives.
#include "tegnvalg.h"

// Redirected text on Windows is Windows-1252 by default, as Notepad saved
// it for decades; a console speaks UTF-16 whatever this says.
koding lokalets_koding() { return koding::cp1252; }

// A file or a pipe on Windows, Windows-1252 by default, may as well be
// UTF-8, as Notepad saves it today.
bool utf8_eller_en_byte() { return true; }

// UTF-8, as the program makes it from the wide command line.
koding argumentenes_koding() { return koding::utf8; }
