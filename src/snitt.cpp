// The average of four placements and its rating.
#include "snitt.h"

int snitt_av(int tall1, int tall2, int tall3, int tall4) {
  const long long sum = static_cast<long long>(tall1) + tall2 + tall3 + tall4;
  return static_cast<int>(sum / 4);
}

int vurderingstrinn(int snitt) {
  if (snitt <= 10) return 0;
  if (snitt <= 30) return 1;
  return 2;
}
