// Streams as pipes carry them: input that arrives in pieces, and a batch
// whose output pipe fills while the program is stopped and continued, or
// was left non-blocking: nothing is lost or written twice.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <string>

#include "dialog.h"

namespace {

using namespace dialog;

// Input written in pieces, each read by the program on its own: a
// character or a byte-order mark cut in two is whole once its rest comes.
struct i_biter {
  const char* navn;
  std::vector<std::string> biter;
  std::string vist;  // standard output and error together
  int status = 0;
};

void PrintTo(const i_biter& t, std::ostream* os) { *os << t.navn; }

// Waits until the program has taken everything written to fd, so that
// what is written next comes in a read of its own. A program that has
// gone takes nothing more. Nothing signals that a pipe was emptied, so
// this looks every millisecond, for at most 10 s.
void vent_til_lest(int fd) {
  for (int i = 0; i < 10000; ++i) {
    pollfd p{fd, POLLOUT, 0};
    int igjen = 0;
    if (poll(&p, 1, 0) < 0 || (p.revents & POLLERR) != 0) return;
    if (ioctl(fd, FIONREAD, &igjen) != 0 || igjen == 0) return;
    usleep(1000);
  }
}

class biter : public testing::TestWithParam<i_biter> {};

TEST_P(biter, leses_som_en_helhet) {
  const barn b =
      start({"/bin/sh", "-c", "exec \"$0\" 2>&1", program()}, miljo("C.UTF-8"));
  std::string vist = les_til(b.ut, forste);
  for (const std::string& bit : GetParam().biter) {
    // A program that ended too early can no longer take it.
    (void)!write(b.inn, bit.data(), bit.size());
    vent_til_lest(b.inn);
  }
  close(b.inn);
  vist += les_til(b.ut, "\xFF");  // to the end of the output
  EXPECT_EQ(vist, GetParam().vist);
  EXPECT_EQ(vent(b.pid), GetParam().status);
  close(b.ut);
}

const std::string to_flott = resultat + "2 Flott innsats \n" + neste;

INSTANTIATE_TEST_SUITE_P(
    tabell, biter,
    testing::Values(
        i_biter{"bom_delt",
                {"\xEF\xBB",
                 "\xBF"
                 "1 2 3 4\n"},
                banner() + alle_fire + to_flott + forste + "\n"},
        i_biter{"bokstav_delt",
                {"1\xC3", "\xB8 9\n1 2 3 4\n"},
                banner() + forste +
                    "Ugyldig verdi \"1\xC3\xB8\": skriv et helt tall.\n"
                    "Hoppet over resten av linjen: \"9\"\n" +
                    alle_fire + to_flott + forste + "\n" + avviste(1),
                1},
        // A byte that starts a sequence the next piece does not finish: no
        // UTF-8, so Windows-1252 from that byte on, where \xC3 is U+00C3.
        i_biter{"ufullstendig_bokstav",
                {"\xC3", "A 9\n1 2 3 4\n"},
                banner() + forste +
                    "Ugyldig verdi \"\u00C3A\": skriv et helt tall.\n"
                    "Hoppet over resten av linjen: \"9\"\n" +
                    alle_fire + to_flott + forste + "\n" + avviste(1),
                1},
        // UTF-16: the mark, then a unit, cut in two.
        i_biter{"utf16_delt",
                {"\xFF",
                 std::string("\xFE"
                             "1\0 \0"
                             "2\0 \0"
                             "3",
                             10),
                 std::string("\0 \0"
                             "4\0\n\0",
                             7)},
                banner() + alle_fire + to_flott + forste + "\n"}),
    [](const auto& i) { return i.param.navn; });

class full_utgang : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string inn;
    forventet = banner();
    for (int i = 0; i < 20000; ++i) {
      const int tall[4] = {i % 60 + 1, i % 7, i % 41, i % 13};
      inn += std::to_string(tall[0]) + " " + std::to_string(tall[1]) + " " +
             std::to_string(tall[2]) + " " + std::to_string(tall[3]) + "\n";
      forventet += deltager_vist(tall[0], tall[1], tall[2], tall[3]);
    }
    forventet += forste + "\n";
    fil = std::make_unique<midlertidig_fil>(inn);
  }
  static void TearDownTestSuite() { fil.reset(); }

  // Reads all the output, and runs underveis eight times on the way. The
  // pipe holds one page and the program writes 64 KiB at a time, so each
  // write fills the pipe: it waits for the reader, or, non-blocking, is
  // taken in part.
  static std::string les_med_avbrudd(const barn& b, void (*underveis)(int)) {
    std::string ut;
    for (int i = 0; i < 8; ++i) {
      underveis(b.pid);
      ut += les_antall(b.ut, 20000);
    }
    return ut + les_til(b.ut, "\xFF", 30);  // to the end of the output
  }

  static inline std::unique_ptr<midlertidig_fil> fil;
  static inline std::string forventet;  // far more than the buffer holds
};

