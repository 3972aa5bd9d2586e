// The XML layer over XmlLite, under Wine: the cases libxml2's is held to.
#include <gtest/gtest.h>

#include <filesystem>

#include "wine.h"
#include "xmltilfeller.h"

namespace {

// Adds the XML program to what the base fixture requires, so a missing build skips the cases.
class xml_windows : public windows,
                    public testing::WithParamInterface<xml::tilfelle> {
 protected:
  void SetUp() override {
    windows::SetUp();
    // GTEST_SKIP in the base returns only from the base's SetUp; IsSkipped() keeps a second reason
    // from being added.
    if (!IsSkipped() && !std::filesystem::exists(XMLHENDELSER_EXE))
      GTEST_SKIP() << XMLHENDELSER_EXE << " is missing (make windows)";
  }
};

TEST_P(xml_windows, som_ventet) {
  xml::sjekk(under_wine(XMLHENDELSER_EXE), GetParam());
}

INSTANTIATE_TEST_SUITE_P(tabell, xml_windows,
                         testing::ValuesIn(xml::tilfeller()),
                         [](const testing::TestParamInfo<xml::tilfelle>& i) {
                           // Names must be unique, of letters, digits and underscores only.
                           return i.param.navn;
                         });

}  // namespace
