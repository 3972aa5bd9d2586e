// Lines read from decoded text in large pieces, with the line ends of
// every platform.
#include "linjeleser.h"

#include <algorithm>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "strombuffer.h"

namespace {

using spor = std::char_traits<char>;

}  // namespace

// The buffer is written before it is read.
// cppcheck-suppress uninitMemberVar
linjeleser::linjeleser(std::streambuf& kilde, ugyldige_steder* ugyldige,
                       innbuffer* inn)
    : kilde_(kilde), inn_(inn), ugyldige_(ugyldige) {
  if (ugyldige_ != nullptr) ugyldige_->lest = true;
}

// Whether the line the input ended in was cut off from its own end; the
// buffer learns which line that is, for its messages. Where the input
// ended at a line end there is none to cut, and nothing after a Ctrl+Z
// is waited for.
bool linjeleser::avbrutt() {
  if (inn_ == nullptr) return false;
  inn_->sluttlinje(nummer_ + 1);
  return lengde_ > 0 && inn_->siste_linje_avbrutt();
}

// What is there, without waiting for a full buffer: from a terminal or a
// pipe, each line gives its row as soon as it has come.
bool linjeleser::fyll() {
  if (spor::eq_int_type(kilde_.sgetc(), spor::eof())) return false;
  const std::streamsize klar = kilde_.in_avail();
  const std::streamsize plass = sizeof buf_;
  hentet_ += static_cast<std::uint64_t>(slutt_ - buf_);
  const std::streamsize n = kilde_.sgetn(buf_, klar < plass ? klar : plass);
  p_ = buf_;
  lf_ = nullptr;
  slutt_ = buf_ + n;
  return n > 0;
}

// The first line end from p on in the buffer, or its end. The next LF is
// kept from line to line, so that two searches by memchr, one short, find
// it: 200 instructions a member fewer than a look at each character
// (bench/README.md), and a file of lone CRs still reads each byte once
// for LF.
const char* linjeleser::linjeslutt(const char* p) {
#ifdef __SSE2__
  // With SSE2 both at once, 16 bytes at a time, the last 16 of the buffer
  // over the block before; each byte is still read once, lone CRs or not
  // (make bench: 2,310 -> 2,275 instructions a member).
  const __m128i lf16 = _mm_set1_epi8('\n');
  const __m128i cr16 = _mm_set1_epi8('\r');
  for (; slutt_ - p >= 16; p += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const int m = _mm_movemask_epi8(
        _mm_or_si128(_mm_cmpeq_epi8(v, lf16), _mm_cmpeq_epi8(v, cr16)));
    if (m != 0) return p + __builtin_ctz(static_cast<unsigned>(m));
  }
  if (p == slutt_) return slutt_;
  if (slutt_ - buf_ >= 16) {
    const char* const blokk = slutt_ - 16;
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(blokk));
    const auto m = static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(
                       _mm_cmpeq_epi8(v, lf16), _mm_cmpeq_epi8(v, cr16)))) >>
                   (p - blokk);
    return m != 0 ? p + __builtin_ctz(m) : slutt_;
  }
#endif
  if (lf_ == nullptr || lf_ < p) {
    const void* lf = std::memchr(p, '\n', static_cast<std::size_t>(slutt_ - p));
    lf_ = lf == nullptr ? slutt_ : static_cast<const char*>(lf);
  }
  const void* cr = std::memchr(p, '\r', static_cast<std::size_t>(lf_ - p));
  return cr == nullptr ? lf_ : static_cast<const char*>(cr);
}

// Keeps what fits within maks_lengde; the length counts the rest too.
void linjeleser::legg_til(const char* start, const char* stopp) {
  const std::size_t n = static_cast<std::size_t>(stopp - start);
  if (lengde_ < maks_lengde) {
    lang_.append(start, std::min(n, maks_lengde - lengde_));
  }
  lengde_ += n;
}

// Whether the text up to and including p held invalid input: the line
// that ends there takes it.
bool linjeleser::ugyldig_til(const char* p) {
  if (ugyldige_ == nullptr || ugyldige_->steder.empty()) return false;
  return ugyldige_->ta_til(hentet_ + static_cast<std::uint64_t>(p - buf_));
}

// Out of line: the empty string it swaps with would cost every line a
// check of the stack.
[[gnu::noinline]] void linjeleser::slipp() {
  if (lang_.capacity() > sizeof buf_) {
    std::string().swap(lang_);
  } else {
    lang_.clear();
  }
}

bool linjeleser::neste(std::string_view& linje, bool& for_lang) {
  if (lengde_ > 0) slipp();  // the line before spanned reads
  lengde_ = 0;
  if (inn_ != nullptr && inn_->utdata_tapt()) return false;
  for (;;) {
    if (p_ == slutt_ && (ferdig_ || !fyll())) {
      ferdig_ = true;
      if (avbrutt() || lengde_ == 0) return false;
      break;  // a last line without a line end
    }
    if (cr_) {
      cr_ = false;
      if (*p_ == '\n') {
        ++p_;
        continue;
      }
    }
    const char* e = linjeslutt(p_);
    if (e == slutt_) {
      legg_til(p_, e);
      p_ = e;
      continue;
    }
    const char c = *e;
    if (lengde_ == 0) {
      // The whole line in this piece: no copy.
      linje = std::string_view(p_, static_cast<std::size_t>(e - p_));
    } else {
      legg_til(p_, e);
      linje = lang_;
    }
    ugyldig_ = ugyldig_til(e);
    p_ = e + 1;
    cr_ = c == '\r';
    for_lang = lengde_ > maks_lengde;
    ++nummer_;
    return true;
  }
  ugyldig_ = ugyldig_til(slutt_);
  linje = lang_;
  for_lang = lengde_ > maks_lengde;
  ++nummer_;
  return true;
}
