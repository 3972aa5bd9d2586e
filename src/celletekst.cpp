/*
 * Turns the forms a cell's value is stored in, numbers, date serials, ISO dates and durations,
 * into a list's text, and reads cell references. Calendar dates are worked out as days since 1970:
 * dager_fra and dato_fra convert between the two, and skriv_dato and skriv_tid write the result.
 * The functions that may refuse their input check it in full before they append, so false leaves
 * ut as it was. Nothing is kept between calls.
 */
#include "celletekst.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

// Spaces at both ends are dropped before the number is read. x may have been written even where
// the answer is false, as for "12a".
bool les_tall(std::string_view tekst, double& x) {
  while (!tekst.empty() && tekst.front() == ' ') tekst.remove_prefix(1);
  while (!tekst.empty() && tekst.back() == ' ') tekst.remove_suffix(1);
  // from_chars takes a leading '-' but no '+'.
  if (!tekst.empty() && tekst.front() == '+') tekst.remove_prefix(1);
  if (tekst.empty()) return false;
  // from_chars, not strtod: the same whatever LC_NUMERIC says.
  const char* slutt = tekst.data() + tekst.size();
  const auto [ved, feil] = std::from_chars(tekst.data(), slutt, x);
  // The whole text must be used up, and isfinite turns away the "inf" and "nan" that from_chars
  // accepts.
  return feil == std::errc() && ved == slutt && std::isfinite(x);
}

// x must be finite: the steps below count on the fixed layout of sign, digit, point, 14 digits,
// 'e' and exponent.
void tall_tekst(double x, std::string& ut) {
  // x at 15 significant digits: d.dddddddddddddde±X.
  char buf[40];
  const auto r = std::to_chars(buf, buf + sizeof buf, x,
                               std::chars_format::scientific, 14);
  const char* p = buf;
  const bool negativ = *p == '-';
  if (negativ) ++p;
  char siffer[15];
  siffer[0] = *p++;
  ++p;  // '.'
  std::memcpy(siffer + 1, p, 14);
  p += 14 + 1;  // 'e'
  int eksponent = 0;
  std::from_chars(*p == '+' ? p + 1 : p, r.ptr, eksponent);
  // Zero is settled here, so that -0.0 gives "0" and not "-0".
  bool null = true;
  for (char c : siffer) null = null && c == '0';
  if (null) {
    ut += '0';
    return;
  }
  // Whole where the digits after the point's place are all 0. 39.99999999999999 rounds to
  // 4.00000000000000e+01: exponent 1, zeros from siffer[2] on, so "40". From exponent 14 up no
  // digit is left to check.
  bool hel = eksponent >= 0;
  for (int i = eksponent + 1; hel && i < 15; ++i) hel = siffer[i] == '0';
  if (hel) {
    if (negativ) ut += '-';
    if (eksponent >= 14) {
      // 123456789012345678 has the digits 123456789012346 and exponent 17, so three zeros follow:
      // 123456789012346000.
      ut.append(siffer, 15);
      ut.append(static_cast<std::size_t>(eksponent - 14), '0');
    } else {
      ut.append(siffer, static_cast<std::size_t>(eksponent) + 1);
    }
    return;
  }
  // Without a format, to_chars gives the shortest text that reads back as x, which may be in
  // exponent form, as 1e-05.
  const auto k = std::to_chars(buf, buf + sizeof buf, x);
  ut.append(buf, k.ptr);
}

bool er_kort_heltall(std::string_view tekst) {
  const bool negativ = !tekst.empty() && tekst[0] == '-';
  if (negativ) tekst.remove_prefix(1);
  // tall_tekst rounds to 15 digits, so a longer integer might not come out as it stands.
  if (tekst.empty() || tekst.size() > 15) return false;
  // "-0" and "007" are refused, as tall_tekst would write "0" and "7".
  if (tekst[0] == '0') return tekst.size() == 1 && !negativ;
  return std::all_of(tekst.begin(), tekst.end(),
                     [](char c) { return c >= '0' && c <= '9'; });
}

