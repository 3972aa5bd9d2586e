// The zip container as the published format (PKWARE's APPNOTE) lays it
// out: the end of central directory record at the file's end, zip64's
// records where the sizes need them, the central directory, and each
// entry's local header before its bytes. Every offset and size is checked
// against the file before it is read, and every entry against its bounds
// while it is inflated.
#include "zip.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <utility>

namespace {

constexpr std::size_t blokk = std::size_t{64} * 1024;  // one read of the file
constexpr std::uint64_t eocd_lengde = 22;
constexpr std::uint64_t maks_kommentar = 0xFFFF;
constexpr std::uint64_t zip64_lokator_lengde = 20;
constexpr std::uint64_t zip64_eocd_lengde = 56;
constexpr std::uint64_t sentral_lengde = 46;
constexpr std::uint64_t lokal_lengde = 30;
// The ratio is judged only past this many inflated bytes, so that a tiny
// entry of repeated bytes is never taken for a bomb.
constexpr std::uint64_t forhold_fra = 1u << 20;
// A workbook has some dozens of entries: a directory past these is no
// workbook's, and would cost memory in proportion to it.
constexpr std::uint64_t maks_katalog = 16u << 20;
constexpr std::uint64_t maks_oppforinger = 100000;

std::uint16_t u16(const unsigned char* p) {
  return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

std::uint32_t u32(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) |
         static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 |
         static_cast<std::uint32_t>(p[3]) << 24;
}

std::uint64_t u64(const unsigned char* p) {
  return static_cast<std::uint64_t>(u32(p)) |
         static_cast<std::uint64_t>(u32(p + 4)) << 32;
}

bool signatur(const unsigned char* p, unsigned char a, unsigned char b) {
  return p[0] == 'P' && p[1] == 'K' && p[2] == a && p[3] == b;
}

// Exactly n bytes at ved, in reads of at most a block: ingen, avkortet
// where the file ends first, or lesefeil.
zipfeil les_alt(int fd, std::uint64_t ved, unsigned char* buf, std::size_t n,
                systemfeil& feil) {
  std::size_t lest = 0;
  while (lest < n) {
    const long m = les_ved(fd, ved + lest, reinterpret_cast<char*>(buf) + lest,
                           std::min(n - lest, blokk), feil);
    if (m < 0) return zipfeil::lesefeil;
    if (m == 0) return zipfeil::avkortet;
    lest += static_cast<std::size_t>(m);
  }
  return zipfeil::ingen;
}

// The bytes from fra to til of the file, read in order a block at a time.
class strom {
 public:
  strom(int fd, std::uint64_t fra, std::uint64_t til, systemfeil& feil)
      : fd_(fd), ved_(fra), til_(til), feil_(feil), buf_(blokk) {}

  // The next n bytes to ut; odelagt where they pass til.
  zipfeil hent(unsigned char* ut, std::size_t n) {
    if (n > til_ - ved_) return zipfeil::odelagt;
    while (n > 0) {
      if (start_ == slutt_) {
        const std::size_t m = static_cast<std::size_t>(
            std::min<std::uint64_t>(blokk, til_ - ved_));
        const zipfeil f = les_alt(fd_, ved_, buf_.data(), m, feil_);
        if (f != zipfeil::ingen) return f;
        start_ = 0;
        slutt_ = m;
      }
      const std::size_t k = std::min(n, slutt_ - start_);
      std::memcpy(ut, buf_.data() + start_, k);
      start_ += k;
      ved_ += k;
      ut += k;
      n -= k;
    }
    return zipfeil::ingen;
  }

 private:
  int fd_;
  std::uint64_t ved_;  // the offset of the next byte handed out
  std::uint64_t til_;
  systemfeil& feil_;
  std::vector<unsigned char> buf_;
  std::size_t start_ = 0;  // buf_ holds the bytes from ved_ at start_
  std::size_t slutt_ = 0;
};

// A zip64 extended information field in a central header's extra field:
// the sizes and the offset that the header marks as too large for it
// (0xFFFFFFFF), in that order.
zipfeil les_zip64_felt(const unsigned char* ekstra, std::size_t n,
                       zipoppforing& o) {
  bool utpakket = o.utpakket == 0xFFFFFFFFu;
  bool komprimert = o.komprimert == 0xFFFFFFFFu;
  bool lokal = o.lokal == 0xFFFFFFFFu;
  std::size_t i = 0;
  while (i + 4 <= n) {
    const std::uint16_t id = u16(ekstra + i);
    const std::size_t lengde = u16(ekstra + i + 2);
    i += 4;
    if (lengde > n - i) return zipfeil::odelagt;
    if (id == 0x0001) {
      const unsigned char* p = ekstra + i;
      std::size_t igjen = lengde;
      for (auto [trengs, felt] :
           {std::pair{&utpakket, &o.utpakket},
            std::pair{&komprimert, &o.komprimert},
            std::pair{&lokal, &o.lokal}}) {
        if (!*trengs) continue;
        if (igjen < 8) return zipfeil::odelagt;
        *felt = u64(p);
        *trengs = false;
        p += 8;
        igjen -= 8;
      }
    }
    i += lengde;
  }
  // A field marked as too large, but not given here.
  return utpakket || komprimert || lokal ? zipfeil::odelagt : zipfeil::ingen;
}

}  // namespace

