// xml.h over libxml2's SAX2 push parser: the source read 64 KiB at a time
// and pushed in, its events handed on as the parser gives them. No DTD is
// read, no entity but the five predefined, nothing from the network, and
// libxml2 never writes to stderr: its faults are recorded here.
#include "xml.h"
#include "xmlvakt.h"

#include <libxml/parser.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlversion.h>

#include <cstdarg>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr std::size_t lesestorrelse = std::size_t{64} * 1024;
// The encoding is told by a document's first four bytes: the parser is
// made once it has them.
constexpr std::size_t kjenn_koding = 4;

// libxml2's handlers are variadic, as C's printf.
void taus(void*, const char*, ...) {}  // NOLINT(cert-dcl50-cpp)
// libxml2 2.12 made the error it hands on const.
#if LIBXML_VERSION >= 21200
using feilpeker = const xmlError*;
#else
using feilpeker = xmlError*;
#endif

void taus_strukturert(void*, feilpeker) {}

// Once for the process: libxml2's own set-up is not safe to race.
void start_libxml2() {
  static const bool klar = [] {
    xmlInitParser();
    return true;
  }();
  (void)klar;
  // Whatever the parser reports outside a context's handler (the generic
  // channel is per thread) goes nowhere rather than to stderr.
  xmlSetGenericErrorFunc(nullptr, taus);
  xmlSetStructuredErrorFunc(nullptr, taus_strukturert);
}

std::string_view tekst(const xmlChar* s) {
  return s ? std::string_view(reinterpret_cast<const char*>(s))
           : std::string_view();
}

// The reading's state, which libxml2's callbacks are given.
struct lesing {
  xmlkilde kilde;
  xmlmottaker& mottaker;
  xmlParserCtxtPtr ctxt = nullptr;
  std::vector<char> buf = std::vector<char>(lesestorrelse);
  std::size_t i_buf = 0;  // bytes read before the parser is made
  xmlfeil feil = xmlfeil::ingen;
  long linje = 0;
  bool ferdig = false;
  xmlvakt vakt;
  bool rot = false;  // the root's start is read
  std::size_t dybde = 0;
  std::size_t navnerom = 0;          // declarations in force
  std::vector<std::size_t> erklaert;  // by each open element
  std::size_t tekstlengde = 0;  // of the run since the last tag
  std::vector<xmlattributt> attributter;
  std::vector<std::string> verdier;  // values whose references are read

  lesing(xmlkilde k, xmlmottaker& m) : kilde(std::move(k)), mottaker(m) {}

  long naa_linje() const {
    return ctxt && ctxt->input ? ctxt->input->line : 0;
  }

  // The first fault stands; the parser is stopped at it.
  void feilet(xmlfeil f, long l) {
    if (feil != xmlfeil::ingen) return;
    if (f == xmlfeil::ugyldig && vakt.feil() != xmlfeil::ingen) {
      // The document read to the guard's bound ends there, cut off.
      f = vakt.feil();
      l = vakt.linje();
    }
    feil = f;
    linje = l;
    if (ctxt) xmlStopParser(ctxt);
  }
  void feilet(xmlfeil f) { feilet(f, naa_linje()); }

  bool lager();
  void skyv(const char* data, std::size_t n, bool slutt);
};

lesing& leser(void* ctx) { return *static_cast<lesing*>(ctx); }

void start_element(void* ctx, const xmlChar* lokalt, const xmlChar*,
                   const xmlChar* uri, int erklaeringer, const xmlChar**,
                   int antall, int, const xmlChar** att) {
  auto& l = leser(ctx);
  if (l.feil != xmlfeil::ingen) return;
  l.rot = true;
  l.tekstlengde = 0;
  if (++l.dybde > xmlleser::maks_dybde) {
    l.feilet(xmlfeil::for_dyp);
    return;
  }
  l.erklaert.push_back(static_cast<std::size_t>(erklaeringer));
  l.navnerom += l.erklaert.back();
  if (static_cast<std::size_t>(antall) > xmlleser::maks_attributter ||
      l.navnerom > xmlleser::maks_navnerom) {
    l.feilet(xmlfeil::for_mange_attributter);
    return;
  }
  // Each attribute five pointers: local name, prefix, URI, value and its
  // end. Without entity substitution libxml2 leaves a value's '&' as
  // "&#38;" for its tree builder to read again; every '&' there is one.
  l.attributter.resize(static_cast<std::size_t>(antall));
  if (l.verdier.size() < l.attributter.size())
    l.verdier.resize(l.attributter.size());
  for (std::size_t i = 0; i < l.attributter.size(); ++i) {
    const xmlChar* const* a = att + 5 * i;
    const char* v = reinterpret_cast<const char*>(a[3]);
    std::string_view verdi(v, static_cast<std::size_t>(a[4] - a[3]));
    if (verdi.find('&') != std::string_view::npos) {
      std::string& ny = l.verdier[i];
      ny.clear();
      for (std::size_t j = 0; j < verdi.size(); ++j) {
        ny += verdi[j];
        if (verdi[j] == '&' && verdi.compare(j, 5, "&#38;") == 0) j += 4;
      }
      verdi = ny;
    }
    if (verdi.size() > xmlleser::maks_tekst) {
      l.feilet(xmlfeil::for_lang_tekst);
      return;
    }
    l.attributter[i] = {{tekst(a[2]), tekst(a[0])}, verdi};
  }
  if (!l.mottaker.start({tekst(uri), tekst(lokalt)}, l.attributter.data(),
                        l.attributter.size()))
    l.feilet(xmlfeil::stoppet);
}

