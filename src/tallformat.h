// Whether an Office Open XML number format shows a date or a time: the
// built-in formats by their number, the workbook's own by their code.
#ifndef SNITTPLASSERING_TALLFORMAT_H
#define SNITTPLASSERING_TALLFORMAT_H

#include <string_view>

#include "celletekst.h"

// The built-in format numFmtId: 14-17 dates, 18-21 and 45-47 times (46
// elapsed), 22 both; any other a number.
tallvisning innebygd_visning(unsigned id);

// A format code: a date where d, y or m stand outside quotes, brackets
// and escapes, a time where h or s do (m beside them is minutes), both
// where both do; [h], [m] or [s] make an elapsed time.
tallvisning kode_visning(std::string_view kode);

#endif