namespace {

// Days since 01.01.1970 for a date of the proleptic Gregorian calendar,
// and back (H. Hinnant's algorithms).
constexpr long long dager_fra(long long aar, unsigned maaned, unsigned dag) {
  aar -= maaned <= 2;
  // Rounds down for negative years too, where plain division would round towards zero.
  const long long era = (aar >= 0 ? aar : aar - 399) / 400;
  const unsigned aar_i_era = static_cast<unsigned>(aar - era * 400);
  const unsigned dag_i_aar =
      (153 * (maaned > 2 ? maaned - 3 : maaned + 9) + 2) / 5 + dag - 1;
  const unsigned dag_i_era =
      aar_i_era * 365 + aar_i_era / 4 - aar_i_era / 100 + dag_i_aar;
  return era * 146097 + static_cast<long long>(dag_i_era) - 719468;
}

void dato_fra(long long dager, long long& aar, unsigned& maaned,
              unsigned& dag) {
  dager += 719468;
  const long long era = (dager >= 0 ? dager : dager - 146096) / 146097;
  const unsigned dag_i_era = static_cast<unsigned>(dager - era * 146097);
  // The divisions take out the leap days passed so far, so that the last day of a leap year does
  // not spill into the next year.
  const unsigned aar_i_era =
      (dag_i_era - dag_i_era / 1460 + dag_i_era / 36524 - dag_i_era / 146096) /
      365;
  const unsigned dag_i_aar =
      dag_i_era - (365 * aar_i_era + aar_i_era / 4 - aar_i_era / 100);
  const unsigned mp = (5 * dag_i_aar + 2) / 153;
  dag = dag_i_aar - (153 * mp + 2) / 5 + 1;
  // mp counts months from March as 0; 10 and 11 are January and February, which belong to the next
  // calendar year, hence the year added below.
  maaned = mp < 10 ? mp + 3 : mp - 9;
  aar = static_cast<long long>(aar_i_era) + era * 400 + (maaned <= 2);
}

// Writes the last two digits of n; callers split or handle larger values themselves.
void to_siffer(unsigned n, std::string& ut) {
  ut += static_cast<char>('0' + n / 10 % 10);
  ut += static_cast<char>('0' + n % 10);
}

void skriv_dato(long long aar, unsigned maaned, unsigned dag,
                std::string& ut) {
  to_siffer(dag, ut);
  ut += '.';
  to_siffer(maaned, ut);
  ut += '.';
  const auto a = static_cast<unsigned>(aar);  // 1 to 9999
  to_siffer(a / 100, ut);
  to_siffer(a % 100, ut);
}

// sekunder must not be negative. Hours take two digits or as many as they need: 360000 gives
// "100:00:00".
void skriv_tid(long long sekunder, std::string& ut) {
  const long long timer = sekunder / 3600;
  if (timer < 100) {
    to_siffer(static_cast<unsigned>(timer), ut);
  } else {
    ut += std::to_string(timer);
  }
  ut += ':';
  to_siffer(static_cast<unsigned>(sekunder / 60 % 60), ut);
  ut += ':';
  to_siffer(static_cast<unsigned>(sekunder % 60), ut);
}

// 30.12.1899, the day from which serials past 60 count, since 1970.
constexpr long long serie_null = dager_fra(1899, 12, 30);
constexpr long long siste_dag = dager_fra(9999, 12, 31);

}  // namespace

