// Stream buffers for the standard streams. The program's side of both is
// Windows-1252: output is converted on the way out, input decoded on the
// way in.
#ifndef SNITTPLASSERING_STROMBUFFER_H
#define SNITTPLASSERING_STROMBUFFER_H

#include <streambuf>

#include "system.h"
#include "tegnsett.h"

class utbuffer : public std::streambuf {
 public:
  // Text for device e, in bytes as tabell says, or in UTF-16 for a Windows
  // console. foran: a stream on the same screen whose output goes first,
  // so that the two keep their order.
  utbuffer(int fd, enhet e, const tegntabell& tabell,
           utbuffer* foran = nullptr);
  utbuffer(const utbuffer&) = delete;
  utbuffer& operator=(const utbuffer&) = delete;

  // Writes out everything pending; false once any output has been lost.
  bool skriv_alt();
  // Why output was lost; nullptr while none has been.
  const systemfeil* tapt() const { return ok_ ? nullptr : &feil_; }

 protected:
  int sync() override;
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* tekst, std::streamsize n) override;

 private:
  static constexpr int storrelse = 1 << 16;
  bool skriv_ut(std::size_t n);
  int fd_;
  tegntabell tabell_;
  bool utf16_;
  bool straks_;
  utbuffer* foran_;
  bool ok_ = true;
  systemfeil feil_;
  char buf_[storrelse];
  union {
    char bytes[4 * storrelse + 16];
    char16_t enheter[storrelse];
  } konvertert_;
};

class innbuffer : public std::streambuf {
 public:
  // Input from device e: UTF-16 from a Windows console; otherwise in the
  // encoding a byte-order mark names, or else in lokal. Everything pending
  // in foran is written out before each read that may wait.
  innbuffer(int fd, enhet e, koding lokal, utbuffer& foran);
  innbuffer(const innbuffer&) = delete;
  innbuffer& operator=(const innbuffer&) = delete;

  // Why input ended by an error rather than by its end; nullptr if not.
  const systemfeil* tapt() const { return feilet_ ? &feil_ : nullptr; }

 protected:
  int_type underflow() override;

 private:
  static constexpr int storrelse = 1 << 16;
  // Room before the bytes read for those the decoder held back.
  static constexpr int foran_plass = sizeof(dekoder::rest);
  long fyll();
  int fd_;
  bool konsoll_;
  dekoder dekoder_;
  utbuffer& foran_;
  bool slutt_ = false;
  bool feilet_ = false;
  systemfeil feil_;
  char buf_[foran_plass + storrelse];
};

#endif
