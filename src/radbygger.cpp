/*
 * Gathers a row's cells in one buffer, each held as an offset and length, so the buffer may move
 * as it grows. legg_til tests every limit before it changes anything, so a refused cell leaves the
 * row as it was; lag writes the row and resets the state.
 */
#include "radbygger.h"

#include <algorithm>

#include "csvfelt.h"

radbygger::utfall radbygger::legg_til(std::uint32_t kolonne,
                                      std::string_view tekst) {
  if (tekst.empty()) return utfall::ok;
  if (kolonne >= maks_kolonner) return utfall::for_mange_kolonner;
  if (tekst.size() > maks_celletekst) return utfall::for_lang_celle;
  if (tekst_.size() + tekst.size() > maks_radtekst) {
    return utfall::for_lang_rad;
  }
  if (!celler_.empty() && kolonne <= celler_.back().kolonne) ordnet_ = false;
  celler_.push_back(
      {kolonne, static_cast<std::uint32_t>(tekst.size()), tekst_.size()});
  const std::size_t fra = tekst_.size();
  for (std::size_t k = 0; k < tekst.size(); ++k) {
    const char t = tekst[k];
    if (t == '\r' || t == '\n') {
      // CR LF is one line break, one blank.
      if (t == '\r' && k + 1 < tekst.size() && tekst[k + 1] == '\n') ++k;
      tekst_ += ' ';
    } else {
      tekst_ += t;
    }
  }
  // A CR LF shrinks to one byte: "a\r\nb" came as 4 and is held as 3.
  celler_.back().lengde = static_cast<std::uint32_t>(tekst_.size() - fra);
  return utfall::ok;
}

void radbygger::lag(std::string& ut) {
  ut.clear();
  if (!ordnet_) {
    // Stable, so the last cell given for a column stays last among its equals, the one kept below.
    std::stable_sort(
        celler_.begin(), celler_.end(),
        [](const celle& a, const celle& b) { return a.kolonne < b.kolonne; });
  }
  std::uint32_t neste = 0;  // the column the text has reached
  for (std::size_t i = 0; i < celler_.size(); ++i) {
    const celle& c = celler_[i];
    if (i + 1 < celler_.size() && celler_[i + 1].kolonne == c.kolonne) {
      continue;
    }
    // Cells in columns 0 and 3 give "a;;;d".
    ut.append(c.kolonne - neste, ';');
    neste = c.kolonne;
    legg_til_felt(ut, std::string_view(tekst_.data() + c.fra, c.lengde), ';');
  }
  celler_.clear();
  tekst_.clear();
  ordnet_ = true;
}
