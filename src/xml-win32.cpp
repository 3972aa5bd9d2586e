// xml.h over Windows' own XmlLite (xmllite.dll, in every Windows since
// Vista): the source read through a stream of our own, 64 KiB at a time,
// DTDs prohibited, nesting bounded by the reader itself and no resolver,
// so that nothing outside the document is read. Its UTF-16 is handed on
// as UTF-8, in the events and with the faults of the posix twin.
#include "xml.h"
#include "xmlvakt.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#include <objidl.h>
// The reader's interface id, defined here: MinGW-w64 has no import
// library with it.
#include <initguid.h>
#include <xmllite.h>

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <string>
#include <vector>

namespace {

constexpr std::size_t lesestorrelse = std::size_t{64} * 1024;
constexpr std::size_t maks_etter_slutten = 2 * lesestorrelse;

// What the source gives, as XmlLite asks for it: read 64 KiB at a time,
// each read counted, and stopped by the guard's bounds or the source's
// failure, which the stream keeps for the reader to tell.
class kildestrom final : public IStream {
 public:
  explicit kildestrom(xmlkilde k) : kilde_(std::move(k)) {}

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** ut) override {
    if (id == __uuidof(IUnknown) || id == __uuidof(ISequentialStream) ||
        id == __uuidof(IStream)) {
      *ut = static_cast<IStream*>(this);
      AddRef();
      return S_OK;
    }
    *ut = nullptr;
    return E_NOINTERFACE;
  }
  // Owned by the reading, not by its count.
  ULONG STDMETHODCALLTYPE AddRef() override { return ++antall_ref_; }
  ULONG STDMETHODCALLTYPE Release() override { return --antall_ref_; }

