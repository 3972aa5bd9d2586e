#include "valg.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct kommandolinje {
  std::vector<const char*> argumenter;  // after the program's name
  bool windows;
  bool sorter, hjelp, versjon;
  std::string ukjent;  // empty: none
  std::vector<std::string> filer;
};

void PrintTo(const kommandolinje& k, std::ostream* os) {
  for (const char* a : k.argumenter) *os << a << ' ';
}

class en_kommandolinje : public testing::TestWithParam<kommandolinje> {};

TEST_P(en_kommandolinje, gir_valgene) {
  const kommandolinje& k = GetParam();
  std::vector<const char*> argv = {"snittliste"};
  argv.insert(argv.end(), k.argumenter.begin(), k.argumenter.end());
  const valg v =
      les_valg(static_cast<int>(argv.size()), argv.data(), k.windows);
  EXPECT_EQ(v.sorter, k.sorter);
  EXPECT_EQ(v.hjelp, k.hjelp);
  EXPECT_EQ(v.versjon, k.versjon);
  EXPECT_EQ(v.ukjent == nullptr ? "" : v.ukjent, k.ukjent);
  EXPECT_EQ(std::vector<std::string>(v.filer.begin(), v.filer.end()), k.filer);
}

constexpr bool linux = false;
constexpr bool windows = true;

INSTANTIATE_TEST_SUITE_P(
    tabell, en_kommandolinje,
    testing::Values(
        kommandolinje{{}, linux, false, false, false, "", {"-"}},
        kommandolinje{{"a.csv", "-", "b.csv"},
                      linux,
                      false,
                      false,
                      false,
                      "",
                      {"a.csv", "-", "b.csv"}},
        kommandolinje{
            {"--sorter", "a.csv"}, linux, true, false, false, "", {"a.csv"}},
        kommandolinje{
            {"a.csv", "--sorter"}, linux, true, false, false, "", {"a.csv"}},
        kommandolinje{
            {"-h", "--help", "--version"}, linux, false, true, true, "", {"-"}},
        // No abbreviations, bundling or =value; the first unknown is named.
        kommandolinje{{"--sort", "--sorter=ja", "-hs"},
                      linux,
                      false,
                      false,
                      false,
                      "--sort",
                      {"-"}},
        kommandolinje{
            {"-x", "a.csv"}, linux, false, false, false, "-x", {"a.csv"}},
        kommandolinje{{"--", "--sorter", "-h", "-"},
                      linux,
                      false,
                      false,
                      false,
                      "",
                      {"--sorter", "-h", "-"}},
        kommandolinje{{"--", "--"}, linux, false, false, false, "", {"--"}},
        kommandolinje{
            {"/?", "/x"}, linux, false, false, false, "", {"/?", "/x"}},
        kommandolinje{
            {"/?", "/x", "/h"}, windows, false, true, false, "", {"/x", "/h"}},
        kommandolinje{{"--", "/?"}, windows, false, false, false, "", {"/?"}}));

}  // namespace
