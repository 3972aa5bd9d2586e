// Windows' own words for a failed console call, as the program gets them:
// the text of the code without the line end FormatMessageW puts after it.
// Prints the words in UTF-8 between brackets; exits 1 if they end in a
// line end or are missing. Given a Windows code (decimal), the words for
// that one; the program's own bytes where Windows has no text for it.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "system.h"

int main(int argc, char** argv) {
  const int kode = argc > 1
                       ? static_cast<int>(std::strtoul(argv[1], nullptr, 10))
                       : ERROR_INVALID_HANDLE;
  const systemtekst ord = aarsak({kode, true});
  if (ord.utf16.empty()) {
    std::printf("[%s]\n", ord.bytes.c_str());
    return ord.bytes.empty() ? 1 : 0;
  }
  const std::wstring w(ord.utf16.begin(), ord.utf16.end());
  std::string utf8(4 * w.size() + 1, '\0');
  utf8.resize(static_cast<std::size_t>(WideCharToMultiByte(
      CP_UTF8, 0, w.data(), static_cast<int>(w.size()), &utf8[0],
      static_cast<int>(utf8.size()), nullptr, nullptr)));
  std::printf("[%s]\n", utf8.c_str());
  const bool hel = !w.empty() && w.back() != L'\r' && w.back() != L'\n';
  return hel ? 0 : 1;
}
