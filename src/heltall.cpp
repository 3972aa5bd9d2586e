#include "heltall.h"

utfall les_heltall(std::string_view felt, int& tall) {
  std::size_t i = 0;
  const bool negativ = !felt.empty() && felt[0] == '-';
  if (!felt.empty() && (felt[0] == '+' || felt[0] == '-')) ++i;
  if (i == felt.size()) return utfall::ikke_tall;
  // Saturates just past int's range, so that no length of digits wraps.
  constexpr long long grense = 2147483648LL;
  long long verdi = 0;
  for (; i < felt.size(); ++i) {
    const char c = felt[i];
    if (c < '0' || c > '9') return utfall::ikke_tall;
    verdi = verdi * 10 + (c - '0');
    if (verdi > grense) verdi = grense + 1;
  }
  if (verdi > (negativ ? grense : grense - 1)) return utfall::utenfor;
  tall = static_cast<int>(negativ ? -verdi : verdi);
  return utfall::tall;
}

bool er_heltall(std::string_view felt) {
  int tall = 0;
  return les_heltall(felt, tall) != utfall::ikke_tall;
}
