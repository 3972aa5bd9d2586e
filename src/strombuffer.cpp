// The stream buffers of the standard streams: encoding on the way out,
// decoding on the way in.
#include "strombuffer.h"

#include <algorithm>
#include <cstring>

#include "utf8.h"

// When output is written, all in this file:
// - To a terminal or a console, every flush (every std::endl) writes at
//   once, so a person sees each line as it is finished.
// - To a pipe or a file, a flush is deferred: the buffer is written when it
//   fills, before any read of input that may wait, and at the end. A batch
//   then costs few writes, yet a program at the other end of a pipe sees
//   every prompt before it must answer.
// - Standard error writes at each flush, after writing out standard output,
//   so that under 2>&1 a message follows the prompt it answers.
// - Before input is awaited, standard output is written out: this is the
//   one flush-before-read rule, and nothing else in the program needs one.

// The buffers are written before they are read; filling them first would
// only cost time and resident memory.
// cppcheck-suppress uninitMemberVar
utbuffer::utbuffer(int fd, enhet e, koding til, utbuffer* forgjenger)
    : fd_(fd),
      til_(til),
      utf16_(e == enhet::konsoll),
      straks_(e != enhet::fil_eller_ror || forgjenger != nullptr),
      forgjenger_(forgjenger) {
  setp(buf_, buf_ + storrelse);
}

bool utbuffer::kod_og_skriv(std::size_t n) {
  if (utf16_) {
    u16_.clear();
    kod_utf16(buf_, n, u16_);
    return skriv_konsoll(fd_, u16_.data(), u16_.size(), feil_);
  }
  if (til_ == koding::utf8) return skriv(fd_, buf_, n, feil_);
  const std::size_t m = kod(til_, buf_, n, rom(kodet_, sizeof kodet_));
  return skriv(fd_, kodet_, m, feil_);
}

bool utbuffer::skriv_alt() {
  if (forgjenger_ != nullptr) forgjenger_->skriv_alt();
  const std::size_t alt = static_cast<std::size_t>(pptr() - pbase());
  // A UTF-8 character that the full buffer cut waits for its rest.
  const std::size_t hale = ufullstendig_hale(buf_, alt);
  const std::size_t n = alt - hale;
  // Once output is lost it stays lost: a later write that succeeds does
  // not make the stream whole again.
  if (ok_ && n > 0) ok_ = kod_og_skriv(n);
  std::memmove(buf_, buf_ + n, hale);
  setp(buf_, buf_ + storrelse);
  pbump(static_cast<int>(hale));
  return ok_;
}

int utbuffer::sync() {
  if (straks_) skriv_alt();
  return ok_ ? 0 : -1;
}

// Faster than the library's own xsputn (make bench: 2,399 instructions a
// participant and 2,296 a member with the library's, 2,201 and 2,263 with
// this).
std::streamsize utbuffer::xsputn(const char* tekst, std::streamsize n) {
  if (n <= epptr() - pptr()) {  // the common case, kept short
    std::memcpy(pptr(), tekst, static_cast<std::size_t>(n));
    pbump(static_cast<int>(n));
    return n;
  }
  return std::streambuf::xsputn(tekst, n);
}

utbuffer::int_type utbuffer::overflow(int_type c) {
  if (!skriv_alt()) return traits_type::eof();
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
  }
  return traits_type::not_eof(c);
}

// cppcheck-suppress uninitMemberVar
innbuffer::innbuffer(int fd, enhet e, const dekoder& d, utbuffer& tilknyttet)
    : fd_(fd),
      konsoll_(e == enhet::konsoll),
      fil_(e == enhet::fil_eller_ror),
      dekoder_(d),
      tilknyttet_(tilknyttet),
      ctrl_z_(fil_) {
  setg(tekst_, tekst_, tekst_);
}

// Bytes read into til, at most maks: a console's UTF-16 units as
// UTF-16LE. After the input's end, or a failure, each call gives it again
// without reading.
long innbuffer::les_bytes(char* til, std::size_t maks) {
  if (feil_lest_) return -1;
  if (ende_lest_) return 0;
  long n = 0;
  if (!konsoll_) {
    n = les(fd_, til, maks, feil_);
  } else {
    n = les_konsoll(fd_, u16_, std::min(sizeof u16_ / sizeof *u16_, maks / 2),
                    feil_);
    for (long i = 0; i < n; ++i) {
      til[2 * i] = static_cast<char>(u16_[i] & 0xFF);
      til[2 * i + 1] = static_cast<char>(u16_[i] >> 8);
    }
    if (n > 0) n *= 2;
  }
  feil_lest_ = n < 0;
  ende_lest_ = n == 0;
  return n;
}

