#include "strombuffer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <ostream>

namespace {

// Output lost once stays lost, even if the device takes the next write.
TEST(utbuffer, tapt_utdata_glemmes_ikke) {
  const int fd = open("/dev/full", O_WRONLY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  auto buf =
      std::make_unique<utbuffer>(fd, enhet::fil_eller_ror, tabell_utf8());
  std::ostream ut(buf.get());
  ut << "1 2 3 4";
  EXPECT_FALSE(buf->skriv_alt());
  ASSERT_NE(buf->skrivefeil(), nullptr);
  EXPECT_EQ(buf->skrivefeil()->kode, ENOSPC);

  int ror[2];
  ASSERT_EQ(pipe(ror), 0);
  ASSERT_EQ(dup2(ror[1], fd), fd);  // the same descriptor now writes fine
  ut << "5 6 7 8";
  EXPECT_FALSE(buf->skriv_alt());
  close(fd);
  close(ror[0]);
  close(ror[1]);
}

}  // namespace
