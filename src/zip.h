// A zip archive's entries: the central directory at the file's end read
// by the published format, each entry inflated by zlib as it is read and
// checked against its CRC and size. Bounded, so that a hostile archive
// costs no more than a workbook may.
#ifndef SNITTPLASSERING_ZIP_H
#define SNITTPLASSERING_ZIP_H

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "system.h"

enum class zipfeil {
  ingen,
  ikke_zip,       // no end of central directory
  odelagt,        // a directory or local header that does not hold
  avkortet,       // the file ends before an entry does
  for_stor,       // inflated past maks_utpakket or maks_forhold times
  ukjent_metode,  // neither stored nor deflated, or encrypted
  crc,            // the entry's bytes do not match its CRC or size
  lesefeil,       // the system failed to read: see systemfeil
};

struct zipoppforing {
  std::string navn;
  std::uint16_t metode = 0;  // 0 stored, 8 deflated
  std::uint32_t crc = 0;
  std::uint64_t komprimert = 0;
  std::uint64_t utpakket = 0;
  std::uint64_t lokal = 0;  // its local header's offset
  bool kryptert = false;    // encrypted: not read
};

class zipfil {
 public:
  static constexpr std::uint64_t maks_utpakket = 256ull << 20;
  static constexpr std::uint64_t maks_forhold = 200;

  // Reads the directory of the file open in fd, a regular file that is
  // read by offset and never by its position (ikke_zip where fd is no
  // regular file).
  zipfeil apne(int fd);
  const std::vector<zipoppforing>& oppforinger() const { return alle_; }
  // The entry named navn, exactly; nullptr where there is none.
  const zipoppforing* finn(std::string_view navn) const;
  int fd() const { return fd_; }
  const systemfeil& systemfeilen() const { return feil_; }

 private:
  friend class zipleser;
  int fd_ = -1;
  std::vector<zipoppforing> alle_;
  std::uint64_t data_slutt_ = 0;  // where the entries' bytes end
  systemfeil feil_;
};

// One entry's bytes as they are inflated.
class zipleser {
 public:
  zipleser(const zipfil& z, const zipoppforing& o);
  ~zipleser();
  zipleser(const zipleser&) = delete;
  zipleser& operator=(const zipleser&) = delete;

  // Up to n bytes more; 0 at the entry's end, once its CRC and size are
  // checked; -1 on a fault, which feil() names, and on every call after.
  long les(char* buf, std::size_t n);
  zipfeil feil() const { return feil_; }
  const systemfeil& systemfeilen() const { return sysfeil_; }

 private:
  struct indre;
  std::unique_ptr<indre> indre_;
  zipfeil feil_ = zipfeil::ingen;
  systemfeil sysfeil_;
};

#endif
