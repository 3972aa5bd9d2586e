// Arbitrary bytes as an XML document, read through xml.h whole and again
// split into two reads where the input's first two bytes say. Either
// reading keeps the bounds and the order of a document: every end closes
// the latest start, text and values are UTF-8 within their bounds, nothing
// comes after a fault. A document is read to its end split or whole, and
// then with the same events.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "xml.h"

namespace {

void krev(bool sant) {
  if (!sant) std::abort();
}

bool utf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char b = static_cast<unsigned char>(s[i]);
    const std::size_t n = b < 0x80 ? 1 : b >= 0xC2 && b < 0xE0 ? 2
                        : b >= 0xE0 && b < 0xF0             ? 3
                        : b >= 0xF0 && b < 0xF5             ? 4
                                                            : 0;
    if (n == 0 || i + n > s.size()) return false;
    for (std::size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    i += n;
  }
  return true;
}

class mottaker : public xmlmottaker {
 public:
  bool start(const xmlnavn& navn, const xmlattributt* a,
             std::size_t antall) override {
    krev(!ferdig);
    tekst_ = 0;
    krev(antall <= xmlleser::maks_attributter);
    krev(apne.size() < xmlleser::maks_dybde);
    krev(utf8(navn.uri) && utf8(navn.lokalt) && !navn.lokalt.empty());
    std::string n = std::string(navn.uri) + '}' + std::string(navn.lokalt);
    hendelser += "<" + n;
    for (std::size_t i = 0; i < antall; ++i) {
      krev(a[i].verdi.size() <= xmlleser::maks_tekst);
      krev(utf8(a[i].navn.uri) && utf8(a[i].navn.lokalt) &&
           utf8(a[i].verdi));
      krev(a[i].navn.lokalt != "xmlns" &&
           a[i].navn.uri != "http://www.w3.org/2000/xmlns/");
      hendelser += ' ';
      hendelser += a[i].navn.uri;
      hendelser += '}';
      hendelser += a[i].navn.lokalt;
      hendelser += '=';
      hendelser += a[i].verdi;
    }
    hendelser += '>';
    apne.push_back(n);
    return true;
  }
  bool slutt(const xmlnavn& navn) override {
    krev(!ferdig && !apne.empty());
    tekst_ = 0;
    krev(apne.back() ==
         std::string(navn.uri) + '}' + std::string(navn.lokalt));
    hendelser += "</>";
    apne.pop_back();
    return true;
  }
  bool tekst(std::string_view t) override {
    krev(!ferdig && !apne.empty() && !t.empty());
    tekst_ += t.size();
    krev(tekst_ <= xmlleser::maks_tekst);
    hendelser += t;
    return true;
  }

  std::string hendelser;
  std::vector<std::string> apne;
  bool ferdig = false;

 private:
  std::size_t tekst_ = 0;
};

struct lesing {
  xmlfeil feil;
  std::string hendelser;
};

// The document in reads of at most n bytes each after the first, of
// forste.
lesing les(std::string_view dok, std::size_t forste) {
  std::size_t pos = 0;
  bool etter_slutt = false;
  xmlkilde kilde = [&](char* buf, std::size_t n) -> long {
    krev(!etter_slutt && n > 0);
    if (pos == 0 && forste > 0) n = std::min(n, forste);
    n = std::min(n, dok.size() - pos);
    std::memcpy(buf, dok.data() + pos, n);
    pos += n;
    etter_slutt = n == 0;
    return static_cast<long>(n);
  };
  mottaker m;
  xmlleser leser(kilde, m);
  int kall = 0;
  while (leser.videre()) {
    krev(++kall <= 2 * static_cast<int>(dok.size()) + 4);
    krev(leser.feil() == xmlfeil::ingen);
  }
  m.ferdig = true;
  krev(!leser.videre());
  if (leser.feil() == xmlfeil::ingen) krev(m.apne.empty());
  return {leser.feil(), m.hendelser};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  if (size < 2) return 0;
  const std::size_t delt = data[0] | static_cast<std::size_t>(data[1]) << 8;
  std::string_view dok(reinterpret_cast<const char*>(data) + 2, size - 2);
  const lesing hel = les(dok, 0);
  const lesing todelt = les(dok, delt);
  krev((hel.feil == xmlfeil::ingen) == (todelt.feil == xmlfeil::ingen));
  if (hel.feil == xmlfeil::ingen) krev(hel.hendelser == todelt.hendelser);
  return 0;
}
