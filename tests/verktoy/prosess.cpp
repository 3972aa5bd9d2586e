/*
 * Runs child processes for the tests and collects what they write. One path runs a child to its
 * end, feeding its input and gathering both outputs in a single poll loop, then reaps it. The
 * others start a child on pipes, a file or a pseudo-terminal and hand back its pid and
 * descriptors, which the caller reads with a deadline, a wanted ending or a byte count and reaps
 * by pid. Except for the terminal, children go through one spawn helper, and the parent must close
 * its copies of their pipe ends afterwards, or end of file never arrives.
 */
#include "prosess.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

// Wine's own crash, in what a child wrote, goes to the test's standard
// error too, whether the test shows that text or not: the Windows tests'
// runner, wine_en_gang_til.sh, looks for it there to run the test again.
void meld_wine_krasj(const std::string& tekst) {
  const std::size_t p = tekst.find("wine: Unhandled page fault");
  if (p == std::string::npos) return;
  // With no newline after p, find gives npos and substr clamps the huge count, so the line runs to
  // the end of the text.
  const std::string linje = tekst.substr(p, tekst.find('\n', p) - p);
  std::fprintf(stderr, "%s\n", linje.c_str());
}

// The null-terminated array exec wants. It borrows the strings' storage, so tekster must outlive
// it and stay unchanged.
std::vector<char*> pekere(const std::vector<std::string>& tekster) {
  std::vector<char*> p;
  for (const std::string& t : tekster)
    p.push_back(const_cast<char*>(t.c_str()));
  p.push_back(nullptr);
  return p;
}

