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
utbuffer::utbuffer(int fd, const enhet& e, const tegntabell& tabell,
                   utbuffer* foran)
    : fd_(fd),
      tabell_(tabell),
      utf16_(e.konsoll),
      straks_(e.terminal || foran != nullptr),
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

bool utbuffer::tom() {
  if (foran_ != nullptr) foran_->tom();
  const std::size_t n = static_cast<std::size_t>(pptr() - pbase());
  setp(buf_, buf_ + storrelse);
  // Once output is lost it stays lost: a later write that succeeds does
  // not make the stream whole again.
  if (!ok_ || n == 0) return ok_;
  ok_ = skriv_ut(n);
  return ok_;
}

int utbuffer::sync() {
  if (straks_) tom();
  return ok_ ? 0 : -1;
}

std::streamsize utbuffer::xsputn(const char* tekst, std::streamsize n) {
  if (n <= epptr() - pptr()) {  // the common case, kept short
    std::memcpy(pptr(), tekst, static_cast<std::size_t>(n));
    pbump(static_cast<int>(n));
    return n;
  }
  return std::streambuf::xsputn(tekst, n);
}

utbuffer::int_type utbuffer::overflow(int_type c) {
  if (!tom()) return traits_type::eof();
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
  }
  return traits_type::not_eof(c);
}

// cppcheck-suppress uninitMemberVar
innbuffer::innbuffer(int fd, const enhet& e, utbuffer& foran)
    : fd_(fd), utf16_(e.konsoll), foran_(foran) {
  setg(buf_, buf_, buf_);
}

long innbuffer::fyll() {
  if (!utf16_) return les(fd_, buf_, storrelse, feil_);
  const long n = les_konsoll(fd_, enheter_, storrelse, feil_);
  if (n <= 0) return n;
  return static_cast<long>(
      fra_konsoll(enheter_, static_cast<std::size_t>(n), buf_));
}

innbuffer::int_type innbuffer::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  // Nobody can see a prompt that was not written: stop rather than wait.
  if (!foran_.tom()) return traits_type::eof();
  const long n = fyll();
  if (n <= 0) {
    feilet_ = n < 0;
    return traits_type::eof();
  }
  setg(buf_, buf_, buf_ + n);
  return traits_type::to_int_type(*gptr());
}