void slutt_element(void* ctx, const xmlChar* lokalt, const xmlChar*,
                   const xmlChar* uri) {
  auto& l = leser(ctx);
  if (l.feil != xmlfeil::ingen) return;
  l.tekstlengde = 0;
  --l.dybde;
  l.navnerom -= l.erklaert.back();
  l.erklaert.pop_back();
  if (!l.mottaker.slutt({tekst(uri), tekst(lokalt)}))
    l.feilet(xmlfeil::stoppet);
}

void tegn(void* ctx, const xmlChar* s, int n) {
  auto& l = leser(ctx);
  if (l.feil != xmlfeil::ingen || n <= 0) return;
  l.tekstlengde += static_cast<std::size_t>(n);
  if (l.tekstlengde > xmlleser::maks_tekst) {
    l.feilet(xmlfeil::for_lang_tekst);
    return;
  }
  if (!l.mottaker.tekst(
          {reinterpret_cast<const char*>(s), static_cast<std::size_t>(n)}))
    l.feilet(xmlfeil::stoppet);
}

// A DOCTYPE is refused where it starts, before its subset is read.
void doctype(void* ctx, const xmlChar*, const xmlChar*, const xmlChar*) {
  leser(ctx).feilet(xmlfeil::dtd);
}

void entitet(void* ctx, const xmlChar*, int, const xmlChar*, const xmlChar*,
             xmlChar*) {
  leser(ctx).feilet(xmlfeil::dtd);
}

// A fault (not a warning) ends the reading: namespace faults too, which
// libxml2 would read on past.
void strukturert_feil(void* ctx, feilpeker e) {
  if (!ctx || !e || e->level < XML_ERR_ERROR) return;
  leser(ctx).feilet(xmlfeil::ugyldig, e->line);
}

xmlSAXHandler handler() {
  xmlSAXHandler h;
  std::memset(&h, 0, sizeof h);
  h.initialized = XML_SAX2_MAGIC;
  h.startElementNs = start_element;
  h.endElementNs = slutt_element;
  h.characters = tegn;
  // The same as characters, so that whitespace between elements is text.
  h.ignorableWhitespace = tegn;
  h.cdataBlock = tegn;
  h.internalSubset = doctype;
  h.externalSubset = doctype;
  h.entityDecl = entitet;
  h.warning = taus;
  h.error = taus;
  h.fatalError = taus;
  h.serror = strukturert_feil;
  return h;
}

bool lesing::lager() {
  xmlSAXHandler h = handler();
  ctxt = xmlCreatePushParserCtxt(&h, this, buf.data(),
                                 static_cast<int>(i_buf), nullptr);
  if (!ctxt) {
    feilet(xmlfeil::ugyldig, 0);
    return false;
  }
  // No network, and neither DTD loading nor entity substitution, whose
  // options stay off.
  xmlCtxtUseOptions(ctxt, XML_PARSE_NONET | XML_PARSE_NOERROR |
                              XML_PARSE_NOWARNING);
  return true;
}

// A document read to its end has had its root: libxml2 stops on some
// faults of encoding without a word, as if the document were done.
void lesing::skyv(const char* data, std::size_t n, bool slutt) {
  int r = xmlParseChunk(ctxt, data, static_cast<int>(n), slutt ? 1 : 0);
  if (feil == xmlfeil::ingen &&
      (r != 0 || !ctxt->wellFormed || !ctxt->nsWellFormed || (slutt && !rot)))
    feilet(xmlfeil::ugyldig);
}

}  // namespace

struct xmlleser::indre : lesing {
  using lesing::lesing;
};

xmlleser::xmlleser(xmlkilde kilde, xmlmottaker& mottaker)
    : indre_(std::make_unique<indre>(std::move(kilde), mottaker)) {}

xmlleser::~xmlleser() {
  if (indre_->ctxt) xmlFreeParserCtxt(indre_->ctxt);
}

bool xmlleser::videre() {
  indre& l = *indre_;
  if (l.ferdig) return false;
  start_libxml2();
  long n;
  if (!l.ctxt) {
    do {
      n = l.kilde(l.buf.data() + l.i_buf, l.buf.size() - l.i_buf);
      if (n > 0) l.i_buf += static_cast<std::size_t>(n);
    } while (n > 0 && l.i_buf < kjenn_koding);
    if (n < 0) {
      l.feilet(xmlfeil::kilden_feilet, 0);
    } else {
      // The parser is made with the first bytes, and reads them here.
      l.i_buf = l.vakt.se(l.buf.data(), l.i_buf);
      if (l.lager())
        l.skyv(nullptr, 0, n == 0 || l.vakt.feil() != xmlfeil::ingen);
    }
  } else {
    n = l.kilde(l.buf.data(), l.buf.size());
    if (n < 0) {
      l.feilet(xmlfeil::kilden_feilet);
    } else {
      std::size_t godt = l.vakt.se(l.buf.data(), static_cast<std::size_t>(n));
      l.skyv(l.buf.data(), godt, n == 0 || l.vakt.feil() != xmlfeil::ingen);
    }
  }
  // The bytes before the guard's bound are read to their end, their
  // events handed on, as XmlLite does before it asks for more.
  if (l.vakt.feil() != xmlfeil::ingen) l.feilet(l.vakt.feil(), l.vakt.linje());
  if (n == 0 || l.feil != xmlfeil::ingen) l.ferdig = true;
  return !l.ferdig;
}

xmlfeil xmlleser::feil() const { return indre_->feil; }

long xmlleser::linje() const { return indre_->linje; }