bool serietall_tekst(double x, tallvisning v, bool dato1904,
                     std::string& ut) {
  // Written as !(x >= 0) so that NaN fails too. The upper bound is a coarse one that keeps the
  // seconds within range; the exact last day is checked further down.
  if (!(x >= 0) || x > 3e6) return false;
  // A plain number is no date: the answer is false, and the caller has to write it another way.
  if (v == tallvisning::tall) return false;
  // Whole seconds, as a sheet shows them rounded; a date alone is the
  // day the serial is in, whatever its time.
  const long long alle = std::llround(x * 86400.0);
  // 1.999999 is still day 1 as a date alone, but with its time it rounds to 172800 seconds and
  // becomes day 2 at 00:00:00.
  long long dag = v == tallvisning::dato ? static_cast<long long>(x)
                                          : alle / 86400;
  const long long sekund = alle % 86400;
  // An elapsed time keeps its whole days as hours: 1.5 is 36:00:00 here and 12:00:00 as a time of
  // day.
  if (v == tallvisning::varighet) {
    skriv_tid(alle, ut);
    return true;
  }
  if (v == tallvisning::tid) {
    skriv_tid(sekund, ut);
    return true;
  }
  long long aar = 0;
  unsigned maaned = 0;
  unsigned d = 0;
  if (dato1904) {
    dag += dager_fra(1904, 1, 1);
  } else if (dag == 0) {
    // Serial 0 is shown as the day before the first of January.
    aar = 1900;
    maaned = 1;
  } else if (dag == 60) {
    // dato_fra can't give this day, which the calendar lacks, so it is set by hand.
    aar = 1900;
    maaned = 2;
    d = 29;
  } else {
    // Serials below 60 lie before the false leap day and need one day more: 1 gives 30.12.1899 + 2
    // = 01.01.1900, while 61 gives 30.12.1899 + 61 = 01.03.1900.
    dag += serie_null + (dag < 60 ? 1 : 0);
  }
  // A month still 0 means the date was not set by hand above.
  if (maaned == 0) {
    if (dag > siste_dag) return false;
    dato_fra(dag, aar, maaned, d);
  }
  skriv_dato(aar, maaned, d, ut);
  if (v == tallvisning::dato_tid) {
    ut += ' ';
    skriv_tid(sekund, ut);
  }
  return true;
}

namespace {

// n digits at p as a number; false where one is no digit.
bool siffer_ved(std::string_view s, std::size_t p, std::size_t n,
                unsigned& verdi) {
  // Checked before anything is read, so callers may ask past the end of a short text.
  if (p + n > s.size()) return false;
  verdi = 0;
  for (std::size_t i = p; i < p + n; ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    verdi = verdi * 10 + static_cast<unsigned>(s[i] - '0');
  }
  return true;
}

// Whether the date exists: 29.02.2000 does, 29.02.1900 does not.
bool dager_i(unsigned aar, unsigned maaned, unsigned dag) {
  static const unsigned lengde[] = {31, 28, 31, 30, 31, 30,
                                    31, 31, 30, 31, 30, 31};
  if (maaned < 1 || maaned > 12 || dag < 1) return false;
  const bool skudd = (aar % 4 == 0 && aar % 100 != 0) || aar % 400 == 0;
  return dag <= lengde[maaned - 1] + (maaned == 2 && skudd ? 1 : 0);
}

}  // namespace

bool iso_dato_tekst(std::string_view iso, std::string& ut) {
  unsigned aar = 0;
  unsigned maaned = 0;
  unsigned dag = 0;
  // The length is tested before iso[4] and iso[7] are read, so this order must stand.
  if (!siffer_ved(iso, 0, 4, aar) || iso.size() < 10 || iso[4] != '-' ||
      !siffer_ved(iso, 5, 2, maaned) || iso[7] != '-' ||
      !siffer_ved(iso, 8, 2, dag) || aar == 0 ||
      !dager_i(aar, maaned, dag)) {
    return false;
  }
  std::string_view rest = iso.substr(10);
  if (rest.empty() || rest == "Z") {
    skriv_dato(aar, maaned, dag, ut);
    return true;
  }
  unsigned t = 0;
  unsigned m = 0;
  unsigned s = 0;
  if (rest.size() < 9 || rest[0] != 'T' || !siffer_ved(rest, 1, 2, t) ||
      rest[3] != ':' || !siffer_ved(rest, 4, 2, m) || rest[6] != ':' ||
      !siffer_ved(rest, 7, 2, s) || t > 23 || m > 59 || s > 59) {
    return false;
  }
  rest.remove_prefix(9);
  // A fraction of a second rounds, which may make the next day.
  long long sekunder = t * 3600LL + m * 60LL + s;
  if (!rest.empty() && rest[0] == '.') {
    std::size_t i = 1;
    while (i < rest.size() && rest[i] >= '0' && rest[i] <= '9') ++i;
    if (i == 1) return false;
    // The first decimal alone decides the rounding, half going up.
    if (rest[1] >= '5') ++sekunder;
    rest.remove_prefix(i);
  }
  // A zone after it is the time as written there: it is shown so.
  if (!rest.empty() && rest != "Z" &&
      !((rest[0] == '+' || rest[0] == '-') && rest.size() == 6)) {
    return false;
  }
  // 2024-12-31T23:59:59.5 has become 86400 seconds, which gives one day more and 01.01.2025
  // 00:00:00.
  long long dager = dager_fra(aar, maaned, dag) + sekunder / 86400;
  sekunder %= 86400;
  long long a = 0;
  dato_fra(dager, a, maaned, dag);
  // Rounding may carry the last second of 9999 into a year of five digits.
  if (a > 9999) return false;
  skriv_dato(a, maaned, dag, ut);
  ut += ' ';
  skriv_tid(sekunder, ut);
  return true;
}

