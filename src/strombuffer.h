// Stream buffers for the standard streams. Output holds Windows-1252 text
// and converts it on the way out; input is handed over as bytes.
#ifndef SNITTPLASSERING_STROMBUFFER_H
#define SNITTPLASSERING_STROMBUFFER_H

#include <streambuf>

#include "system.h"
#include "tegnsett.h"

class utbuffer : public std::streambuf {
 public:
  // Text for the device e describes, in bytes as tabell says, or in UTF-16
  // for a Windows console. foran: a stream on the same screen whose output
  // goes first, so that the two keep their order.
  utbuffer(int fd, const enhet& e, const tegntabell& tabell,
           utbuffer* foran = nullptr);
  utbuffer(const utbuffer&) = delete;
  utbuffer& operator=(const utbuffer&) = delete;

  // Writes out everything pending; false once any output has been lost.
  bool tom();
  const systemfeil& tapt() const { return feil_; }  // why it was lost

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
  // Input from the device e describes; everything pending in foran is
  // written out before each read that may wait.
  innbuffer(int fd, const enhet& e, utbuffer& foran);
  innbuffer(const innbuffer&) = delete;
  innbuffer& operator=(const innbuffer&) = delete;

  // Input ended by an error rather than by its end.
  bool feilet() const { return feilet_; }
  const systemfeil& tapt() const { return feil_; }  // why

 protected:
  int_type underflow() override;

 private:
  static constexpr int storrelse = 1 << 16;
  long fyll();
  int fd_;
  bool utf16_;
  utbuffer& foran_;
  bool feilet_ = false;
  systemfeil feil_;
  char buf_[storrelse];
  char16_t enheter_[storrelse];
};

#endif
