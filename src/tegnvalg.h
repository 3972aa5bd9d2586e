// Which encoding each device speaks: the locale's for a terminal and for
// output, UTF-16 for a Windows console, and for a file or a pipe what its
// bytes tell.
#ifndef SNITTPLASSERING_TEGNVALG_H
#define SNITTPLASSERING_TEGNVALG_H

#include <optional>

#include "dekoder.h"
#include "system.h"

// The encoding of the LC_CTYPE locale in force, as the program reads it:
// an ASCII-only locale counts as UTF-8; on Windows, Windows-1252.
koding lokalets_koding();

// Whether a file's or a pipe's bytes beyond ASCII are each read as UTF-8
// where they make a valid sequence, else as a single-byte set, so that
// files joined or appended to from both read right.
bool utf8_eller_en_byte();

// The encoding of the command line's arguments as main is given them.
koding argumentenes_koding();

// How input from device e is decoded: standard input's, or a file's.
// navngitt: the encoding the user named, which a file or a pipe is read
// in, its byte-order mark still naming its own; a terminal keeps its
// locale's and a console its UTF-16.
dekoder inndekoder(enhet e, std::optional<koding> navngitt = std::nullopt);

#endif
