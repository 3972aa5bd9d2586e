// The dialogue as a person at a terminal, or a program at the other end of
// two pipes, sees it: every prompt arrives before an answer is given.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <string>

#include "dialog.h"

namespace {

using namespace dialog;

// A terminal turns each line end into CR LF.
std::string crlf(const std::string& s) {
  std::string ut;
  for (char c : s) {
    if (c == '\n') ut += '\r';
    ut += c;
  }
  return ut;
}

void skriv_alt(int fd, const std::string& s) {
  ASSERT_EQ(write(fd, s.data(), s.size()), static_cast<ssize_t>(s.size()));
}

TEST(interaktiv, terminal) {
  const barn b = start_i_terminal({program()}, miljo("C.UTF-8"));
  const int master = b.ut;

  // Nothing typed yet: the banner and the first prompt are on screen.
  EXPECT_EQ(les_til(master, forste), crlf(banner() + forste));

  skriv_alt(master, "1 2 3 4\n");
  const std::string svar = les_til(master, forste);
  EXPECT_EQ(svar, crlf("1 2 3 4\n" + andre + tredje + fjerde + resultat +
                       "2 Flott innsats \n" + neste + forste));

  // Ctrl-D at the start of a line ends the input.
  skriv_alt(master, "\x04");
  EXPECT_EQ(les_til(master, "\r\n"), "\r\n");
  EXPECT_EQ(vent(b.pid), 0);
  close(master);
}

// Once a read has found the end, input stays ended. Ctrl+D in the middle
// of a line hands over what was typed, and a second one ends the input; a
// program that read on would wait for a third.
struct slutt_i_terminal {
  const char* navn;
  std::string tastet;
  std::string vist;  // after the first prompt, with LF line ends
};

void PrintTo(const slutt_i_terminal& t, std::ostream* os) { *os << t.navn; }

class slutt_forblir : public testing::TestWithParam<slutt_i_terminal> {};

TEST_P(slutt_forblir, ingen_lesing_etter_slutten) {
  const barn b = start_i_terminal({program()}, miljo("C.UTF-8"));
  const int master = b.ut;
  EXPECT_EQ(les_til(master, forste), crlf(banner() + forste));
  skriv_alt(master, GetParam().tastet);
  const std::string ventet = crlf(GetParam().vist);
  const std::string vist = les_til(master, ventet);
  EXPECT_EQ(vist, ventet);
  if (vist != ventet) kill(b.pid, SIGKILL);  // still waiting for input
  EXPECT_EQ(vent(b.pid), 0);
  close(master);
}

INSTANTIATE_TEST_SUITE_P(
    tabell, slutt_forblir,
    testing::Values(
        // The last number ends where the input does.
        slutt_i_terminal{"tall_uten_enter", "1 2 3 4\x04\x04",
                         "1 2 3 4" + andre + tredje + fjerde + resultat +
                             "2 Flott innsats \n" + neste + forste + "\n"},
        // The rest of a rejected token's line is looked for after the end.
        slutt_i_terminal{
            "avvist_uten_enter", "x\x04\x04",
            "xUgyldig verdi \"x\": skriv et helt tall.\n" + forste + "\n"},
        // A participant half typed is named; a person there knows it,
        // and the status stays 0.
        slutt_i_terminal{"halv_deltager", "4 8\n\x04",
                         "4 8\n" + andre + tredje + "\n" + siste(2)},
        // A person who corrected a typing error ends with status 0, and
        // typed ';;' is one blank, not an empty value: no count line.
        slutt_i_terminal{"avvist_og_to_semikolon", "1;2;;x 9\n\x04",
                         "1;2;;x 9\n" + andre + tredje +
                             "Ugyldig verdi \"x\": skriv et helt tall.\n"
                             "Hoppet over resten av linjen: \"9\"\n" +
                             tredje + "\n" + siste(2)}),
    [](const auto& i) { return i.param.navn; });

// What a pipe's first bytes must be before anything of it is read:
// without a NUL, five at each parity tell that it is no UTF-16.
const std::string ikke_utf16(9, '\n');

// Another program answers each prompt only once it has arrived, the first
// after the bytes that tell the pipe's encoding.
TEST(interaktiv, gjennom_ror) {
  const barn b = start({program()}, miljo("C.UTF-8"));
  EXPECT_EQ(les_til(b.ut, forste), banner() + forste);
  skriv_alt(b.inn, ikke_utf16 + "5\n");
  EXPECT_EQ(les_til(b.ut, andre), andre);
  skriv_alt(b.inn, "x\n");  // rejected, asked again
  EXPECT_EQ(les_til(b.ut, andre), andre);
  skriv_alt(b.inn, "15\n");
  EXPECT_EQ(les_til(b.ut, tredje), tredje);
  skriv_alt(b.inn, "25\n");
  EXPECT_EQ(les_til(b.ut, fjerde), fjerde);
  skriv_alt(b.inn, "35\n");
  EXPECT_EQ(les_til(b.ut, forste),
            resultat + "20 P\xC3\xA5 det jevne \n" + neste + forste);
  close(b.inn);
  EXPECT_EQ(les_til(b.ut, "\n"), "\n");
  // A pipe is no person: the rejected value makes the run a failure.
  EXPECT_EQ(vent(b.pid), 1);
  close(b.ut);
}

// A message at a terminal that standard error could not take makes the
// status 1; a person there sees no count line that would.
TEST(interaktiv, tapt_melding_i_terminal) {
  const barn b =
      start_i_terminal({"/bin/sh", "-c", "exec \"$0\" 2>/dev/full", program()},
                       miljo("C.UTF-8"));
  const int master = b.ut;
  EXPECT_EQ(les_til(master, forste), crlf(banner() + forste));
  skriv_alt(master, "x\n");
  EXPECT_EQ(les_til(master, forste), crlf("x\n" + forste));
  skriv_alt(master, "\x04");
  EXPECT_EQ(les_til(master, "\r\n"), "\r\n");
  EXPECT_EQ(vent(b.pid), 1);
  close(master);
}

// A rejected token, and an empty value in a stream, is answered at once,
// before the rest of its line. (The empty value's line is not the pipe's
// first with a value, whose second value would decide it rows or a
// stream.)
TEST(interaktiv, melding_foer_resten_av_linjen) {
  const struct {
    const char* inn;
    std::string foran;  // sent first, and what it shows
    std::string foran_vist;
    std::string melding;  // what comes before the rest is sent
    std::string etter;    // after "9\n5\n", up to the next prompt
    std::string neste;
    int lest;  // the placements the last participant got
  } tilfeller[] = {
      {"x ", ikke_utf16 + "\n", "",
       "Ugyldig verdi \"x\": skriv et helt tall.\n",
       "Hoppet over resten av linjen: \"9\"\n" + forste + andre, andre, 1},
      {"1;;", "5 5 5 5\n\n\n",
       alle_fire.substr(forste.size()) + resultat + "5 Flott innsats \n" +
           neste + forste,
       andre + "Tom verdi: skriv et helt tall.\n",
       "Hoppet over resten av linjen: \"9\"\n" + andre + tredje, tredje, 2},
  };
  for (const auto& t : tilfeller) {
    SCOPED_TRACE(t.inn);
    const barn b = start({"/bin/sh", "-c", "exec \"$0\" 2>&1", program()},
                         miljo("C.UTF-8"));
    EXPECT_EQ(les_til(b.ut, forste), banner() + forste);
    skriv_alt(b.inn, t.foran);
    if (!t.foran_vist.empty()) {
      EXPECT_EQ(les_til(b.ut, t.foran_vist), t.foran_vist);
    }
    skriv_alt(b.inn, t.inn);
    EXPECT_EQ(les_til(b.ut, t.melding), t.melding);
    skriv_alt(b.inn, "9\n5\n");
    EXPECT_EQ(les_til(b.ut, t.neste), t.etter);
    close(b.inn);
    EXPECT_EQ(les_til(b.ut, avviste(1)), "\n" + siste(t.lest) + avviste(1));
    EXPECT_EQ(vent(b.pid), 1);
    close(b.ut);
  }
}

// Standard input left non-blocking by the parent: input that comes late is
// waited for, not taken as a read error, and not asked for again and again
// while it is awaited.
TEST(interaktiv, ikke_blokkerende_standard_inn) {
  const telling t;
  const barn b = start({program()}, t.miljo(), O_NONBLOCK);
  EXPECT_EQ(les_til(b.ut, forste), banner() + forste);
  // Nothing typed for a while: the program waits, and says nothing.
  EXPECT_EQ(les_i_tidsrom(b.ut, 300), "");
  skriv_alt(b.inn, ikke_utf16 + "1 2 3 4\n");
  EXPECT_EQ(les_til(b.ut, forste), alle_fire.substr(forste.size()) + resultat +
                                       "2 Flott innsats \n" + neste + forste);
  close(b.inn);
  EXPECT_EQ(les_til(b.ut, "\n"), "\n");
  EXPECT_EQ(vent(b.pid), 0);
  close(b.ut);
  // A read retried at once would find nothing thousands of times.
  EXPECT_GE(t.tomme_lesninger(), 1);  // the stub saw the wait
  EXPECT_LE(t.tomme_lesninger(), 20);
}

}  // namespace
