// The Windows programs under Wine: how a test runs one, and the skip where
// it cannot.
#ifndef SNITTPLASSERING_TESTS_WINE_H
#define SNITTPLASSERING_TESTS_WINE_H

#include <gtest/gtest.h>

#include <string>

#include "plattform.h"

// The program exe under Wine, in the Windows tests' own prefix, with
// Windows set to the code pages of the Linux locale lokale.
plattform under_wine(const std::string& exe,
                     const std::string& lokale = "C.UTF-8");

// Skips, saying why, where a program the Windows tests run, or Wine, is
// missing; CI fails on a skip (.ci/uten_hopp).
class windows : public testing::Test {
 protected:
  void SetUp() override;
};

#endif