zipfeil zipfil::apne(int fd) {
  fd_ = fd;
  alle_.clear();
  data_slutt_ = 0;
  std::uint64_t storrelse = 0;
  if (!filstorrelse(fd, storrelse)) return zipfeil::ikke_zip;

  // The end record is the last in the file, ahead of a comment of up to
  // 64 KiB. A file that starts as a zip and has none was cut short.
  const std::uint64_t hale_lengde =
      std::min(storrelse, eocd_lengde + maks_kommentar);
  std::vector<unsigned char> hale(static_cast<std::size_t>(hale_lengde));
  zipfeil f =
      les_alt(fd, storrelse - hale_lengde, hale.data(), hale.size(), feil_);
  if (f != zipfeil::ingen) return f;
  // The last signature whose comment ends at the file's end; failing that,
  // the last whose comment fits (some writers leave bytes after it).
  std::size_t eocd = hale.size();
  std::size_t passer = hale.size();
  for (std::size_t i = hale.size() >= eocd_lengde ? hale.size() - eocd_lengde + 1
                                                  : 0;
       i-- > 0;) {
    const unsigned char* p = hale.data() + i;
    if (!signatur(p, 5, 6)) continue;
    const std::size_t slutt = i + eocd_lengde + u16(p + 20);
    if (slutt == hale.size()) {
      eocd = i;
      break;
    }
    if (slutt < hale.size() && passer == hale.size()) passer = i;
  }
  if (eocd == hale.size()) eocd = passer;
  if (eocd == hale.size()) {
    unsigned char start[4] = {};
    if (storrelse >= 4 && les_alt(fd, 0, start, 4, feil_) == zipfeil::ingen &&
        signatur(start, 3, 4)) {
      return zipfeil::avkortet;
    }
    return zipfeil::ikke_zip;
  }
  const unsigned char* e = hale.data() + eocd;
  const std::uint64_t eocd_ved = storrelse - hale_lengde + eocd;
  std::uint64_t disk = u16(e + 4);
  std::uint64_t katalogdisk = u16(e + 6);
  std::uint64_t antall_her = u16(e + 8);
  std::uint64_t antall = u16(e + 10);
  std::uint64_t katalog_lengde = u32(e + 12);
  std::uint64_t katalog = u32(e + 16);
  // Where the directory must end: at the end record, or at zip64's.
  std::uint64_t katalog_slutt = eocd_ved;

  // zip64: a locator just ahead of the end record names the zip64 end
  // record, whose fields replace those marked as too large for it.
  if (eocd_ved >= zip64_lokator_lengde) {
    unsigned char lokator[zip64_lokator_lengde];
    f = les_alt(fd, eocd_ved - zip64_lokator_lengde, lokator, sizeof lokator,
                feil_);
    if (f != zipfeil::ingen) return f;
    if (signatur(lokator, 6, 7)) {
      const std::uint64_t ved = u64(lokator + 8);
      if (u32(lokator + 4) != 0 || u32(lokator + 16) > 1)
        return zipfeil::odelagt;
      if (ved > eocd_ved - zip64_lokator_lengde ||
          eocd_ved - zip64_lokator_lengde - ved < zip64_eocd_lengde) {
        return zipfeil::odelagt;
      }
      unsigned char z[zip64_eocd_lengde];
      f = les_alt(fd, ved, z, sizeof z, feil_);
      if (f != zipfeil::ingen) return f;
      if (!signatur(z, 6, 6)) return zipfeil::odelagt;
      disk = u32(z + 16);
      katalogdisk = u32(z + 20);
      antall_her = u64(z + 24);
      antall = u64(z + 32);
      katalog_lengde = u64(z + 40);
      katalog = u64(z + 48);
      katalog_slutt = ved;
    }
  }
  if (disk != 0 || katalogdisk != 0 || antall_her != antall)
    return zipfeil::odelagt;  // an archive split over several files
  if (katalog > katalog_slutt || katalog_lengde > katalog_slutt - katalog ||
      antall > katalog_lengde / sentral_lengde) {
    return zipfeil::odelagt;
  }
  if (katalog_lengde > maks_katalog || antall > maks_oppforinger)
    return zipfeil::for_stor;

  strom s(fd, katalog, katalog + katalog_lengde, feil_);
  std::vector<unsigned char> felt;
  alle_.reserve(static_cast<std::size_t>(antall));
  for (std::uint64_t k = 0; k < antall; ++k) {
    unsigned char h[sentral_lengde];
    f = s.hent(h, sizeof h);
    if (f != zipfeil::ingen) return f;
    if (!signatur(h, 1, 2)) return zipfeil::odelagt;
    zipoppforing o;
    const std::uint16_t flagg = u16(h + 8);
    o.kryptert = (flagg & 1) != 0;
    o.metode = u16(h + 10);
    o.crc = u32(h + 16);
    o.komprimert = u32(h + 20);
    o.utpakket = u32(h + 24);
    const std::size_t navnlengde = u16(h + 28);
    const std::size_t ekstralengde = u16(h + 30);
    const std::size_t kommentarlengde = u16(h + 32);
    o.lokal = u32(h + 42);
    felt.resize(navnlengde + ekstralengde + kommentarlengde);
    f = s.hent(felt.data(), felt.size());
    if (f != zipfeil::ingen) return f;
    o.navn.assign(reinterpret_cast<const char*>(felt.data()), navnlengde);
    f = les_zip64_felt(felt.data() + navnlengde, ekstralengde, o);
    if (f != zipfeil::ingen) return f;
    // Its local header and bytes lie ahead of the directory.
    if (o.lokal > katalog || katalog - o.lokal < lokal_lengde ||
        o.komprimert > katalog - o.lokal - lokal_lengde) {
      return zipfeil::odelagt;
    }
    if (o.metode == 0 && !o.kryptert && o.komprimert != o.utpakket)
      return zipfeil::odelagt;
    alle_.push_back(std::move(o));
  }
  data_slutt_ = katalog;
  return zipfeil::ingen;
}

