// Where decoded text held input invalid in its encoding: what the input
// buffer tells the line reader beside the text, so that no character a
// valid file may hold has to stand for it.
#ifndef SNITTPLASSERING_UGYLDIGE_H
#define SNITTPLASSERING_UGYLDIGE_H

#include <cstdint>
#include <deque>

struct ugyldige_steder {
  // Positions in the text, counted from its start, rising.
  std::deque<std::uint64_t> steder;
  // Whether a reader takes them: if none does, none are kept.
  bool lest = false;
  // Whether they mark, rather than invalid input, characters a reader
  // may have read wrong, where text is read by the sequence as UTF-8 or a
  // single-byte set (see dekoder::ugyldige); and whether that set is
  // Windows-1252, whose letters then tell another set's (see tegngjetting).
  bool merker = false;
  bool merker_cp1252 = false;

  // Whether a position up to and including til is held; those are
  // dropped.
  bool ta_til(std::uint64_t til) {
    bool noen = false;
    while (!steder.empty() && steder.front() <= til) {
      steder.pop_front();
      noen = true;
    }
    return noen;
  }
};

#endif
