#include "arkstrom.h"

#include <algorithm>
#include <utility>

arkstrom::arkstrom(std::unique_ptr<bokkilde> k) : kilde_(std::move(k)) {}

void arkstrom::begynn() {
  bokkilde* k = kilde_.get();
  xml_ = std::make_unique<xmlleser>(
      [k](char* buf, std::size_t n) {
        return k->les(buf, std::min(n, xml_bit));
      },
      *this);
  while (!begynt_ && les_videre()) {
  }
}

bool arkstrom::les_videre() {
  if (slutt_) return false;
  if (xml_->videre()) return true;
  slutt_ = true;
  if (feil_.hva != bokfeil::art::ingen) return false;
  if (kilde_->feilet()) {
    kilde_->feil(feil_);
  } else if (ferdig_) {
    if (!kilde_->les_resten()) kilde_->feil(feil_);
  } else if (xml_->feil() != xmlfeil::ingen) {
    sett_xmlfeil(feil_, xml_->feil(), kilde_->navn());
  }
  return false;
}

bool arkstrom::neste(arkrad& rad) {
  // The last read may have given rows too.
  while (ko_.empty()) {
    if (slutt_) return false;
    les_videre();
  }
  ventende& v = ko_.front();
  rad.nummer = v.nummer;
  rad.skjult = v.skjult;
  if (v.ganger > 1) {
    rad.tekst = v.tekst;
    ++v.nummer;
    --v.ganger;
    return true;
  }
  rad.tekst.swap(v.tekst);
  ventende_tekst_ -= rad.tekst.size();
  v.tekst.clear();
  ledige_.push_back(std::move(v.tekst));
  ko_.pop_front();
  return true;
}

bool arkstrom::legg_rad(linjenummer nummer, bool skjult, long long ganger) {
  if (rad_.tom()) return true;
  if (nummer + ganger - 1 > maks_rader) {
    return for_stor("over 1048576 rader");
  }
  celler_ += static_cast<long long>(rad_.antall()) * ganger;
  if (celler_ > maks_celler) return for_stor("over 10 millioner celler");
  std::string tekst;
  if (!ledige_.empty()) {
    tekst.swap(ledige_.back());
    ledige_.pop_back();
  }
  rad_.lag(tekst);
  ventende_tekst_ += tekst.size();
  if (ventende_tekst_ > maks_ventende) {
    return for_stor("for mye tekst på en gang");
  }
  ko_.push_back({nummer, ganger, skjult, std::move(tekst)});
  return true;
}

bool arkstrom::for_stor(std::string_view hvilken) {
  if (feil_.hva == bokfeil::art::ingen) {
    sett_for_stor(feil_, kilde_->navn(), hvilken);
  }
  return false;
}

bool arkstrom::ugyldig(std::string_view hva) {
  if (feil_.hva == bokfeil::art::ingen) {
    feil_.hva = bokfeil::art::xml;
    feil_.del = kilde_->navn();
    feil_.tekst = hva;
  }
  return false;
}

bool arkstrom::celle_feil(radbygger::utfall u) {
  switch (u) {
    case radbygger::utfall::ok:
      return true;
    case radbygger::utfall::for_mange_kolonner:
      return for_stor("over 16384 kolonner");
    case radbygger::utfall::for_lang_celle:
      return for_stor("en celle med over 1 MiB tekst");
    case radbygger::utfall::for_lang_rad:
      return for_stor("en rad med over 16 MiB tekst");
  }
  return false;
}

namespace {

class feilet_ark : public arkleser {
 public:
  explicit feilet_ark(const bokfeil& f) : feil_(f) {}
  bool neste(arkrad&) override { return false; }
  const bokfeil& feil() const override { return feil_; }
  const std::vector<std::size_t>& skjulte_kolonner() const override {
    return ingen_;
  }
  bool formel_uten_verdi() const override { return false; }

 private:
  bokfeil feil_;
  std::vector<std::size_t> ingen_;
};

}  // namespace

std::unique_ptr<arkleser> arkstrom::feilet(const bokfeil& f) {
  return std::make_unique<feilet_ark>(f);
}
