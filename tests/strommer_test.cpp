// A batch whose output pipe fills while the program is stopped and
// continued, or was left non-blocking: nothing is lost or written twice.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "dialog.h"

namespace {

using namespace dialog;

class full_utgang : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string inn;
    for (int i = 0; i < 20000; ++i) {
      inn += std::to_string(i % 60 + 1) + " " + std::to_string(i % 7) + " " +
             std::to_string(i % 41) + " " + std::to_string(i % 13) + "\n";
    }
    fil = testing::TempDir() + "snitt-20000.inn";
    std::ofstream(fil, std::ios::binary) << inn;
    forventet = kjor_program(inn).ut;
  }
  static void TearDownTestSuite() { std::remove(fil.c_str()); }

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

  static inline std::string fil;
  static inline std::string forventet;
};

TEST_F(full_utgang, stoppet_og_fortsatt) {
  const barn b = start_fra_fil({program()}, miljo("C.UTF-8"), fil);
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
  const barn b = start_fra_fil({program()}, miljo("C.UTF-8"), fil, O_NONBLOCK);
  const std::string ut = les_med_pauser(b, [](int) {});
  EXPECT_EQ(vent(b.pid), 0);
  close(b.ut);
  EXPECT_EQ(ut.size(), forventet.size());
  EXPECT_TRUE(ut == forventet);
}

}  // namespace