void ror(int fd[2]) {
  // Close-on-exec keeps the parent's ends out of the children; a child holding the write end of
  // its own input would never see that input end. The dup2 copies made for 0, 1 and 2 do not carry
  // the flag.
  if (pipe2(fd, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
}

// Starts a child with the given descriptors as 0, 1 and 2 (-1: inherited)
// and SIGPIPE as the default, which the tests ignore. posix_spawn, not
// fork: copying the test's page tables cost more than the child's run.
int forgren(const std::vector<std::string>& argv,
            const std::vector<std::string>& miljo, int fd0, int fd1, int fd2) {
  std::vector<char*> a = pekere(argv);
  std::vector<char*> m = pekere(miljo);
  posix_spawn_file_actions_t filer;
  posix_spawnattr_t egenskaper;
  sigset_t standard;
  // An ignored signal stays ignored across exec, so SIGPIPE has to be named here to be reset.
  sigemptyset(&standard);
  sigaddset(&standard, SIGPIPE);
  if (posix_spawn_file_actions_init(&filer) != 0 ||
      posix_spawnattr_init(&egenskaper) != 0 ||
      posix_spawnattr_setsigdefault(&egenskaper, &standard) != 0 ||
      posix_spawnattr_setflags(&egenskaper, POSIX_SPAWN_SETSIGDEF) != 0) {
    throw std::runtime_error("posix_spawn's attributes");
  }
  const int fd[3] = {fd0, fd1, fd2};
  for (int i = 0; i < 3; ++i) {
    if (fd[i] >= 0 && posix_spawn_file_actions_adddup2(&filer, fd[i], i) != 0) {
      throw std::runtime_error("posix_spawn_file_actions_adddup2");
    }
  }
  pid_t pid = -1;
  // posix_spawn returns the error number itself and does not set errno.
  const int feil =
      posix_spawn(&pid, a[0], &filer, &egenskaper, a.data(), m.data());
  posix_spawn_file_actions_destroy(&filer);
  posix_spawnattr_destroy(&egenskaper);
  if (feil != 0) throw std::runtime_error("cannot start " + argv[0]);
  return pid;
}

using klokke = std::chrono::steady_clock;

// Reads from fd until ferdig(what was read) holds, fd reaches its end, or
// frist passes.
template <class Ferdig>
std::string les_frem_til(int fd, klokke::time_point frist, Ferdig ferdig) {
  std::string lest;
  while (!ferdig(lest)) {
    const auto igjen = std::chrono::duration_cast<std::chrono::milliseconds>(
        frist - klokke::now());
    if (igjen.count() <= 0) break;
    pollfd p{fd, POLLIN, 0};
    // A timeout or an interrupted poll goes back to the deadline check above, which alone decides
    // when to give up.
    if (poll(&p, 1, static_cast<int>(igjen.count())) <= 0) continue;
    char buf[4096];
    const ssize_t n = read(fd, buf, sizeof buf);
    if (n <= 0) {
      // End of file ends the reading, and so does EIO, which a Linux terminal master gives once
      // the child's side is closed.
      if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
      break;
    }
    lest.append(buf, static_cast<std::size_t>(n));
  }
  meld_wine_krasj(lest);
  return lest;
}

}  // namespace

int vent(int pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  // A child killed by a signal is reported as a shell does it: SIGKILL, 9, becomes 137.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

kjoring kjor(const std::vector<std::string>& argv, const std::string& inn,
             const std::vector<std::string>& miljo) {
  signal(SIGPIPE, SIG_IGN);  // the child may stop reading early
  int fi[2], fu[2], ff[2];
  ror(fi);
  ror(fu);
  ror(ff);
  const int pid = forgren(argv, miljo, fi[0], fu[1], ff[1]);
  close(fi[0]);
  close(fu[1]);
  close(ff[1]);

  kjoring k{};
  std::size_t sendt = 0;
  int skriv = fi[1];
  // With nothing to send, the loop below would have no write to finish on, so the input is closed
  // at once and the child reads end of file.
  if (inn.empty()) {
    close(skriv);
    skriv = -1;
  }
  int les[2] = {fu[0], ff[0]};
  std::string* mot[2] = {&k.ut, &k.feil};
  while (skriv >= 0 || les[0] >= 0 || les[1] >= 0) {
    // poll skips negative descriptors and sets their revents to 0, so a finished pipe keeps its
    // slot as -1.
    pollfd p[3] = {
        {les[0], POLLIN, 0}, {les[1], POLLIN, 0}, {skriv, POLLOUT, 0}};
    if (poll(p, 3, -1) < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error("poll");
    }
    for (int i = 0; i < 2; ++i) {
      // Any event leads to a read, not only POLLIN: a closed pipe may report POLLHUP alone, and
      // the read that returns 0 is what retires it.
      if (p[i].revents == 0) continue;
      char buf[65536];
      const ssize_t n = read(les[i], buf, sizeof buf);
      if (n > 0) {
        mot[i]->append(buf, static_cast<std::size_t>(n));
      } else {
        close(les[i]);
        les[i] = -1;
      }
    }
    if (p[2].revents != 0) {
      const ssize_t n = write(skriv, inn.data() + sendt,
                              std::min<std::size_t>(inn.size() - sendt, 65536));
      if (n > 0) sendt += static_cast<std::size_t>(n);
      // A failed write, such as EPIPE from a child that stopped reading, drops the rest of the
      // input without failing the run.
      if (n < 0 || sendt == inn.size()) {
        close(skriv);
        skriv = -1;
      }
    }
  }
  // Reaped only after both outputs have ended, since a child blocked on a full pipe would never
  // exit.
  k.status = vent(pid);
  meld_wine_krasj(k.feil);
  meld_wine_krasj(k.ut);
  return k;
}

barn start(const std::vector<std::string>& argv,
           const std::vector<std::string>& miljo, int inn_flagg) {
  signal(SIGPIPE, SIG_IGN);
  int fi[2], fu[2];
  ror(fi);
  ror(fu);
  // Status flags belong to the open pipe end, which the child's descriptor 0 shares after dup2, so
  // inn_flagg (O_NONBLOCK, say) takes effect in the child. The parent's end is unaffected.
  fcntl(fi[0], F_SETFL, fcntl(fi[0], F_GETFL) | inn_flagg);
  const int pid = forgren(argv, miljo, fi[0], fu[1], -1);
  close(fi[0]);
  close(fu[1]);
  return barn{pid, fi[1], fu[0]};
}

barn start_fra_fil(const std::vector<std::string>& argv,
                   const std::vector<std::string>& miljo,
                   const std::string& inn_fil, int ut_flagg) {
  signal(SIGPIPE, SIG_IGN);
  const int fil = open(inn_fil.c_str(), O_RDONLY | O_CLOEXEC);
  if (fil < 0) throw std::runtime_error("cannot open " + inn_fil);
  int fu[2];
  ror(fu);
  fcntl(fu[1], F_SETFL, fcntl(fu[1], F_GETFL) | ut_flagg);
  // A small pipe fills quickly: with 4096-byte pages, a blocking child writing 5000 bytes stalls
  // until the test reads.
  if (fcntl(fu[0], F_SETPIPE_SZ, 4096) < 0) {
    throw std::runtime_error("cannot make a pipe of one page");
  }
  const int pid = forgren(argv, miljo, fil, fu[1], -1);
  close(fil);
  close(fu[1]);
  return barn{pid, -1, fu[0]};
}

barn start_i_terminal(const std::vector<std::string>& argv,
                      const std::vector<std::string>& miljo) {
  // Both arrays are built before the fork, leaving the child nothing to do but exec.
  std::vector<char*> a = pekere(argv);
  std::vector<char*> m = pekere(miljo);
  int master = -1;
  const pid_t pid = forkpty(&master, nullptr, nullptr, nullptr);
  if (pid < 0) throw std::runtime_error("forkpty");
  if (pid == 0) {
    execve(a[0], a.data(), m.data());
    // _exit, unlike exit, does not flush stdio buffers copied from the test or run its exit
    // handlers.
    _exit(127);
  }
  // One descriptor serves both directions, so it must be closed only once.
  return barn{pid, master, master};
}

// Matches only at the very end of what has been read: for ">", "ab>" stops the reading and "ab>c"
// does not. An empty slutt returns at once.
std::string les_til(int fd, const std::string& slutt, int sekunder) {
  return les_frem_til(fd, klokke::now() + std::chrono::seconds(sekunder),
                      [&slutt](const std::string& lest) {
                        return lest.size() >= slutt.size() &&
                               lest.compare(lest.size() - slutt.size(),
                                            slutt.size(), slutt) == 0;
                      });
}

// The condition never holds, so this collects output for the whole span unless the descriptor ends
// first.
std::string les_i_tidsrom(int fd, int millisekunder) {
  return les_frem_til(fd,
                      klokke::now() + std::chrono::milliseconds(millisekunder),
                      [](const std::string&) { return false; });
}

// The timeout applies to each wait, not to the whole call.
std::string les_antall(int fd, std::size_t n, int sekunder) {
  std::string lest;
  while (lest.size() < n) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, sekunder * 1000) <= 0) break;
    char buf[4096];
    // Never asks for more than is still missing, so later bytes stay in the pipe for the next
    // call: n = 5000 reads at most 4096, then 904.
    const ssize_t r = read(fd, buf, std::min(sizeof buf, n - lest.size()));
    if (r <= 0) {
      if (r < 0 && errno == EINTR) continue;
      break;
    }
    lest.append(buf, static_cast<std::size_t>(r));
  }
  meld_wine_krasj(lest);
  return lest;
}

