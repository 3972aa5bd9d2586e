// What a list's line read among UTF-8 says of its own encoding: a
// character the reading could not give, and letters that look like another
// single-byte set's than Windows-1252's.
#ifndef SNITTPLASSERING_TEGNGJETTING_H
#define SNITTPLASSERING_TEGNGJETTING_H

#include <optional>
#include <string_view>

#include "dekoder.h"

// Whether the text holds a U+FFFD, or one of the C1 controls that
// Windows-1252's five unassigned bytes are read as (see gjenkjenning): a
// character the table and the messages show as '?'.
bool har_ukjent_tegn(std::string_view tekst);

// The set the text's letters look like, where Windows-1252 read them:
// koding::mac or koding::cp850, or none. Each character Windows-1252 holds
// beyond ASCII is taken as its byte there (an unassigned one as its C1
// control). A byte is a letter of a set where the set reads it as a
// letter of Latin-1 (U+00C0 to U+00FF, but × and ÷); its Norwegian
// letters are Æ, Ø, Å, æ, ø and å. The bytes 0x91 to 0x94 count for no
// set: Windows-1252's quotation marks, which Norwegian text holds, where
// code page 850 has æ and Æ. Text that holds a letter of Windows-1252
// looks like no other set. Else each of Mac Roman and code page 850 for
// which two bytes or more are letters is a candidate; of two, the one with
// more Norwegian letters, then more letters, and neither where they tie.
std::optional<koding> tegnsett_etter_bokstavene(std::string_view tekst);

#endif
