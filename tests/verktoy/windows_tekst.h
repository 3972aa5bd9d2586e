// UTF-8 test text as Windows has it: in Windows-1252, one byte a
// character, and with CR LF line ends.
#ifndef SNITTPLASSERING_TESTS_WINDOWS_TEKST_H
#define SNITTPLASSERING_TESTS_WINDOWS_TEKST_H

#include <string>

// Each character as its Windows-1252 byte, '?' where that set lacks it.
// Latin-1's letters are the same bytes, so a text of them is Latin-1 too.
std::string windows_1252(const std::string& utf8);

// Each LF as CR LF.
std::string crlf(const std::string& tekst);

// Both: text as a Windows program writes it to a file or a pipe.
std::string windows_tekst(const std::string& utf8);

#endif