  // The source's end, and the stream's fault, are told as an end a few
  // times, then as more data pending. Wine's XmlLite, inside a node it
  // cannot finish, asks again and again: told that more is pending, it
  // gives up the node, where a failed read sends it round for good inside
  // a text, and a pending one at once does inside a comment.
  HRESULT STDMETHODCALLTYPE Read(void* ut, ULONG n, ULONG* lest) override {
    ULONG gitt = 0;
    while (gitt < n) {
      if (fra_ == til_) {
        if (!slutt_ && feil_ == xmlfeil::ingen) {
          fyll();
          continue;
        }
        if (!sluttet_) {
          sluttet_ = true;
          std::string slutt = vakt_.slutt_for_wine();
          std::memcpy(buf_.data(), slutt.data(), slutt.size());
          fra_ = 0;
          til_ = slutt.size();
          if (til_ > 0) continue;
        }
        if (gitt == 0 && ++ved_slutten_ > maks_ved_slutten) {
          if (lest) *lest = 0;
          return E_PENDING;
        }
        break;
      }
      std::size_t k = std::min<std::size_t>(n - gitt, til_ - fra_);
      std::memcpy(static_cast<char*>(ut) + gitt, buf_.data() + fra_, k);
      fra_ += k;
      gitt += static_cast<ULONG>(k);
      siste_ = k;
    }
    hold_tilbake(static_cast<const unsigned char*>(ut), gitt);
    if (lest) *lest = gitt;
    return gitt > 0 ? S_OK : S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE Write(const void*, ULONG, ULONG*) override {
    return STG_E_ACCESSDENIED;
  }
  HRESULT STDMETHODCALLTYPE Seek(LARGE_INTEGER, DWORD,
                                 ULARGE_INTEGER*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE SetSize(ULARGE_INTEGER) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE CopyTo(IStream*, ULARGE_INTEGER, ULARGE_INTEGER*,
                                   ULARGE_INTEGER*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE Commit(DWORD) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Revert() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE LockRegion(ULARGE_INTEGER, ULARGE_INTEGER,
                                       DWORD) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE UnlockRegion(ULARGE_INTEGER, ULARGE_INTEGER,
                                         DWORD) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE Stat(STATSTG*, DWORD) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE Clone(IStream**) override { return E_NOTIMPL; }

  // Wine's XmlLite cuts a read that ends just after a character of
  // several UTF-8 bytes one byte short, and decodes the character it split
  // as another: a name's Ø became "?e", with no fault. So a read that
  // more input follows ends after an ASCII byte; the bytes after it,
  // still in the buffer, begin the next.
  void hold_tilbake(const unsigned char* ut, ULONG& gitt) {
    if (gitt == 0 || ut[gitt - 1] < 0x80 || (slutt_ && fra_ == til_)) return;
    std::size_t bak = 0;
    while (bak < siste_ && ut[gitt - 1 - bak] >= 0x80) ++bak;
    if (bak == siste_) return;  // no ASCII byte among the buffer's last
    fra_ -= bak;
    gitt -= static_cast<ULONG>(bak);
  }

  unsigned long lesninger() const { return lesninger_; }
  bool lest_noe() const { return lest_noe_; }
  // At the source's end or the stream's fault, all given.
  bool ved_slutten() const {
    return (slutt_ || feil_ != xmlfeil::ingen) && fra_ == til_;
  }
  // Before each node the reader is asked for.
  void ny_node() { ved_slutten_ = 0; }
  // The source's failure or the guard's bound, once XmlLite has been
  // given the bytes before it, and the guard's line.
  xmlfeil feil() const { return fra_ == til_ ? feil_ : xmlfeil::ingen; }
  long linje() const { return vakt_.linje(); }

 private:
  void fyll() {
    ++lesninger_;
    long n = kilde_(buf_.data(), buf_.size());
    fra_ = til_ = 0;
    if (n < 0) {
      feil_ = xmlfeil::kilden_feilet;
    } else if (n == 0) {
      slutt_ = true;
    } else {
      lest_noe_ = true;
      til_ = vakt_.se(buf_.data(), static_cast<std::size_t>(n));
      feil_ = vakt_.feil();
    }
  }

  xmlkilde kilde_;
  std::vector<char> buf_ = std::vector<char>(lesestorrelse);
  std::size_t fra_ = 0, til_ = 0;
  std::size_t siste_ = 0;  // the bytes the last copy took from buf_
  bool slutt_ = false;
  xmlfeil feil_ = xmlfeil::ingen;
  xmlvakt vakt_;
  unsigned long lesninger_ = 0;
  // Reads at the end during one node; a whole document's last node asks
  // a few times.
  static constexpr unsigned maks_ved_slutten = 64;
  unsigned ved_slutten_ = 0;
  bool sluttet_ = false;  // given the guard's end for Wine
  bool lest_noe_ = false;
  ULONG antall_ref_ = 1;
};

// UTF-16 to UTF-8; a surrogate without its pair (XmlLite passes none) as
// U+FFFD.
void utf8(std::string& ut, const wchar_t* s, UINT n) {
  for (UINT i = 0; i < n; ++i) {
    char32_t c = static_cast<char16_t>(s[i]);
    if (c < 0x80) {
      ut += static_cast<char>(c);
      continue;
    }
    if (c >= 0xd800 && c < 0xdc00 && i + 1 < n &&
        static_cast<char16_t>(s[i + 1]) >= 0xdc00 &&
        static_cast<char16_t>(s[i + 1]) < 0xe000) {
      c = 0x10000 + ((c - 0xd800) << 10) +
          (static_cast<char16_t>(s[++i]) - 0xdc00);
    } else if (c >= 0xd800 && c < 0xe000) {
      c = 0xfffd;
    }
    if (c < 0x800) {
      ut += static_cast<char>(0xc0 | (c >> 6));
    } else if (c < 0x10000) {
      ut += static_cast<char>(0xe0 | (c >> 12));
      ut += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
    } else {
      ut += static_cast<char>(0xf0 | (c >> 18));
      ut += static_cast<char>(0x80 | ((c >> 12) & 0x3f));
      ut += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
    }
    ut += static_cast<char>(0x80 | (c & 0x3f));
  }
}

xmlfeil feil_for(HRESULT hr) {
  switch (static_cast<unsigned long>(hr)) {
    case WC_E_DTDPROHIBITED:
    case WC_E_DECLDOCTYPE:
    case WC_E_DECLENTITY:
    case SC_E_MAXENTITYEXPANSION:
      return xmlfeil::dtd;
    case SC_E_MAXELEMENTDEPTH:
      return xmlfeil::for_dyp;
    default:
      return xmlfeil::ugyldig;
  }
}

bool er_xmlns(const wchar_t* prefiks, UINT n_prefiks, const wchar_t* lokalt,
              UINT n_lokalt) {
  auto lik = [](const wchar_t* s, UINT n) {
    return n == 5 && std::wmemcmp(s, L"xmlns", 5) == 0;
  };
  return lik(prefiks, n_prefiks) || (n_prefiks == 0 && lik(lokalt, n_lokalt));
}

}  // namespace

struct xmlleser::indre {
  indre(xmlkilde k, xmlmottaker& m) : strom(std::move(k)), mottaker(m) {}
  ~indre() {
    if (leser) leser->Release();
  }

  kildestrom strom;
  xmlmottaker& mottaker;
  IXmlReader* leser = nullptr;
  bool ferdig = false;
  xmlfeil feil = xmlfeil::ingen;
  long linje = 0;
  bool rot = false;  // the root's start is read
  std::size_t dybde = 0;
  std::size_t etter_slutten = 0;  // nodes read after the source's end
  std::size_t tekstlengde = 0;
  std::size_t navnerom = 0;
  std::vector<std::size_t> erklaert;
  // An element's names and its attributes' names and values, in UTF-8.
  std::string uri, lokalt;
  std::vector<std::string> deler;
  std::vector<xmlattributt> attributter;
  std::string tekst;

  long naa_linje() {
    UINT l = 0;
    return leser && SUCCEEDED(leser->GetLineNumber(&l)) ? long(l) : 0;
  }
  void feilet(xmlfeil f, long l) {
    if (feil != xmlfeil::ingen) return;
    // What XmlLite makes of a node the stream's fault cut short is that
    // fault (Wine's gives the node, and fails its value).
    if (f == xmlfeil::ugyldig && strom.feil() != xmlfeil::ingen) {
      f = strom.feil();
      l = f != xmlfeil::kilden_feilet ? strom.linje()
          : strom.lest_noe()          ? std::max(naa_linje(), 1L)
                                      : 0;
    }
    feil = f;
    linje = l;
    ferdig = true;
  }
  // XmlLite's line is 0 before the first node; libxml2's 1, which is
  // where the document failed.
  void feilet(xmlfeil f) { feilet(f, std::max(naa_linje(), 1L)); }
  bool lag();
  bool element();
  bool slutt();
  bool tekstnode();
  bool bundet(const std::string& navnerom_uri);
};

bool xmlleser::indre::lag() {
  IXmlReader* r = nullptr;
  if (FAILED(CreateXmlReader(IID_IXmlReader, reinterpret_cast<void**>(&r),
                             nullptr))) {
    feilet(xmlfeil::ugyldig);
    return false;
  }
  leser = r;
  // No DTD and no resolver: nothing but the document is read. The depth
  // is counted here too; XmlLite's own bound, one past it, keeps a reader
  // that counts from 0 (Wine's) from failing a document at maks_dybde.
  if (FAILED(r->SetProperty(XmlReaderProperty_DtdProcessing,
                            DtdProcessing_Prohibit)) ||
      FAILED(r->SetProperty(XmlReaderProperty_XmlResolver, 0)) ||
      FAILED(r->SetProperty(XmlReaderProperty_MaxElementDepth,
                            static_cast<LONG_PTR>(maks_dybde + 1))) ||
      FAILED(r->SetInput(static_cast<IStream*>(&strom)))) {
    feilet(xmlfeil::ugyldig);
    return false;
  }
  return true;
}

bool xmlleser::indre::element() {
  rot = true;
  tekstlengde = 0;
  const wchar_t* s;
  UINT n;
  BOOL tom = leser->IsEmptyElement();
  if (++dybde > maks_dybde) {
    feilet(xmlfeil::for_dyp);
    return false;
  }
  uri.clear();
  lokalt.clear();
  if (SUCCEEDED(leser->GetNamespaceUri(&s, &n))) utf8(uri, s, n);
  if (SUCCEEDED(leser->GetLocalName(&s, &n))) utf8(lokalt, s, n);
  if (!bundet(uri)) return false;
  std::size_t erklaeringer = 0;
  std::size_t antall = 0;
  for (HRESULT hr = leser->MoveToFirstAttribute(); hr == S_OK;
       hr = leser->MoveToNextAttribute()) {
    const wchar_t *prefiks, *navn;
    UINT n_prefiks, n_navn;
    if (FAILED(leser->GetPrefix(&prefiks, &n_prefiks)) ||
        FAILED(leser->GetLocalName(&navn, &n_navn))) {
      feilet(xmlfeil::ugyldig);
      return false;
    }
    if (er_xmlns(prefiks, n_prefiks, navn, n_navn)) {
      ++erklaeringer;
      continue;
    }
    if (++antall > maks_attributter) {
      feilet(xmlfeil::for_mange_attributter);
      return false;
    }
    if (deler.size() < 3 * antall) deler.resize(3 * antall);
    std::string* d = &deler[3 * (antall - 1)];
    for (int i = 0; i < 3; ++i) d[i].clear();
    utf8(d[1], navn, n_navn);
    if (SUCCEEDED(leser->GetNamespaceUri(&s, &n))) utf8(d[0], s, n);
    if (!bundet(d[0])) return false;
    if (SUCCEEDED(leser->GetValue(&s, &n))) utf8(d[2], s, n);
    if (d[2].size() > maks_tekst) {
      feilet(xmlfeil::for_lang_tekst);
      return false;
    }
  }
  erklaert.push_back(erklaeringer);
  navnerom += erklaeringer;
  if (navnerom > maks_navnerom) {
    feilet(xmlfeil::for_mange_attributter);
    return false;
  }
  attributter.resize(antall);
  for (std::size_t i = 0; i < antall; ++i)
    attributter[i] = {{deler[3 * i], deler[3 * i + 1]}, deler[3 * i + 2]};
  if (!mottaker.start({uri, lokalt}, attributter.data(), antall)) {
    feilet(xmlfeil::stoppet);
    return false;
  }
  return !tom || slutt();
}

// A prefix bound to no namespace is a fault, which Wine's XmlLite lets
// pass as no namespace, and no prefix (its qualified name keeps it). On
// the current node.
bool xmlleser::indre::bundet(const std::string& navnerom_uri) {
  const wchar_t* navn;
  UINT n;
  if (navnerom_uri.empty() && SUCCEEDED(leser->GetQualifiedName(&navn, &n)) &&
      std::wmemchr(navn, L':', n)) {
    feilet(xmlfeil::ugyldig);
    return false;
  }
  return true;
}

bool xmlleser::indre::slutt() {
  tekstlengde = 0;
  --dybde;
  navnerom -= erklaert.back();
  erklaert.pop_back();
  if (!mottaker.slutt({uri, lokalt})) {
    feilet(xmlfeil::stoppet);
    return false;
  }
  return true;
}

bool xmlleser::indre::tekstnode() {
  // Whitespace beside the root is no character data (libxml2 gives none).
  if (dybde == 0) return true;
  const wchar_t* s;
  UINT n;
  if (FAILED(leser->GetValue(&s, &n))) {
    feilet(xmlfeil::ugyldig);
    return false;
  }
  // Wine's XmlLite, at the end of a document cut off in an element, gives
  // an empty text again and again.
  if (n == 0 && strom.ved_slutten()) {
    feilet(xmlfeil::ugyldig);
    return false;
  }
  tekst.clear();
  utf8(tekst, s, n);
  tekstlengde += tekst.size();
  if (tekstlengde > maks_tekst) {
    feilet(xmlfeil::for_lang_tekst);
    return false;
  }
  if (!tekst.empty() && !mottaker.tekst(tekst)) {
    feilet(xmlfeil::stoppet);
    return false;
  }
  return true;
}

xmlleser::xmlleser(xmlkilde kilde, xmlmottaker& mottaker)
    : indre_(std::make_unique<indre>(std::move(kilde), mottaker)) {}

xmlleser::~xmlleser() = default;

// The nodes up to the end of the one during which the source was read
// once more.
bool xmlleser::videre() {
  indre& l = *indre_;
  if (l.ferdig) return false;
  if (!l.leser && !l.lag()) return false;
  unsigned long lesninger = l.strom.lesninger();
  while (l.strom.lesninger() == lesninger) {
    XmlNodeType type;
    l.strom.ny_node();
    HRESULT hr = l.leser->Read(&type);
    if (hr == S_FALSE) {
      if (l.strom.feil() != xmlfeil::ingen || !l.rot)
        l.feilet(xmlfeil::ugyldig);
      l.ferdig = true;
      return false;
    }
    if (hr != S_OK) {
      // The stream's own fault, where XmlLite hands it on rather than a
      // fault it found in the bytes before it; pending at the end is a
      // document cut off inside a node.
      xmlfeil f = feil_for(hr);
      l.feilet(hr == E_PENDING ? xmlfeil::ugyldig : f);
      return false;
    }
    // After the source's end XmlLite holds at most its last read and the
    // node that read ended in: more nodes than that is a reader going
    // round.
    if (l.strom.ved_slutten() && ++l.etter_slutten > maks_etter_slutten) {
      l.feilet(xmlfeil::ugyldig);
      return false;
    }
    bool videre = true;
    switch (type) {
      case XmlNodeType_Element:
        videre = l.element();
        break;
      case XmlNodeType_EndElement: {
        const wchar_t* s;
        UINT n;
        l.uri.clear();
        l.lokalt.clear();
        if (SUCCEEDED(l.leser->GetNamespaceUri(&s, &n))) utf8(l.uri, s, n);
        if (SUCCEEDED(l.leser->GetLocalName(&s, &n))) utf8(l.lokalt, s, n);
        videre = l.slutt();
        break;
      }
      case XmlNodeType_Text:
      case XmlNodeType_CDATA:
      case XmlNodeType_Whitespace:
        videre = l.tekstnode();
        break;
      case XmlNodeType_DocumentType:
        l.feilet(xmlfeil::dtd);
        videre = false;
        break;
      default:
        break;
    }
    if (!videre) return false;
  }
  return true;
}

xmlfeil xmlleser::feil() const { return indre_->feil; }

long xmlleser::linje() const { return indre_->linje; }
