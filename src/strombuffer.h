// Stream buffers for the standard streams. Output holds Windows-1252 text
// and converts it on the way out. On a terminal every flush writes at once;
// to a pipe or a file a flush is deferred until the buffer fills, input is
// about to be awaited, or tom() is called, so batches cost few writes.
#ifndef SNITTPLASSERING_STROMBUFFER_H
#define SNITTPLASSERING_STROMBUFFER_H

#include <streambuf>

#include "tegnsett.h"

class utbuffer : public std::streambuf {
 public:
  // straks: a flush writes at once. foran: written out before this one's
  // own writes, so that two streams on one device keep their order.
  utbuffer(int fd, const tegntabell& tabell, bool straks,
           utbuffer* foran = nullptr);
  utbuffer(const utbuffer&) = delete;
  utbuffer& operator=(const utbuffer&) = delete;

  // Writes out everything pending; false once any output has been lost.
  bool tom();

 protected:
  int sync() override;
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* tekst, std::streamsize n) override;

 private:
  static constexpr int storrelse = 1 << 16;
  int fd_;
  tegntabell tabell_;
  bool straks_;
  utbuffer* foran_;
  bool ok_ = true;
  char buf_[storrelse];
  char konvertert_[4 * storrelse + 16];
};

class innbuffer : public std::streambuf {
 public:
  // Before each read that may wait, everything pending in foran is written.
  innbuffer(int fd, utbuffer& foran);
  innbuffer(const innbuffer&) = delete;
  innbuffer& operator=(const innbuffer&) = delete;

  // Input ended by an error rather than by its end.
  bool feilet() const { return feilet_; }

 protected:
  int_type underflow() override;

 private:
  static constexpr int storrelse = 1 << 16;
  int fd_;
  utbuffer& foran_;
  bool feilet_ = false;
  char buf_[storrelse];
};

#endif
