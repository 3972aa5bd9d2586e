// Reads an XML file through xml.h and writes its events, a line each, and
// the fault at the end: what the tests hold both XML readers to.
//
//   xmlhendelser [-1] [-k N] [-s N] FILE
//     -1    the file read one byte at a time
//     -k N  the source fails once N bytes are read
//     -s N  the receiver stops at the N-th element's start
//
// A name is {uri}local; a text is written once a tag or the end closes
// it, in quotes with C's escapes, as its length where it passes 256 bytes.
// A text cut off by a fault is left out: its length depends on the reads.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "xml.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

constexpr std::size_t kort = 256;

const char* navn_paa(xmlfeil f) {
  switch (f) {
    case xmlfeil::ingen: return "ingen";
    case xmlfeil::ugyldig: return "ugyldig";
    case xmlfeil::dtd: return "dtd";
    case xmlfeil::for_dyp: return "for_dyp";
    case xmlfeil::for_mange_attributter: return "for_mange_attributter";
    case xmlfeil::for_lang_tekst: return "for_lang_tekst";
    case xmlfeil::kilden_feilet: return "kilden_feilet";
    case xmlfeil::stoppet: return "stoppet";
  }
  return "?";
}

void sitert(std::string& ut, std::string_view s) {
  if (s.size() > kort) {
    ut += "<" + std::to_string(s.size()) + " bytes>";
    return;
  }
  ut += '"';
  for (unsigned char c : s) {
    switch (c) {
      case '"': ut += "\\\""; break;
      case '\\': ut += "\\\\"; break;
      case '\n': ut += "\\n"; break;
      case '\r': ut += "\\r"; break;
      case '\t': ut += "\\t"; break;
      default:
        if (c < 0x20 || c == 0x7f) {
          char hex[8];
          std::snprintf(hex, sizeof hex, "\\x%02x", c);
          ut += hex;
        } else {
          ut += static_cast<char>(c);
        }
    }
  }
  ut += '"';
}

void navn(std::string& ut, const xmlnavn& n) {
  if (!n.uri.empty()) {
    ut += '{';
    ut += n.uri;
    ut += '}';
  }
  ut += n.lokalt;
}

class skriver : public xmlmottaker {
 public:
  explicit skriver(long stopp) : stopp_(stopp) {}

  bool start(const xmlnavn& n, const xmlattributt* a,
             std::size_t antall) override {
    tom_tekst();
    ut += "start ";
    navn(ut, n);
    for (std::size_t i = 0; i < antall; ++i) {
      ut += ' ';
      navn(ut, a[i].navn);
      ut += '=';
      sitert(ut, a[i].verdi);
    }
    ut += '\n';
    return ++starter_ != stopp_;
  }
  bool slutt(const xmlnavn& n) override {
    tom_tekst();
    ut += "slutt ";
    navn(ut, n);
    ut += '\n';
    return true;
  }
  bool tekst(std::string_view t) override {
    tekst_ += t;
    return true;
  }
  void tom_tekst() {
    if (tekst_.empty()) return;
    ut += "tekst ";
    sitert(ut, tekst_);
    ut += '\n';
    tekst_.clear();
  }

  std::string ut;

 private:
  std::string tekst_;
  long stopp_;
  long starter_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  bool en_byte = false;
  long feil_etter = -1;
  long stopp = 0;
  int i = 1;
  for (; i + 1 < argc && argv[i][0] == '-'; ++i) {
    if (std::strcmp(argv[i], "-1") == 0) {
      en_byte = true;
    } else if (std::strcmp(argv[i], "-k") == 0 && i + 2 < argc) {
      feil_etter = std::atol(argv[++i]);
    } else if (std::strcmp(argv[i], "-s") == 0 && i + 2 < argc) {
      stopp = std::atol(argv[++i]);
    } else {
      break;
    }
  }
  if (i + 1 != argc) {
    std::fprintf(stderr, "bruk: xmlhendelser [-1] [-k N] [-s N] FIL\n");
    return 2;
  }
  std::FILE* fil = std::fopen(argv[i], "rb");
  if (!fil) {
    std::perror(argv[i]);
    return 2;
  }
  long lest = 0;
  xmlkilde kilde = [&](char* buf, std::size_t n) -> long {
    if (en_byte && n > 1) n = 1;
    if (feil_etter >= 0) {
      if (lest >= feil_etter) return -1;
      n = std::min<std::size_t>(n, static_cast<std::size_t>(feil_etter - lest));
    }
    std::size_t fikk = std::fread(buf, 1, n, fil);
    if (fikk == 0 && std::ferror(fil)) return -1;
    lest += static_cast<long>(fikk);
    return static_cast<long>(fikk);
  };
  skriver s(stopp);
  xmlleser leser(kilde, s);
  while (leser.videre()) {
  }
  std::fclose(fil);
  if (leser.feil() == xmlfeil::ingen) s.tom_tekst();
  s.ut += "feil ";
  s.ut += navn_paa(leser.feil());
  if (leser.feil() != xmlfeil::ingen)
    s.ut += " linje " + std::to_string(leser.linje());
  s.ut += '\n';
#ifdef _WIN32
  _setmode(_fileno(stdout), _O_BINARY);
#endif
  std::fwrite(s.ut.data(), 1, s.ut.size(), stdout);
  return std::fflush(stdout) == 0 ? 0 : 1;
}
