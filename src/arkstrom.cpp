/*
 * Lets a sheet's reader pull rows out of an XML parser that pushes them. neste() takes from a
 * queue and, when that is empty, has les_videre() parse one step on, during which the subclass's
 * callbacks add rows and end marks through legg_rad() and ark_slutter(). The readers of one
 * document share its stream, queue and first fault, so one reads at a time and sheets are taken in
 * rising order. Rows queued ahead of a fault are given before it.
 */
#include "arkstrom.h"

#include <algorithm>
#include <utility>

arkstrom::arkstrom(std::unique_ptr<bokkilde> k) : kilde_(std::move(k)) {}

void arkstrom::begynn() {
  // kilde_ is declared ahead of xml_ and so destroyed after it, which keeps this bare pointer good
  // for the parser's life.
  bokkilde* k = kilde_.get();
  xml_ = std::make_unique<xmlleser>(
      [k](char* buf, std::size_t n) {
        return k->les(buf, std::min(n, xml_bit));
      },
      *this);
}

bool arkstrom::les_videre() {
  if (slutt_) return false;
  if (xml_->videre()) return true;
  slutt_ = true;
  // A fault set by a callback goes first, then the source's, since a read that broke off can also
  // look like broken XML. ferdig_ is asked before the parser's own fault because a receiver that
  // stops on purpose has not met bad XML.
  if (feil_.hva != bokfeil::art::ingen) return false;
  feil_ark_ = naa_;
  if (kilde_->feilet()) {
    kilde_->feil(feil_);
  } else if (ferdig_) {
    if (!kilde_->les_resten()) kilde_->feil(feil_);
  } else if (xml_->feil() != xmlfeil::ingen) {
    sett_xmlfeil(feil_, xml_->feil(), kilde_->navn());
  }
  return false;
}

void arkstrom::onsk(std::size_t ark) {
  onsket_ = ark;
  siste_ = static_cast<long long>(ark);
  opptatt_ = true;
  // What earlier sheets left is not taken now.
  while (!ko_.empty() && ko_.front().ark < ark) {
    ventende_tekst_ -= ko_.front().tekst.size();
    ko_.pop_front();
  }
  // The entry of ark itself is spared: it may have been filled while the sheet before was read.
  data_.erase(data_.begin(), data_.lower_bound(ark));
}

void arkstrom::ark_begynner(std::size_t ark) {
  naa_ = ark;
  if (leses(ark)) data_[ark];
}

void arkstrom::rader_begynner(std::vector<std::size_t> skjulte) {
  if (!leses(naa_)) return;
  arkdata& d = data_[naa_];
  d.skjulte = std::move(skjulte);
  d.begynt = true;
}

void arkstrom::formel_uten_verdi() {
  if (leses(naa_)) data_[naa_].uten_verdi = true;
}

bool arkstrom::legg_rad(linjenummer nummer, bool skjult, long long ganger) {
  if (rad_.tom()) return true;
  if (!leses(naa_)) {
    rad_.lag(forkastet_);
    return true;
  }
  // The last repeat must fit too: from row 1048570, 7 repeats end at 1048576 and pass, 8 do not.
  if (nummer + ganger - 1 > maks_rader) {
    return for_stor("over 1048576 rader");
  }
  arkdata& d = data_[naa_];
  d.celler += static_cast<long long>(rad_.antall()) * ganger;
  if (d.celler > maks_celler) return for_stor("over 10 millioner celler");
  std::string tekst;
  if (!ledige_.empty()) {
    tekst.swap(ledige_.back());
    ledige_.pop_back();
  }
  rad_.lag(tekst);
  d.tekst += static_cast<long long>(tekst.size()) * ganger;
  if (d.tekst > maks_tekst) return for_stor("over 1 GiB tekst");
  // Counted once, as the queue holds one copy: 1000 bytes given 50 times add 50000 to d.tekst but
  // 1000 here.
  ventende_tekst_ += tekst.size();
  if (ventende_tekst_ > maks_ventende) {
    return for_stor("for mye tekst på en gang");
  }
  ko_.push_back({naa_, nummer, ganger, skjult, false, std::move(tekst)});
  return true;
}