std::string les_fil(const std::string& sti) {
  std::ifstream fil(sti, std::ios::binary);
  if (!fil) throw std::runtime_error("cannot open " + sti);
  std::ostringstream innhold;
  // An empty file makes this insertion set failbit on innhold, but str() still returns the empty
  // string.
  innhold << fil.rdbuf();
  return innhold.str();
}

midlertidig_fil::midlertidig_fil(const std::string& innhold) {
  const char* katalog = std::getenv("TMPDIR");
  std::string mal =
      std::string(katalog != nullptr ? katalog : "/tmp") + "/snitt-XXXXXX";
  const int fd = mkstemp(&mal[0]);
  if (fd < 0) throw std::runtime_error("mkstemp");
  // mkstemp has replaced the X's in place, so the real name is known only now.
  sti = mal;
  std::size_t skrevet = 0;
  // write may take fewer bytes than offered, hence the loop from skrevet.
  while (skrevet < innhold.size()) {
    const ssize_t n =
        write(fd, innhold.data() + skrevet, innhold.size() - skrevet);
    if (n <= 0) {
      close(fd);
      throw std::runtime_error("cannot write " + sti);
    }
    skrevet += static_cast<std::size_t>(n);
  }
  close(fd);
}

midlertidig_fil::~midlertidig_fil() { unlink(sti.c_str()); }
