#include "strombuffer.h"

#include <cstring>

#include "system.h"

// The buffers are written before they are read; filling them first would
// only cost time and resident memory.
// cppcheck-suppress uninitMemberVar
utbuffer::utbuffer(int fd, const tegntabell& tabell, bool straks,
                   utbuffer* foran)
    : fd_(fd), tabell_(tabell), straks_(straks), foran_(foran) {
  setp(buf_, buf_ + storrelse);
}

bool utbuffer::tom() {
  if (foran_ != nullptr) foran_->tom();
  const std::size_t n = static_cast<std::size_t>(pptr() - pbase());
  setp(buf_, buf_ + storrelse);
  if (!ok_ || n == 0) return ok_;
  ok_ = tabell_.uendret
            ? skriv(fd_, buf_, n)
            : skriv(fd_, konvertert_, konverter(tabell_, buf_, n, konvertert_));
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

innbuffer::innbuffer(int fd, utbuffer& foran) : fd_(fd), foran_(foran) {
  setg(buf_, buf_, buf_);
}

innbuffer::int_type innbuffer::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  // Nobody can see a prompt that was not written: stop rather than wait.
  if (!foran_.tom()) return traits_type::eof();
  const long n = les(fd_, buf_, storrelse);
  if (n <= 0) {
    feilet_ = n < 0;
    return traits_type::eof();
  }
  setg(buf_, buf_, buf_ + n);
  return traits_type::to_int_type(*gptr());
}