// Adds the parts up as seconds: "P1DT2H30M" is 86400 + 7200 + 1800 = 95400, written 26:30:00.
bool varighet_tekst(std::string_view varighet, std::string& ut) {
  std::string_view s = varighet;
  const bool negativ = !s.empty() && s[0] == '-';
  if (negativ) s.remove_prefix(1);
  if (s.empty() || s[0] != 'P') return false;
  s.remove_prefix(1);
  // Each part: digits, a fraction only on the seconds, then its letter.
  double sekunder = 0;
  bool tid = false;
  bool noe = false;
  std::size_t rekkefolge = 0;  // D, H, M, S in order, each once
  while (!s.empty()) {
    if (s[0] == 'T' && !tid) {
      tid = true;
      s.remove_prefix(1);
      continue;
    }
    std::size_t i = 0;
    while (i < s.size() && ((s[i] >= '0' && s[i] <= '9') || s[i] == '.')) ++i;
    // Refuses a letter with no number before it, a number with no letter after it, and overlong
    // numbers.
    if (i == 0 || i >= s.size() || i > 20) return false;
    double n = 0;
    if (!les_tall(s.substr(0, i), n)) return false;
    const char enhet = s[i];
    const bool brok = s.substr(0, i).find('.') != std::string_view::npos;
    std::size_t plass = 0;
    double faktor = 0;
    if (enhet == 'D' && !tid) {
      plass = 1;
      faktor = 86400;
    } else if (enhet == 'H' && tid) {
      plass = 2;
      faktor = 3600;
    } else if (enhet == 'M' && tid) {
      plass = 3;
      faktor = 60;
    } else if (enhet == 'S' && tid) {
      plass = 4;
      faktor = 1;
    } else {
      // Years, weeks and an M before the T, which means months, end here.
      return false;
    }
    // The place must rise from part to part, which refuses both repeats and a wrong order.
    if (plass <= rekkefolge || (brok && enhet != 'S')) return false;
    rekkefolge = plass;
    sekunder += n * faktor;
    noe = true;
    s.remove_prefix(i + 1);
  }
  // "P" and "PT" alone hold no part and are refused. The bound keeps llround within range.
  if (!noe || sekunder > 1e12) return false;
  const long long hele = std::llround(sekunder);
  // No sign before a duration that rounds to zero: "-PT0.4S" gives 00:00:00.
  if (negativ && hele != 0) ut += '-';
  skriv_tid(hele, ut);
  return true;
}

bool les_cellereferanse(std::string_view ref, std::uint32_t& kolonne,
                        std::uint32_t& rad) {
  std::size_t i = 0;
  std::uint32_t k = 0;
  // A fifth letter is read so that it can be refused below.
  while (i < ref.size() && i < 5) {
    char c = ref[i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c < 'A' || c > 'Z') break;
    // Letters are digits from 1 to 26 in base 26: "AA" is 1 * 26 + 1 = 27, column 26 counted from
    // 0.
    k = k * 26 + static_cast<std::uint32_t>(c - 'A' + 1);
    ++i;
  }
  if (i == 0 || i > 4) return false;
  std::uint32_t r = 0;
  const std::size_t forste = i;
  for (; i < ref.size(); ++i) {
    // Nine digits at most, so r can't overflow 32 bits.
    if (ref[i] < '0' || ref[i] > '9' || i - forste >= 9) return false;
    r = r * 10 + static_cast<std::uint32_t>(ref[i] - '0');
  }
  // "C0" is refused, so a row of 0 from here means that no row was given.
  if (i > forste && r == 0) return false;
  kolonne = k - 1;
  rad = r;
  return true;
}