TEST_F(full_utgang, stoppet_og_fortsatt) {
  const barn b = start_fra_fil({program()}, miljo("C.UTF-8"), fil->sti);
  const std::string ut = les_med_avbrudd(b, [](int pid) {
    kill(pid, SIGSTOP);
    int status = 0;
    waitpid(pid, &status, WUNTRACED);  // stopped, before it is continued
    kill(pid, SIGCONT);
  });
  EXPECT_EQ(vent(b.pid), 0);
  close(b.ut);
  EXPECT_EQ(ut.size(), forventet.size());
  EXPECT_TRUE(ut == forventet);
}

TEST_F(full_utgang, ikke_blokkerende_standard_ut) {
  const barn b =
      start_fra_fil({program()}, miljo("C.UTF-8"), fil->sti, O_NONBLOCK);
  const std::string ut = les_med_avbrudd(b, [](int) {});
  EXPECT_EQ(vent(b.pid), 0);
  close(b.ut);
  EXPECT_EQ(ut.size(), forventet.size());
  EXPECT_TRUE(ut == forventet);
}

// To a pipe, lines are not written one by one: the buffer goes out when it
// is full, or before input is awaited.
TEST_F(full_utgang, faa_skrivinger_til_ror) {
  const telling t;
  const kjoring k = kjor({program()}, les_fil(fil->sti), t.miljo());
  EXPECT_EQ(k.status, 0);
  EXPECT_TRUE(k.ut == forventet);
  // About 90 for these 5.8 MB; a write a line would be some 120,000.
  EXPECT_GE(t.skrivinger(), 1);
  EXPECT_LE(t.skrivinger(), 1000);
}

// Standard error writes each message whole, at its line end, so that
// another writer on the same standard error cannot split one.
TEST(meldinger, en_skriving_hver) {
  const struct {
    const char* omdirigering;
    std::string inn;
    std::string feil;
  } tilfeller[] = {
      {"", "x y\nz\n",
       "Ugyldig verdi \"x\": skriv et helt tall.\n"
       "Hoppet over resten av linjen: \"y\"\n"
       "Ugyldig verdi \"z\": skriv et helt tall.\n" +
           avviste(2)},
      {">/dev/full", "1 2 3 4\n",
       "snittplassering: skrivefeil p\xC3\xA5 standard ut: No space left on "
       "device\n"},
  };
  for (const auto& t : tilfeller) {
    SCOPED_TRACE(t.omdirigering);
    const telling teller;
    const kjoring k =
        kjor({"/bin/sh", "-c", std::string("exec \"$0\" ") + t.omdirigering,
              program()},
             t.inn, teller.miljo());
    EXPECT_EQ(k.feil, t.feil);
    EXPECT_EQ(teller.feilskrivinger(),
              std::count(t.feil.begin(), t.feil.end(), '\n'));
  }
}

}  // namespace
