// Both Windows programs under Wine, their input fed through a pipe in
// every way the feeder has, and from a file.
#include <gtest/gtest.h>

#include "stykkevis.h"
#include "wine.h"

namespace {

using stykkevis::tilfelle;

class stykkevis_windows : public windows,
                          public testing::WithParamInterface<tilfelle> {};

TEST_P(stykkevis_windows, som_hel) {
  stykkevis::sjekk(
      under_wine(GetParam().liste ? SNITTLISTE_WINDOWS_EXE : SNITT_WINDOWS_EXE),
      GetParam());
}

INSTANTIATE_TEST_SUITE_P(tabell, stykkevis_windows,
                         testing::ValuesIn(stykkevis::tilfeller()),
                         [](const testing::TestParamInfo<tilfelle>& i) {
                           return i.param.navn;
                         });

}  // namespace
