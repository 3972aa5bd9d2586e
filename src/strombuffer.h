// Stream buffers for the standard streams. The program's side of both is
// its own text, UTF-8: output is encoded on the way out, input decoded on
// the way in.
#ifndef SNITTPLASSERING_STROMBUFFER_H
#define SNITTPLASSERING_STROMBUFFER_H

#include <algorithm>
#include <cstdint>
#include <streambuf>
#include <string_view>

#include "ctrl_z.h"
#include "dekoder.h"
#include "system.h"
#include "ugyldige.h"
#include "utkoding.h"

class utbuffer : public std::streambuf {
 public:
  // Text for device e, in the encoding til, or in UTF-16 for a Windows
  // console. forgjenger: a stream on the same screen whose output goes
  // first, so that the two keep their order.
  utbuffer(int fd, enhet e, koding til, utbuffer* forgjenger = nullptr);
  utbuffer(const utbuffer&) = delete;
  utbuffer& operator=(const utbuffer&) = delete;

  // From now on the text is written in the encoding til.
  void skriv_i(koding til) { til_ = til; }

  // Writes out everything pending; false once any output has been lost.
  bool skriv_alt();
  // Why output was lost; nullptr while none has been.
  const systemfeil* skrivefeil() const { return ok_ ? nullptr : &feil_; }

 protected:
  int sync() override;
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* tekst, std::streamsize n) override;

 private:
  static constexpr int storrelse = 1 << 16;
  bool kod_og_skriv(std::size_t n);
  int fd_;
  koding til_;
  bool utf16_;
  bool straks_;
  utbuffer* forgjenger_;
  bool ok_ = true;
  systemfeil feil_;
  char buf_[storrelse];
  char kodet_[rom_for_kodet(storrelse)];
  std::u16string u16_;  // for a console; its room kept from write to write
};

class innbuffer : public std::streambuf {
 public:
  // Input from device e, UTF-16 units from a Windows console and bytes
  // from anything else, decoded by d. Ctrl+Z ends the input as ctrl_z.h
  // tells.
  // Everything pending in tilknyttet is written out before each read that
  // may wait.
  innbuffer(int fd, enhet e, const dekoder& d, utbuffer& tilknyttet);
  innbuffer(const innbuffer&) = delete;
  innbuffer& operator=(const innbuffer&) = delete;

  // The input's first bytes, before any of them is decoded, to tell what
  // the input is: its first n bytes (at most forste_antall), fewer where
  // it ends or cannot be read first, more where a read gave more. From a
  // file or a pipe they are waited for; from a terminal or a console they
  // are what its first read gives (a console's as UTF-16LE). The same
  // bytes are then decoded as the input's start. Called before the
  // input's text is first read, again for more if need be; the view
  // holds until the next read.
  static constexpr std::size_t forste_antall = dekoder::maks_bevis;
  std::string_view forste_bytes(std::size_t n = forste_antall);

  // Why input ended by an error rather than by its end; nullptr if not.
  const systemfeil* lesefeil() const { return feilet_ ? &feil_ : nullptr; }
  // After a Ctrl+Z that ended a file or a pipe, the rest read, once, to
  // see whether it held text; what is pending in the tied output is
  // written out first. For the end of reading: text before the Ctrl+Z
  // not yet taken is dropped. The input's end comes at the Ctrl+Z itself,
  // so that what a reader holds back until the end is not kept waiting
  // for the rest of a slow pipe.
  void les_resten() { les_etter_ctrl_z(false); }
  // Whether the input went on with text after its Ctrl+Z: anything but
  // blanks, NULs, line ends and more Ctrl+Z. Known once les_resten was
  // called.
  bool tekst_etter_ctrl_z() const { return ctrl_z_.tekst_etter(); }
  // The line the input ended in, counted from 1, as its line reader
  // reported it (sluttlinje); 0 if none did.
  linjenummer ctrl_z_linje() const { return ctrl_z_.linje(); }
  // Output lost: no one is left to read what would be made of the input.
  bool utdata_tapt() const { return tilknyttet_.skrivefeil() != nullptr; }
  // At the end of input, whether the text since the last line end was cut
  // off from its own end, by a read error, lost output or text after
  // Ctrl+Z on the same line, so that it must not count as a line. After a
  // Ctrl+Z, the rest is read up to its first line end to tell.
  bool siste_linje_avbrutt() {
    les_etter_ctrl_z(true);
    return feilet_ || utdata_tapt() || ctrl_z_.paa_linjen();
  }
  // From a line reader at the end of input: the line it ended in.
  void sluttlinje(linjenummer linje) { ctrl_z_.sluttlinje(linje); }

  // Where the text handed out held invalid input, for a reader to take.
  ugyldige_steder& ugyldige() { return ugyldige_; }
  // The encoding read, as far as the input has shown it.
  koding kodingen() const { return dekoder_.kodingen(); }

 protected:
  int_type underflow() override;

 private:
  static constexpr int storrelse = 1 << 16;
  // The most bytes read at once: what they decode to, with those the
  // decoder holds back, must fit the text's buffer.
  static constexpr std::size_t maks_bytes = std::min<std::size_t>(
      storrelse, dekoder::bit_som_passer(dekoder::rom_for_dekodet(storrelse)));
  long les_bytes(char* til, std::size_t maks);
  long fyll();
  void les_etter_ctrl_z(bool til_linjeslutt);
  int fd_;
  bool konsoll_;
  bool fil_;  // a file or a pipe, not typed
  dekoder dekoder_;
  utbuffer& tilknyttet_;
  bool ferdig_ = false;
  bool feilet_ = false;
  // Whether a read found the input's end, or failed: each read after it
  // gives the same without reading, so that a terminal is not read past
  // its end, nor a failed read tried again while the text before it is
  // taken.
  bool ende_lest_ = false;
  bool feil_lest_ = false;
  // What forste_bytes read, still to be decoded; whether the text is
  // begun, or a read gave nothing more.
  std::size_t uleste_ = 0;
  bool forste_lest_ = false;
  systemfeil feil_;
  ctrl_z_slutt ctrl_z_;
  void merk_ugyldige(std::size_t m);
  ugyldige_steder ugyldige_;
  // A position kept and no line end read after it yet: one a line is all
  // the line reader needs.
  bool ugyldig_paa_linjen_ = false;
  std::uint64_t levert_ = 0;     // the text handed out before tekst_
  char16_t u16_[storrelse / 2];  // read from a console
  char bytes_[maks_bytes];       // bytes for the decoder
  char tekst_[dekoder::rom_for_dekodet(storrelse)];
};

#endif