void arkstrom::ark_slutter() {
  if (!leses(naa_)) return;
  // For a sheet that ends without rader_begynner(), or a reader waiting for its hidden columns
  // would parse on past it.
  data_[naa_].begynt = true;
  ko_.push_back({naa_, 0, 0, false, true, {}});
}

bool arkstrom::for_stor(std::string_view hvilken) {
  if (feil_.hva == bokfeil::art::ingen) {
    sett_for_stor(feil_, kilde_->navn(), hvilken);
    feil_ark_ = naa_;
  }
  return false;
}

bool arkstrom::ugyldig(std::string_view hva) {
  if (feil_.hva == bokfeil::art::ingen) {
    feil_.hva = bokfeil::art::xml;
    feil_.del = kilde_->navn();
    feil_.tekst = hva;
    feil_ark_ = naa_;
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

// One sheet's rows, as its document's reader gives them.
class arkvisning : public arkleser {
 public:
  arkvisning(std::shared_ptr<arkstrom> s, std::size_t ark, bool siste)
      : s_(std::move(s)), ark_(ark), siste_(siste) {
    s_->onsk(ark);
    // Read on until its hidden columns are known: its rows have begun, a
    // later sheet has, or the document has ended.
    while (!s_->slutt_) {
      const auto d = s_->data_.find(ark_);
      if (d != s_->data_.end() && d->second.begynt) break;
      if (s_->naa_ > ark_) break;
      s_->les_videre();
    }
    const auto d = s_->data_.find(ark_);
    // Copied, since onsk() for a later sheet erases the entry.
    if (d != s_->data_.end()) skjulte_ = d->second.skjulte;
    oppdater();
  }
  ~arkvisning() override {
    // After slutt() the flag may belong to the next sheet's reader, so only one dropped midway
    // clears it here.
    if (!slutt_) s_->opptatt_ = false;
  }

  bool neste(arkrad& rad) override;
  const bokfeil& feil() const override { return feil_; }
  const std::vector<std::size_t>& skjulte_kolonner() const override {
    return skjulte_;
  }
  bool formel_uten_verdi() const override { return uten_verdi_; }

 private:
  void oppdater() {
    const auto d = s_->data_.find(ark_);
    if (d != s_->data_.end()) uten_verdi_ = uten_verdi_ || d->second.uten_verdi;
  }
  bool slutt() {
    oppdater();
    if (!slutt_) s_->opptatt_ = false;
    slutt_ = true;
    return false;
  }

  std::shared_ptr<arkstrom> s_;
  const std::size_t ark_;
  const bool siste_;
  std::vector<std::size_t> skjulte_;
  bokfeil feil_;
  bool uten_verdi_ = false;
  bool slutt_ = false;
};

bool arkvisning::neste(arkrad& rad) {
  if (slutt_) return false;
  auto& ko = s_->ko_;
  while (true) {
    if (!ko.empty()) {
      arkstrom::ventende& v = ko.front();
      if (v.ark > ark_) return slutt();
      if (v.slutt) {
        ko.pop_front();
        if (siste_) continue;  // on to the document's end
        return slutt();
      }
      rad.nummer = v.nummer;
      rad.skjult = v.skjult;
      // A row 5 with ganger 3 is copied out as 5 and 6 while the entry counts on; the last, 7,
      // takes the text itself below.
      if (v.ganger > 1) {
        rad.tekst = v.tekst;
        ++v.nummer;
        --v.ganger;
        return true;
      }
      rad.tekst.swap(v.tekst);
      // Must follow the swap, when rad.tekst is the queued text; v.tekst now holds the caller's
      // old buffer, which legg_rad() uses again.
      s_->ventende_tekst_ -= rad.tekst.size();
      v.tekst.clear();
      s_->ledige_.push_back(std::move(v.tekst));
      ko.pop_front();
      return true;
    }
    if (s_->slutt_) {
      // A fault in a later sheet is not this reader's, but one in an earlier sheet is, as the
      // stream cannot get past it.
      if (s_->feil_.hva != bokfeil::art::ingen && s_->feil_ark_ <= ark_) {
        feil_ = s_->feil_;
      }
      return slutt();
    }
    s_->les_videre();
  }
}

std::unique_ptr<arkleser> arkstrom::les(std::shared_ptr<arkstrom> s,
                                        std::size_t ark, bool siste) {
  return std::make_unique<arkvisning>(std::move(s), ark, siste);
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