const zipoppforing* zipfil::finn(std::string_view navn) const {
  const auto i = std::find_if(alle_.begin(), alle_.end(),
                              [navn](const zipoppforing& o) { return o.navn == navn; });
  return i == alle_.end() ? nullptr : &*i;
}

struct zipleser::indre {
  int fd = -1;
  zipoppforing o;
  std::uint64_t data_slutt = 0;
  bool startet = false;
  bool ferdig = false;  // the stream's end is reached and checked
  std::uint64_t ved = 0;   // the offset of the next compressed byte
  std::uint64_t igjen = 0;  // compressed bytes not yet read
  std::uint64_t ut = 0;     // bytes handed out
  std::uint32_t crc = 0;
  // Inflated bytes past this are a fault: the entry's declared size, the
  // bound, or the ratio's.
  std::uint64_t grense = 0;
  z_stream z{};
  bool z_klar = false;
  std::vector<unsigned char> buf;

  ~indre() {
    if (z_klar) inflateEnd(&z);
  }
};

zipleser::zipleser(const zipfil& z, const zipoppforing& o)
    : indre_(new indre) {
  indre_->fd = z.fd_;
  indre_->o = o;
  indre_->data_slutt = z.data_slutt_;
}

zipleser::~zipleser() = default;

namespace {

// What passing the limit means: past a bound, or past the size the
// directory gives.
zipfeil over_grensen(std::uint64_t ut, std::uint64_t komprimert) {
  if (ut > zipfil::maks_utpakket) return zipfeil::for_stor;
  // ut > komprimert * maks_forhold, without the product's overflow.
  if (ut > forhold_fra && (ut - 1) / zipfil::maks_forhold >= komprimert)
    return zipfeil::for_stor;
  return zipfeil::crc;
}

}  // namespace

