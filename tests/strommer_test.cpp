// A batch whose output pipe fills while the program is stopped and
// continued, or was left non-blocking: nothing is lost or written twice.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "dialog.h"

namespace {

using namespace dialog;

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

  // Reads all the output, pausing now and then while the pipe is full;
  // underveis runs in each pause.
  static std::string les_med_pauser(const barn& b, void (*underveis)(int)) {
    std::string ut;
    for (int i = 0; i < 8; ++i) {
      usleep(50 * 1000);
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
  const std::string ut = les_med_pauser(b, [](int pid) {
    kill(pid, SIGSTOP);
    usleep(20 * 1000);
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
  const std::string ut = les_med_pauser(b, [](int) {});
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

}  // namespace