std::string_view innbuffer::forste_bytes(std::size_t n) {
  n = std::min(n, forste_antall);
  // The reads may wait: what is pending goes out first.
  if (!forste_lest_ && uleste_ < n && tilknyttet_.skriv_alt()) {
    do {
      const long m = les_bytes(bytes_ + uleste_, maks_bytes - uleste_);
      if (m <= 0) {
        forste_lest_ = true;
        break;
      }
      uleste_ += static_cast<std::size_t>(m);
    } while (fil_ && uleste_ < n);
    forste_lest_ = forste_lest_ || !fil_;
  }
  return {bytes_, std::min(uleste_, forste_antall)};
}

// Reads until some text is decoded, or the input ends. A read that fails
// ends the input as its end does, once the text the decoder held back has
// been taken; a character it cut short is invalid there.
long innbuffer::fyll() {
  for (;;) {
    forste_lest_ = true;
    long n = static_cast<long>(uleste_);
    if (uleste_ == 0) n = les_bytes(bytes_, maks_bytes);
    uleste_ = 0;
    ferdig_ = n <= 0;
    std::size_t m =
        dekoder_.dekod(bytes_, n < 0 ? 0 : static_cast<std::size_t>(n), ferdig_,
                       rom(tekst_, sizeof tekst_));
    if (n < 0 && m == 0) {
      feilet_ = true;
      return -1;
    }
    // The failure is the next read's, as it always was the text's after
    // the last read that gave any.
    if (n < 0) ferdig_ = false;
    // Ctrl+Z, the old end-of-file mark, ends the input where it stands.
    const std::size_t foer = ctrl_z_.foer_slutten(tekst_, m, ferdig_);
    if (foer < m) {
      m = foer;
      ferdig_ = true;
    }
    if (ugyldige_.lest) merk_ugyldige(m);
    levert_ += m;
    if (m > 0 || ferdig_) {
      setg(tekst_, tekst_, tekst_ + m);
      return static_cast<long>(m);
    }
  }
}

// The invalid input in the m bytes of text just decoded, or the
// characters the decoder marks (see dekoder::ugyldige), for the line
// reader: the first position on each line, so that a line of nothing but
// invalid input holds one position, not one a character.
void innbuffer::merk_ugyldige(std::size_t m) {
  ugyldige_.merker = dekoder_.merker();
  ugyldige_.merker_cp1252 = dekoder_.merker_cp1252();
  const auto er_linjeslutt = [](char c) { return c == '\n' || c == '\r'; };
  std::size_t k = 0;  // text up to k looked at for line ends
  for (const std::size_t i : dekoder_.ugyldige()) {
    for (; ugyldig_paa_linjen_ && k < i && k < m; ++k) {
      if (er_linjeslutt(tekst_[k])) ugyldig_paa_linjen_ = false;
    }
    k = std::max(k, i);
    if (ugyldig_paa_linjen_) continue;
    ugyldige_.steder.push_back(levert_ + i);
    ugyldig_paa_linjen_ = true;
  }
  for (; ugyldig_paa_linjen_ && k < m; ++k) {
    if (er_linjeslutt(tekst_[k])) ugyldig_paa_linjen_ = false;
  }
}

// The rest of a file or a pipe after its Ctrl+Z, read up to its first text,
// or til_linjeslutt up to its first line end if that comes first, in the
// buffers the input already has. What came before is written out first:
// the rest of a pipe may be long in coming.
void innbuffer::les_etter_ctrl_z(bool til_linjeslutt) {
  if (!ctrl_z_.venter()) return;
  if (!tilknyttet_.skriv_alt()) {
    ctrl_z_.glem_resten();
    return;
  }
  if (ctrl_z_.resten_i_biten()) return;
  setg(tekst_, tekst_, tekst_);  // the buffer now holds the rest
  while (!til_linjeslutt || !ctrl_z_.linjen_kjent()) {
    const long n = les_bytes(bytes_, maks_bytes);
    if (n < 0) {
      feilet_ = true;
      ctrl_z_.glem_resten();
      return;
    }
    const std::size_t m = dekoder_.dekod(bytes_, static_cast<std::size_t>(n),
                                         n == 0, rom(tekst_, sizeof tekst_));
    if (ctrl_z_.finn_tekst(tekst_, tekst_ + m, n == 0)) return;
  }
}

innbuffer::int_type innbuffer::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  // Once ended, input stays ended: a terminal is not read past its Ctrl+D,
  // nor a file or a pipe past its Ctrl+Z (see les_resten).
  if (ferdig_) return traits_type::eof();
  // Nobody can see a prompt that was not written: stop rather than wait.
  if (!tilknyttet_.skriv_alt()) return traits_type::eof();
  if (fyll() <= 0) return traits_type::eof();
  return traits_type::to_int_type(*gptr());
}
