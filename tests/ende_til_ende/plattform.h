// A way to run a program under test, on Linux or under Wine, and what its
// UTF-8 text looks like there.
#ifndef SNITTPLASSERING_TESTS_PLATTFORM_H
#define SNITTPLASSERING_TESTS_PLATTFORM_H

#include <string>
#include <vector>

struct plattform {
  std::vector<std::string> kommando;  // the program's arguments follow
  std::vector<std::string> miljo;
  std::string (*som_vist)(const std::string& utf8);     // output text
  std::string (*som_skrevet)(const std::string& utf8);  // input text
  bool windows;
};

// Text as Linux has it, in a UTF-8 locale: as it is.
inline std::string uendret(const std::string& utf8) { return utf8; }

#endif
