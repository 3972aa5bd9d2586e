// Writes N participants, four placements from 1 to 60 a line, the same
// every time for the same N.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  const long antall = argc > 1 ? std::atol(argv[1]) : 1000000;
  std::uint64_t tilstand = 0x9E3779B97F4A7C15ULL;
  auto plassering = [&tilstand] {
    tilstand ^= tilstand << 13;
    tilstand ^= tilstand >> 7;
    tilstand ^= tilstand << 17;
    return static_cast<int>(tilstand % 60) + 1;
  };
  for (long i = 0; i < antall; ++i) {
    const int a = plassering(), b = plassering(), c = plassering(),
              d = plassering();
    if (std::printf("%d %d %d %d\n", a, b, c, d) < 0) return 1;
  }
  return std::fflush(stdout) == 0 ? 0 : 1;
}
