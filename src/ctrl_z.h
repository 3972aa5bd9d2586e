// Ctrl+Z (0x1A), the old end-of-file mark, as both programs read it: it
// ends the input where it stands; from a file or a pipe the rest is then
// read, once what came before it is taken, to see whether it held text.
#ifndef SNITTPLASSERING_CTRL_Z_H
#define SNITTPLASSERING_CTRL_Z_H

#include <cstddef>
#include <string_view>

#include "linjenummer.h"

// What both programs say of text after a Ctrl+Z that ended the input.
constexpr std::string_view ctrl_z_tekst =
    "tekst etter Ctrl+Z (0x1A) er ikke lest";

class ctrl_z_slutt {
 public:
  // les_resten: the input is a file or a pipe, whose rest is read.
  explicit ctrl_z_slutt(bool les_resten) : les_resten_(les_resten) {}

  // The bytes of the text [tekst, tekst + m), just decoded, before the
  // Ctrl+Z that ends the input; m if it holds none. What follows it stays
  // where it is, for resten_i_biten. siste: the input's end came with it.
  std::size_t foer_slutten(const char* tekst, std::size_t m, bool siste);

  // Whether the rest of a file or a pipe after its Ctrl+Z is still to be
  // looked at: no text found in it yet, nor its end.
  bool venter() const { return venter_; }
  // Looks at what the piece held after its Ctrl+Z, the first time it is
  // called: true if that settles it, by text or by the input's end; else
  // the rest is read and each piece given to finn_tekst, until it says
  // true.
  bool resten_i_biten();
  // Output lost, or the rest unreadable: it is looked at no more.
  void glem_resten() { venter_ = false; }
  // Whether text follows in p..slutt: anything but blanks, NULs, line ends
  // and Ctrl+Z. True, too, where siste: the input's end came with it.
  bool finn_tekst(const char* p, const char* slutt, bool siste);
  // Whether it is known if text stands on the Ctrl+Z's own line: a line
  // end or text has followed it, or the input's end.
  bool linjen_kjent() const { return !venter_ || linjeslutt_etter_; }

  // Whether the input went on with text after its Ctrl+Z.
  bool tekst_etter() const { return tekst_etter_; }
  // Whether that text stood on Ctrl+Z's own line.
  bool paa_linjen() const { return paa_linjen_; }
  // The line the input ended in, as its line reader reported it; 0 if
  // none did. The first report counts.
  linjenummer linje() const { return sluttlinje_; }
  void sluttlinje(linjenummer linje) {
    if (sluttlinje_ == 0) sluttlinje_ = linje;
  }

 private:
  bool les_resten_;
  bool venter_ = false;
  const char* etter_ = nullptr;  // what the piece held after it
  const char* etter_slutt_ = nullptr;
  bool i_siste_ = false;  // in the piece the input's end came with
  bool linjeslutt_etter_ = false;
  bool tekst_etter_ = false;
  bool paa_linjen_ = false;
  linjenummer sluttlinje_ = 0;
};

#endif
