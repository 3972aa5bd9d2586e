// The encodings snittliste knows by name: one table that both options
// read, and the help and the usage error list.
#ifndef SNITTPLASSERING_TEGNSETT_H
#define SNITTPLASSERING_TEGNSETT_H

#include <cstddef>
#include <optional>
#include <string>

#include "dekoder.h"

// The encoding named navn, whatever its case: any --tegnsett takes, or
// with for_tabellen only those --ut-tegnsett takes.
std::optional<koding> tegnsett_for(const char* navn, bool for_tabellen);

// The name a message gives k: a name of the table's, UTF-16 with its byte
// order.
const char* tegnsettnavn(koding k);

// The usage error's list, "utf-8, ..., windows-1252 (cp1252), ...": each
// name of its own, its other names in parentheses, a spelling without the
// hyphen left out.
std::string kjente_tegnsett(bool for_tabellen);

// The help's list, "utf-8, windows-1252 eller utf-16le": for --tegnsett
// the names marked for it, for --ut-tegnsett each name of its own that it
// takes. The blank after the entry number brudd_etter (from 1) is a line
// break and innrykk instead.
std::string tegnsett_i_hjelpen(bool for_tabellen, std::size_t brudd_etter,
                               const char* innrykk);

#endif
