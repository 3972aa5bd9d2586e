#include "strombuffer.h"

#include <cstring>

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
utbuffer::utbuffer(int fd, enhet e, const tegntabell& tabell, utbuffer* foran)
    : fd_(fd),
      tabell_(tabell),
      utf16_(e == enhet::konsoll),
      straks_(e != enhet::fil_eller_ror || foran != nullptr),
      foran_(foran) {
  setp(buf_, buf_ + storrelse);
}

bool utbuffer::skriv_ut(std::size_t n) {
  if (utf16_) {
    return skriv_konsoll(fd_, konvertert_.enheter,
                         til_utf16(buf_, n, konvertert_.enheter), feil_);
  }
  if (tabell_.uendret) return skriv(fd_, buf_, n, feil_);
  return skriv(fd_, konvertert_.bytes,
               konverter(tabell_, buf_, n, konvertert_.bytes), feil_);
}

bool utbuffer::skriv_alt() {
  if (foran_ != nullptr) foran_->skriv_alt();
  const std::size_t n = static_cast<std::size_t>(pptr() - pbase());
  setp(buf_, buf_ + storrelse);
  // Once output is lost it stays lost: a later write that succeeds does
  // not make the stream whole again.
  if (!ok_ || n == 0) return ok_;
  ok_ = skriv_ut(n);
  return ok_;
}

int utbuffer::sync() {
  if (straks_) skriv_alt();
  return ok_ ? 0 : -1;
}

// The library's own xsputn costs 3,231 instructions per participant in
// make bench, this one 3,051.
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
innbuffer::innbuffer(int fd, enhet e, koding lokal, utbuffer& foran)
    : fd_(fd),
      konsoll_(e == enhet::konsoll),
      dekoder_(konsoll_ ? ny_dekoder(koding::utf16le, false)
                        : ny_dekoder(lokal, true)),
      foran_(foran) {
  setg(buf_, buf_, buf_);
}

// Reads until some text is decoded, or the input ends; the decoded text
// starts where the bytes held back from the last read are put.
long innbuffer::fyll() {
  char* const lest = buf_ + foran_plass;
  for (;;) {
    const long n = konsoll_ ? les_konsoll(fd_, lest, storrelse, feil_)
                            : les(fd_, lest, storrelse, feil_);
    if (n < 0) {
      feilet_ = slutt_ = true;
      return -1;
    }
    slutt_ = n == 0;
    char* const start = lest - dekoder_.antall_rest;
    const std::size_t m =
        dekod(dekoder_, lest, static_cast<std::size_t>(n), slutt_, start);
    if (m > 0 || slutt_) {
      setg(start, start, start + m);
      return static_cast<long>(m);
    }
  }
}

innbuffer::int_type innbuffer::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  // Once ended, input stays ended: a terminal is not read past its Ctrl+D.
  if (slutt_) return traits_type::eof();
  // Nobody can see a prompt that was not written: stop rather than wait.
  if (!foran_.skriv_alt()) return traits_type::eof();
  if (fyll() <= 0) return traits_type::eof();
  return traits_type::to_int_type(*gptr());
}
