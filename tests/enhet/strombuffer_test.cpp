#include "strombuffer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "plassering.h"

namespace {

// Output lost once stays lost, even if the device takes the next write.
TEST(utbuffer, tapt_utdata_glemmes_ikke) {
  const int fd = open("/dev/full", O_WRONLY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  auto buf = std::make_unique<utbuffer>(fd, enhet::fil_eller_ror, koding::utf8);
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

// UTF-8 text for a Latin-1 device: a letter that the full buffer cuts in
// two waits for its second byte, at every place the cut can fall.
TEST(utbuffer, utf8_bokstav_delt_av_bufferet) {
  for (std::size_t foran = 65534; foran <= 65536; ++foran) {
    char navn[] = "/tmp/strombuffer-XXXXXX";
    const int fd = mkstemp(navn);
    ASSERT_GE(fd, 0);
    {
      auto buf =
          std::make_unique<utbuffer>(fd, enhet::fil_eller_ror, koding::latin1);
      std::ostream ut(buf.get());
      ut << std::string(foran, 'x') << "\xC3\xA5\xC3\xB8\xC5\x81";
      EXPECT_TRUE(buf->skriv_alt());
    }
    std::string lest(foran + 8, '\0');
    lest.resize(static_cast<std::size_t>(pread(fd, &lest[0], lest.size(), 0)));
    EXPECT_EQ(lest, std::string(foran, 'x') + "\xE5\xF8?") << foran;
    close(fd);
    unlink(navn);
  }
}

// Ctrl+Z ends the input where it stands: a placement just before it
// counts, and what comes after, even later, is never taken, only noted.
TEST(innbuffer, ctrl_z_avslutter) {
  int ror[2];
  ASSERT_EQ(pipe(ror), 0);
  const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
  ASSERT_GE(null, 0);
  utbuffer ut(null, enhet::fil_eller_ror, koding::utf8);
  auto buf = std::make_unique<innbuffer>(
      ror[0], enhet::fil_eller_ror,
      dekoder(koding::utf8, gjenkjenning::bom_utf16), ut);
  std::istream inn(buf.get());
  // (Blanks after it: a pipe's first bytes must show that it is no UTF-16
  // before any of them is read.)
  const std::string foer =
      "12\x1a"
      "5" +
      std::string(8, ' ');
  ASSERT_EQ(write(ror[1], foer.data(), foer.size()),
            static_cast<ssize_t>(foer.size()));
  int tall = 0;
  vist_tekst vist;
  lesing l;
  ASSERT_EQ(les_plassering(inn, l, tall, vist), tallart::tall);
  EXPECT_EQ(tall, 12);
  EXPECT_EQ(les_plassering(inn, l, tall, vist), std::nullopt);
  ASSERT_EQ(write(ror[1], "6 7\n", 4), 4);
  EXPECT_EQ(les_plassering(inn, l, tall, vist), std::nullopt);
  buf->les_resten();  // once reading is done
  EXPECT_EQ(buf->lesefeil(), nullptr);
  EXPECT_TRUE(buf->tekst_etter_ctrl_z());
  EXPECT_TRUE(buf->siste_linje_avbrutt());  // "5" stands on its line
  close(ror[0]);
  close(ror[1]);
  close(null);
}

// The input's first bytes, before any is decoded, each piece in a read of
// its own (a packet socket keeps its writes apart): from a file or a pipe
// the first 64, or all before its end, waited for; from a terminal what
// its first read gave. The text is then the same bytes decoded.
TEST(innbuffer, forste_bytes) {
  const struct {
    const char* navn;
    enhet e;
    std::vector<std::string> biter;
    std::string forste;
    std::string tekst;
  } tilfeller[] = {
      {"fil_eller_ror",
       enhet::fil_eller_ror,
       {"PK", "\x03\x04", std::string(70, 'x')},
       "PK\x03\x04" + std::string(60, 'x'),
       "PK\x03\x04" + std::string(70, 'x')},
      {"slutt_foer_64",
       enhet::fil_eller_ror,
       {std::string("K\0", 2), std::string("a\0r\0", 4), std::string("i\0", 2)},
       std::string("K\0a\0r\0i\0", 8),
       "Kari"},
      {"terminal", enhet::terminal, {"1 2", " 3 4\n"}, "1 2", "1 2 3 4\n"},
  };
  for (const auto& t : tilfeller) {
    SCOPED_TRACE(t.navn);
    int par[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, par), 0);
    for (const std::string& bit : t.biter) {
      ASSERT_EQ(write(par[1], bit.data(), bit.size()),
                static_cast<ssize_t>(bit.size()));
    }
    shutdown(par[1], SHUT_WR);
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(null, 0);
    utbuffer ut(null, enhet::fil_eller_ror, koding::utf8);
    auto buf = std::make_unique<innbuffer>(
        par[0], t.e, dekoder(koding::cp1252, gjenkjenning::bom_utf16_utf8), ut);
    EXPECT_EQ(buf->forste_bytes(), t.forste);
    EXPECT_EQ(buf->forste_bytes(), t.forste);  // read once
    std::string tekst;
    for (int c = buf->sbumpc(); c != EOF; c = buf->sbumpc()) {
      tekst += static_cast<char>(c);
    }
    EXPECT_EQ(tekst, t.tekst);
    close(par[0]);
    close(par[1]);
    close(null);
  }
}

}  // namespace
