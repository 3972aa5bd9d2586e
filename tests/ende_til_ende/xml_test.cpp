// The XML layer over libxml2, held to the cases XmlLite's is held to
// under Wine.
#include <gtest/gtest.h>

#include "xmltilfeller.h"

namespace {

class xml_linux : public testing::TestWithParam<xml::tilfelle> {};

TEST_P(xml_linux, som_ventet) {
  xml::sjekk({{XMLHENDELSER}, {}, uendret, uendret, false}, GetParam());
}

INSTANTIATE_TEST_SUITE_P(tabell, xml_linux,
                         testing::ValuesIn(xml::tilfeller()),
                         [](const testing::TestParamInfo<xml::tilfelle>& i) {
                           return i.param.navn;
                         });

}  // namespace
