/*
 * Feeds a workbook's XML to the XML reader from a zip entry or a plain file, and puts faults in a
 * bokfeil. les_xml drives it: the reader pulls bytes through bokkilde::les, which calls the
 * source's les_bytes and passes a fault on as an end of input, remembered in feilet_. Once the
 * reader has stopped, a fault set by the receiver counts first, then the source's, then the XML's,
 * since input cut short by a failing source may look like broken XML too.
 */
#include "bokkilde.h"

#include <utility>

namespace {

class zipkilde : public bokkilde {
 public:
  zipkilde(std::shared_ptr<const zipfil> z, const zipoppforing& o)
      : zip_(std::move(z)), leser_(*zip_, o) {
    navn_ = o.navn;
  }
  long les_bytes(char* buf, std::size_t n) override {
    return leser_.les(buf, n);
  }
  void feil(bokfeil& f) const override {
    sett_zipfeil(f, leser_.feil(), leser_.systemfeilen(), navn_);
  }

 private:
  // Must stand before leser_, which is built from *zip_: members are initialised in this order and
  // destroyed in reverse, so the zip outlives its reader.
  std::shared_ptr<const zipfil> zip_;
  zipleser leser_;
};

class fil : public bokkilde {
 public:
  explicit fil(int fd) : fd_(fd) {}
  long les_bytes(char* buf, std::size_t n) override {
    const long lest = les_ved(fd_, ved_, buf, n, sys_);
    // The end (0) and a fault (-1) leave the offset where it is.
    if (lest > 0) ved_ += static_cast<std::uint64_t>(lest);
    return lest;
  }
  void feil(bokfeil& f) const override {
    f.hva = bokfeil::art::lesefeil;
    f.del.clear();
    f.tekst = "kan ikke leses";
    f.sys = sys_;
  }

 private:
  // Borrowed: nothing here closes it, so it must stay open for as long as the source is read.
  int fd_;
  std::uint64_t ved_ = 0;
  systemfeil sys_;
};

}  // namespace

long bokkilde::les(char* buf, std::size_t n) {
  // After the first fault les_bytes is not called again, so what feil tells is still that fault.
  if (feilet_) return 0;
  const long lest = les_bytes(buf, n);
  if (lest >= 0) return lest;
  feilet_ = true;
  return 0;
}

bool bokkilde::les_resten() {
  char buf[xml_bit];
  while (les(buf, sizeof buf) > 0) {
  }
  return !feilet_;
}

std::unique_ptr<bokkilde> oppforingskilde(std::shared_ptr<const zipfil> z,
                                          const zipoppforing& o) {
  return std::make_unique<zipkilde>(std::move(z), o);
}

std::unique_ptr<bokkilde> filkilde(int fd) { return std::make_unique<fil>(fd); }

void sett_zipfeil(bokfeil& f, zipfeil z, const systemfeil& sys,
                  std::string_view del) {
  f.hva = bokfeil::art::zip;
  f.del = del;
  // Emptied first, so that a reused f keeps no old system error; lesefeil alone fills it below.
  f.sys = systemfeil();
  switch (z) {
    case zipfeil::ingen:
    case zipfeil::ikke_zip:
      f.tekst = "zip-filens katalog mangler";
      break;
    case zipfeil::odelagt:
      f.tekst = "zip-filen er ødelagt";
      break;
    case zipfeil::avkortet:
      f.tekst = "zip-filen er avkortet";
      break;
    case zipfeil::for_stor:
      f.hva = bokfeil::art::for_stor;
      f.tekst = "arbeidsboken er for stor";
      break;
    case zipfeil::ukjent_metode:
      f.tekst = "kryptert eller pakket på en ukjent måte";
      break;
    case zipfeil::crc:
      f.tekst = "skadet (kontrollsummen stemmer ikke)";
      break;
    case zipfeil::lesefeil:
      f.hva = bokfeil::art::lesefeil;
      f.tekst = "kan ikke leses";
      f.sys = sys;
      break;
  }
}

void sett_xmlfeil(bokfeil& f, xmlfeil x, std::string_view del) {
  f.hva = bokfeil::art::xml;
  f.del = del;
  // The three bounds go through sett_for_stor, which changes hva from xml to for_stor.
  switch (x) {
    case xmlfeil::for_dyp:
      sett_for_stor(f, del, "XML nestet dypere enn 256");
      break;
    case xmlfeil::for_mange_attributter:
      sett_for_stor(f, del, "over 1000 attributter på ett element");
      break;
    case xmlfeil::for_lang_tekst:
      sett_for_stor(f, del, "en tekst over 1 MiB");
      break;
    case xmlfeil::dtd:
      f.tekst = "ugyldig XML (en DTD leses ikke)";
      break;
    default:
      f.tekst = "ugyldig XML";
      break;
  }
}

void sett_for_stor(bokfeil& f, std::string_view del,
                   std::string_view hvilken) {
  f.hva = bokfeil::art::for_stor;
  f.del = del;
  f.tekst = "arbeidsboken er for stor";
  if (!hvilken.empty()) {
    f.tekst += " (";
    f.tekst += hvilken;
    f.tekst += ')';
  }
}

bool les_xml(bokkilde& k, xmlmottaker& m, bokfeil& feil, xmlfeil* hvilken) {
  xmlleser x([&k](char* buf, std::size_t n) { return k.les(buf, n); }, m);
  while (x.videre()) {
  }
  const xmlfeil f = x.feil();
  if (hvilken != nullptr) *hvilken = f;
  // feil must come in with hva as ingen: whatever is set by now is taken for m's own fault.
  if (feil.hva != bokfeil::art::ingen) return false;
  // After a stop the rest is read here, as a wrong checksum shows first at the entry's end. A
  // source that has already failed is not read again.
  if (k.feilet() || (f == xmlfeil::stoppet && !k.les_resten())) {
    k.feil(feil);
    return false;
  }
  if (f == xmlfeil::ingen || f == xmlfeil::stoppet) return true;
  sett_xmlfeil(feil, f, k.navn());
  return false;
}

// The first match wins. The pointer is into a itself and lasts no longer than the attributes do.
const std::string_view* attributt(const xmlattributt* a, std::size_t n,
                                  std::string_view uri,
                                  std::string_view lokalt) {
  for (std::size_t i = 0; i < n; ++i) {
    if (a[i].navn.lokalt == lokalt && a[i].navn.uri == uri) return &a[i].verdi;
  }
  return nullptr;
}
