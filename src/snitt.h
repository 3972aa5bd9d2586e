// The rule both programs share: the average of four placements, and the
// rating it earns.
#ifndef SNITTPLASSERING_SNITT_H
#define SNITTPLASSERING_SNITT_H

#include <string_view>

// The average of the four, truncated toward zero; exact for every int.
int snitt_av(int tall1, int tall2, int tall3, int tall4);

// The three ratings as bare words, the best first.
constexpr std::string_view vurderinger[] = {"Flott innsats", "På det jevne",
                                            "Her må det forbedres"};

// Which of them an average earns: its index in vurderinger.
int vurderingstrinn(int snitt);

inline std::string_view vurdering(int snitt) {
  return vurderinger[vurderingstrinn(snitt)];
}

#endif
