// snittliste's command line read with getopt_long.
#include "valg.h"

#include <getopt.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "tegnsett.h"

namespace {

// Values of the options that have no short form: beyond any char, so that
// they never pass for an unknown short option in optopt.
enum : int {
  versjon_valg = 0x100,
  tegnsett_valg,
  ut_tegnsett_valg,
  lag_valg,
  ark_valg,
};

const option lange_valg[] = {
    {"ark", required_argument, nullptr, ark_valg},
    {"felt", required_argument, nullptr, 'f'},
    {"help", no_argument, nullptr, 'h'},
    {"lag", required_argument, nullptr, lag_valg},
    {"navn", required_argument, nullptr, 'n'},
    {"sorter", no_argument, nullptr, 's'},
    {"tegnsett", required_argument, nullptr, tegnsett_valg},
    {"ut-tegnsett", required_argument, nullptr, ut_tegnsett_valg},
    {"version", no_argument, nullptr, versjon_valg},
    {nullptr, 0, nullptr, 0},
};

// '-': files come back as 1 where they stand, in order, so that "/?" is
// known to stand before "--", and argv is never permuted. ':': no word
// from the C library; the messages are the program's own.
constexpr const char* korte_valg = "-:f:hn:s";

// A field number at p, from 1 to maks_feltnummer; p is moved past its
// digits.
bool les_feltnummer(const char*& p, std::size_t& n) {
  n = 0;
  const char* const start = p;
  for (; *p >= '0' && *p <= '9'; ++p) {
    n = n * 10 + static_cast<std::size_t>(*p - '0');
    if (n > maks_feltnummer) return false;
  }
  return p != start && n >= 1;
}

// "3,4,5,6", "3-6" or "3-4,6,8": field numbers, at least minst of them
// and at most maks_feltantall; each above the one before it where
// stigende, else each one not given before.
bool les_feltliste(const char* p, std::vector<std::size_t>& felt,
                   std::size_t minst, bool stigende) {
  std::vector<std::size_t> lest;
  for (;;) {
    std::size_t fra = 0;
    std::size_t til = 0;
    if (!les_feltnummer(p, fra)) return false;
    til = fra;
    if (*p == '-' && !les_feltnummer(++p, til)) return false;
    if (til < fra) return false;
    // A long range fails at its first number too many.
    for (std::size_t n = fra; n <= til; ++n) {
      if (lest.size() == maks_feltantall) return false;
      if (stigende ? !lest.empty() && n <= lest.back()
                   : std::find(lest.begin(), lest.end(), n) != lest.end()) {
        return false;
      }
      lest.push_back(n);
    }
    if (*p == '\0') break;
    if (*p++ != ',') return false;
  }
  if (lest.size() < minst) return false;
  felt = std::move(lest);
  return true;
}

const option* valget_med(int verdi) {
  for (const option* o = lange_valg; o->name != nullptr; ++o) {
    if (o->val == verdi) return o;
  }
  return nullptr;
}

// What getopt_long rejected. optopt names the option when it knows which;
// else a long option matched none, or more than one, and it is the
// argument just passed.
void avvist(valg& v, const char* argument) {
  if (v.feil != valgfeil::ingen) return;
  v.feil = valgfeil::ukjent;
  if (optopt == 0) {  // a long option, as --x or --x=y
    // Named without its value, which may be long and says nothing here.
    const char* const navn = argument + 2;
    const std::size_t lengde = std::strcspn(navn, "=");
    v.hva.assign(argument, 2 + lengde);
    int treff = 0;
    for (const option* o = lange_valg; o->name != nullptr; ++o) {
      if (lengde > 0 && std::strncmp(o->name, navn, lengde) == 0) ++treff;
    }
    if (treff > 1) v.feil = valgfeil::tvetydig;
  } else if (const option* o = valget_med(optopt)) {
    v.feil = o->has_arg == no_argument ? valgfeil::tar_ingen_verdi
                                       : valgfeil::mangler_verdi;
    v.hva = std::string("--") + o->name;
  } else {
    v.hva = {'-', static_cast<char>(optopt)};
  }
}

void feil_verdi(valg& v, valgfeil feil, const char* verdi) {
  if (v.feil != valgfeil::ingen) return;
  v.feil = feil;
  v.hva = verdi;
}

// An empty value is none: "--felt=" as much as "--felt" at the end.
bool tom(valg& v, const char* verdi, const char* navn) {
  if (*verdi != '\0') return false;
  feil_verdi(v, valgfeil::mangler_verdi, navn);
  return true;
}

}  // namespace

valg les_valg(int argc, const char* const* argv, bool windows) {
  valg v;
  const bool posix = std::getenv("POSIXLY_CORRECT") != nullptr;
  // In order, getopt_long writes nothing into argv; the type is its own.
  char* const* const args = const_cast<char* const*>(argv);
  opterr = 0;
  optind = 0;  // from the start, whatever a call before left: glibc's reset
  bool bare_filer = false;
  while (!bare_filer) {
    const int c = getopt_long(argc, args, korte_valg, lange_valg, nullptr);
    if (c == -1) break;
    switch (c) {
      case 1:
        if (windows && std::strcmp(optarg, "/?") == 0) {
          v.hjelp = true;
        } else {
          v.filer.push_back(optarg);
          bare_filer = posix;  // the first file ends the options
        }
        break;
      case 'f':
        if (!tom(v, optarg, "--felt") &&
            !les_feltliste(optarg, v.felt, 4, true)) {
          feil_verdi(v, valgfeil::ugyldig_felt, optarg);
        }
        break;
      case 'n':
        if (!tom(v, optarg, "--navn") &&
            !les_feltliste(optarg, v.navn, 1, false)) {
          feil_verdi(v, valgfeil::ugyldig_navn, optarg);
        }
        break;
      case 'h':
        v.hjelp = true;
        break;
      case lag_valg: {
        const char* p = optarg;
        std::size_t n = 0;
        if (!tom(v, optarg, "--lag") && (!les_feltnummer(p, n) || *p != '\0')) {
          feil_verdi(v, valgfeil::ugyldig_lag, optarg);
        } else {
          v.lag = n;
          v.sorter = v.sorter || n > 0;
        }
        break;
      }
      case ark_valg:
        if (!tom(v, optarg, "--ark")) v.ark.emplace_back(optarg);
        break;
      case 's':
        v.sorter = true;
        break;
      case tegnsett_valg:
        if (!tom(v, optarg, "--tegnsett")) {
          const std::optional<koding> k = tegnsett_for(optarg, false);
          if (!k) feil_verdi(v, valgfeil::ukjent_tegnsett, optarg);
          v.tegnsett = k ? k : v.tegnsett;
        }
        break;
      case ut_tegnsett_valg:
        if (!tom(v, optarg, "--ut-tegnsett")) {
          const std::optional<koding> k = tegnsett_for(optarg, true);
          if (!k) feil_verdi(v, valgfeil::ukjent_ut_tegnsett, optarg);
          v.ut_tegnsett = k ? k : v.ut_tegnsett;
        }
        break;
      case versjon_valg:
        v.versjon = true;
        break;
      default:  // '?' or ':', as the C library has it
        avvist(v, argv[optind - 1]);
        break;
    }
  }
  for (const std::size_t n : v.navn) {
    if (std::find(v.felt.begin(), v.felt.end(), n) != v.felt.end()) {
      feil_verdi(v, valgfeil::felt_i_begge, std::to_string(n).c_str());
      break;
    }
  }
  for (int i = optind; i < argc; ++i) v.filer.push_back(argv[i]);
  if (v.filer.empty()) v.filer.push_back("-");
  return v;
}
