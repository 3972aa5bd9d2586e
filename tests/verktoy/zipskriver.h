// Zip archives written in memory by the published format, for the tests
// and lag_bok: each entry stored or deflated by zlib with its real CRC,
// and the variants a reader must meet (a data descriptor, zip64 fields
// and records, flags), so that a test can also break one on purpose.
#ifndef SNITTPLASSERING_TESTS_ZIPSKRIVER_H
#define SNITTPLASSERING_TESTS_ZIPSKRIVER_H

#include <zlib.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace zipskriving {

inline void u16(std::string& s, std::uint64_t v) {
  for (int i = 0; i < 2; ++i) s += static_cast<char>(v >> (8 * i) & 0xFF);
}
inline void u32(std::string& s, std::uint64_t v) {
  for (int i = 0; i < 4; ++i) s += static_cast<char>(v >> (8 * i) & 0xFF);
}
inline void u64(std::string& s, std::uint64_t v) {
  for (int i = 0; i < 8; ++i) s += static_cast<char>(v >> (8 * i) & 0xFF);
}

inline std::uint32_t crc_av(const std::string& data,
                            std::uint32_t crc = 0) {
  return static_cast<std::uint32_t>(
      crc32(crc, reinterpret_cast<const Bytef*>(data.data()),
            static_cast<uInt>(data.size())));
}

// Deflates piece by piece, raw (no zlib header), as a zip holds it.
class deflater {
 public:
  explicit deflater(int niva = Z_DEFAULT_COMPRESSION,
                    int strategi = Z_DEFAULT_STRATEGY) {
    if (deflateInit2(&z_, niva, Z_DEFLATED, -MAX_WBITS, 8, strategi) != Z_OK)
      throw std::runtime_error("deflateInit2");
  }
  ~deflater() { deflateEnd(&z_); }
  deflater(const deflater&) = delete;
  deflater& operator=(const deflater&) = delete;

  void skriv(const std::string& data) { kjor(data, Z_NO_FLUSH); }
  // The deflated bytes, once the last piece is written.
  std::string slutt() {
    kjor("", Z_FINISH);
    return std::move(ut_);
  }

 private:
  void kjor(const std::string& data, int flush) {
    z_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    z_.avail_in = static_cast<uInt>(data.size());
    char buf[64 * 1024];
    int r;
    do {
      z_.next_out = reinterpret_cast<Bytef*>(buf);
      z_.avail_out = sizeof buf;
      r = deflate(&z_, flush);
      ut_.append(buf, sizeof buf - z_.avail_out);
    } while (z_.avail_out == 0 || (flush == Z_FINISH && r != Z_STREAM_END));
  }
  z_stream z_{};
  std::string ut_;
};

inline std::string deflatert(const std::string& data) {
  deflater d;
  d.skriv(data);
  return d.slutt();
}

struct zipdel {
  std::string navn;
  std::string data;  // as stored: deflated where metode is 8
  std::uint16_t metode = 8;
  std::uint32_t crc = 0;
  std::uint64_t utpakket = 0;
  // Bit 0: encrypted. Bit 3: the local header's CRC and sizes are 0, and
  // a data descriptor after the bytes gives them.
  std::uint16_t flagg = 0;
  bool zip64 = false;  // sizes and offset in zip64 extra fields
  // More in the local header's extra field than the directory has, as
  // writers put time stamps there.
  std::string lokalt_ekstra;
};

// innhold as an entry: deflated (8) or stored (0).
inline zipdel del(const std::string& navn, const std::string& innhold,
                  std::uint16_t metode = 8) {
  zipdel d;
  d.navn = navn;
  d.metode = metode;
  d.data = metode == 8 ? deflatert(innhold) : innhold;
  d.crc = crc_av(innhold);
  d.utpakket = innhold.size();
  return d;
}

