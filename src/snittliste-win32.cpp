// snittliste's entry point on Windows: the command line as Windows keeps
// it, in UTF-16, so that a file named outside the ANSI code page still
// opens; UTF-8 from here on.
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "snittliste.h"
#include "system.h"

int wmain(int argc, wchar_t** argv) {
  std::vector<std::string> argumenter;
  std::transform(argv, argv + argc, std::back_inserter(argumenter), utf8_fra);
  std::vector<const char*> pekere;
  std::transform(argumenter.begin(), argumenter.end(),
                 std::back_inserter(pekere),
                 [](const std::string& a) { return a.c_str(); });
  pekere.push_back(nullptr);
  return kjor_snittliste(argc, pekere.data());
}