long zipleser::les(char* buf, std::size_t n) {
  if (feil_ != zipfeil::ingen) return -1;
  indre& d = *indre_;
  const auto feilet = [this](zipfeil f) {
    feil_ = f;
    return -1L;
  };
  // At the entry's end: its size and CRC as the directory gives them.
  const auto slutt = [&d, &feilet]() {
    if (d.ut != d.o.utpakket || d.crc != d.o.crc) return feilet(zipfeil::crc);
    return 0L;
  };
  if (!d.startet) {
    d.startet = true;
    const zipoppforing& o = d.o;
    if (d.fd < 0) return feilet(zipfeil::odelagt);
    if (o.kryptert || (o.metode != 0 && o.metode != 8))
      return feilet(zipfeil::ukjent_metode);
    if (o.utpakket > zipfil::maks_utpakket) return feilet(zipfeil::for_stor);
    unsigned char h[lokal_lengde];
    const zipfeil f = les_alt(d.fd, o.lokal, h, sizeof h, sysfeil_);
    if (f != zipfeil::ingen) return feilet(f);
    if (!signatur(h, 3, 4)) return feilet(zipfeil::odelagt);
    // The local header's own name and extra field, which may differ from
    // the directory's in length.
    const std::uint64_t data =
        o.lokal + lokal_lengde + u16(h + 26) + u16(h + 28);
    if (data > d.data_slutt || o.komprimert > d.data_slutt - data)
      return feilet(zipfeil::odelagt);
    d.ved = data;
    d.igjen = o.komprimert;
    d.crc = static_cast<std::uint32_t>(crc32(0, nullptr, 0));
    // komprimert is within the file, so the product does not overflow.
    const std::uint64_t forholdsgrense =
        std::max(forhold_fra, o.komprimert * zipfil::maks_forhold);
    d.grense = std::min({o.utpakket, zipfil::maks_utpakket, forholdsgrense});
    d.buf.resize(blokk);
    // An empty entry some writers deflate to no bytes at all.
    d.ferdig = o.komprimert == 0 && o.utpakket == 0;
    if (o.metode == 8 && !d.ferdig) {
      if (inflateInit2(&d.z, -MAX_WBITS) != Z_OK)
        return feilet(zipfeil::odelagt);
      d.z_klar = true;
    }
  }
  if (d.ferdig) return slutt();
  if (n == 0) return 0;
  // Never more at once than long and zlib's counters hold, nor more than
  // one byte past the limit: the bound stops inflating at once.
  n = std::min<std::size_t>(n, 1u << 30);
  n = static_cast<std::size_t>(
      std::min<std::uint64_t>(n, d.grense - d.ut + 1));
  std::size_t gitt = 0;
  if (d.o.metode == 0) {
    const std::size_t m = static_cast<std::size_t>(
        std::min<std::uint64_t>(std::min(n, blokk), d.igjen));
    const zipfeil f = les_alt(d.fd, d.ved, d.buf.data(), m, sysfeil_);
    if (f != zipfeil::ingen) return feilet(f);
    std::memcpy(buf, d.buf.data(), m);
    d.ved += m;
    d.igjen -= m;
    gitt = m;
    d.ferdig = d.igjen == 0;
  } else {
    while (gitt == 0 && !d.ferdig) {
      if (d.z.avail_in == 0 && d.igjen > 0) {
        const std::size_t m =
            static_cast<std::size_t>(std::min<std::uint64_t>(blokk, d.igjen));
        const zipfeil f = les_alt(d.fd, d.ved, d.buf.data(), m, sysfeil_);
        if (f != zipfeil::ingen) return feilet(f);
        d.ved += m;
        d.igjen -= m;
        d.z.next_in = d.buf.data();
        d.z.avail_in = static_cast<uInt>(m);
      }
      d.z.next_out = reinterpret_cast<Bytef*>(buf);
      d.z.avail_out = static_cast<uInt>(n);
      const int r = inflate(&d.z, Z_NO_FLUSH);
      gitt = n - d.z.avail_out;
      if (r == Z_STREAM_END) {
        d.ferdig = true;
      } else if ((r != Z_OK && r != Z_BUF_ERROR) ||
                 (gitt == 0 && d.z.avail_in == 0 && d.igjen == 0)) {
        // Invalid, or its bytes end mid-stream.
        return feilet(zipfeil::odelagt);
      }
    }
  }
  d.ut += gitt;
  if (d.ut > d.grense) return feilet(over_grensen(d.ut, d.o.komprimert));
  d.crc = static_cast<std::uint32_t>(crc32(
      d.crc, reinterpret_cast<const Bytef*>(buf), static_cast<uInt>(gitt)));
  if (gitt == 0) return slutt();
  return static_cast<long>(gitt);
}