// The archive: each local header and its bytes, the central directory
// and its end record; with zip64_slutt the zip64 end record and its
// locator ahead of it, the end record's fields marked as too large.
inline std::string arkiv(const std::vector<zipdel>& deler,
                         bool zip64_slutt = false,
                         const std::string& kommentar = "") {
  constexpr std::uint64_t stor = 0xFFFFFFFF;
  std::string fil;
  std::string katalog;
  for (const zipdel& d : deler) {
    const std::uint64_t lokal = fil.size();
    const bool beskrivelse = (d.flagg & 8) != 0;
    const int versjon = d.zip64 || zip64_slutt ? 45 : 20;
    // The local header.
    fil += "PK\x03\x04";
    u16(fil, versjon);
    u16(fil, d.flagg);
    u16(fil, d.metode);
    u16(fil, 0);     // time
    u16(fil, 0x21);  // 1 January 1980
    u32(fil, beskrivelse ? 0 : d.crc);
    u32(fil, beskrivelse ? 0 : d.zip64 ? stor : d.data.size());
    u32(fil, beskrivelse ? 0 : d.zip64 ? stor : d.utpakket);
    u16(fil, d.navn.size());
    u16(fil, (d.zip64 ? 20 : 0) + d.lokalt_ekstra.size());
    fil += d.navn;
    fil += d.lokalt_ekstra;
    if (d.zip64) {
      u16(fil, 1);
      u16(fil, 16);
      u64(fil, beskrivelse ? 0 : d.utpakket);
      u64(fil, beskrivelse ? 0 : d.data.size());
    }
    fil += d.data;
    if (beskrivelse) {
      fil += "PK\x07\x08";
      u32(fil, d.crc);
      if (d.zip64) {
        u64(fil, d.data.size());
        u64(fil, d.utpakket);
      } else {
        u32(fil, d.data.size());
        u32(fil, d.utpakket);
      }
    }
    // Its central header.
    katalog += "PK\x01\x02";
    u16(katalog, versjon);
    u16(katalog, versjon);
    u16(katalog, d.flagg);
    u16(katalog, d.metode);
    u16(katalog, 0);
    u16(katalog, 0x21);
    u32(katalog, d.crc);
    u32(katalog, d.zip64 ? stor : d.data.size());
    u32(katalog, d.zip64 ? stor : d.utpakket);
    u16(katalog, d.navn.size());
    u16(katalog, d.zip64 ? 28 : 0);
    u16(katalog, 0);  // comment
    u16(katalog, 0);  // disk
    u16(katalog, 0);  // internal attributes
    u32(katalog, 0);  // external attributes
    u32(katalog, d.zip64 ? stor : lokal);
    katalog += d.navn;
    if (d.zip64) {
      u16(katalog, 1);
      u16(katalog, 24);
      u64(katalog, d.utpakket);
      u64(katalog, d.data.size());
      u64(katalog, lokal);
    }
  }
  const std::uint64_t katalog_ved = fil.size();
  fil += katalog;
  if (zip64_slutt) {
    const std::uint64_t ved = fil.size();
    fil += "PK\x06\x06";
    u64(fil, 44);  // the record's size after this field
    u16(fil, 45);
    u16(fil, 45);
    u32(fil, 0);
    u32(fil, 0);
    u64(fil, deler.size());
    u64(fil, deler.size());
    u64(fil, katalog.size());
    u64(fil, katalog_ved);
    fil += "PK\x06\x07";
    u32(fil, 0);
    u64(fil, ved);
    u32(fil, 1);
  }
  fil += "PK\x05\x06";
  u16(fil, 0);
  u16(fil, 0);
  u16(fil, zip64_slutt ? 0xFFFF : deler.size());
  u16(fil, zip64_slutt ? 0xFFFF : deler.size());
  u32(fil, zip64_slutt ? stor : katalog.size());
  u32(fil, zip64_slutt ? stor : katalog_ved);
  u16(fil, kommentar.size());
  fil += kommentar;
  return fil;
}

}  // namespace zipskriving

#endif
