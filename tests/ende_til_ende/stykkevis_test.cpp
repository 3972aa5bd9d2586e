// Both programs on Linux, their input fed in every way the feeder has.
#include "stykkevis.h"

#include <gtest/gtest.h>

#include "dialog.h"

namespace {

using stykkevis::tilfelle;

class stykkevis_linux : public testing::TestWithParam<tilfelle> {};

TEST_P(stykkevis_linux, som_hel) {
  const std::string program = GetParam().liste ? SNITTLISTE : dialog::program();
  stykkevis::sjekk(
      {{program}, dialog::miljo("C.UTF-8"), uendret, uendret, false},
      GetParam());
}

INSTANTIATE_TEST_SUITE_P(tabell, stykkevis_linux,
                         testing::ValuesIn(stykkevis::tilfeller()),
                         [](const testing::TestParamInfo<tilfelle>& i) {
                           return i.param.navn;
                         });

}  // namespace
