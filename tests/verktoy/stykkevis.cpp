// Starts a program with a file's bytes on its standard input, delivered as
// the test says, and ends with the program's status (128 + a signal's
// number where one ended it):
//
//   stykkevis fil FIL PROGRAM [ARG]...      the file itself
//   stykkevis hel FIL PROGRAM [ARG]...      through a pipe, at once
//   stykkevis bytevis FIL PROGRAM [ARG]...  through a pipe, a byte at a time
//   stykkevis delt:N,M FIL PROGRAM [ARG]... through a pipe, in pieces that
//                                           end before offsets N and M
//
// Through a pipe each piece is written once the program has taken all
// before it, so that each comes in a read of its own however fast the
// program reads; nothing is timed.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

[[noreturn]] void stopp(const std::string& hva) {
  std::fprintf(stderr, "stykkevis: %s: %s\n", hva.c_str(),
               std::strerror(errno));
  std::exit(125);
}

// Where the pieces end: every offset for bytevis, those named for delt,
// none for hel.
std::vector<std::size_t> delinger(const std::string& maate, std::size_t n) {
  std::vector<std::size_t> steder;
  if (maate == "bytevis") {
    for (std::size_t i = 1; i < n; ++i) steder.push_back(i);
  } else if (maate.rfind("delt:", 0) == 0) {
    const char* p = maate.c_str() + 5;
    while (*p != '\0') {
      char* slutt = nullptr;
      errno = 0;
      const unsigned long i = std::strtoul(p, &slutt, 10);
      if (slutt == p || errno != 0 || i > n || (*slutt != ',' && *slutt)) {
        errno = EINVAL;
        stopp("the pieces " + maate);
      }
      if (i > 0 && i < n) steder.push_back(i);
      p = *slutt == ',' ? slutt + 1 : slutt;
    }
  } else if (maate != "hel") {
    errno = EINVAL;
    stopp("the way " + maate);
  }
  std::sort(steder.begin(), steder.end());
  steder.erase(std::unique(steder.begin(), steder.end()), steder.end());
  return steder;
}

// Waits until the reader at the other end of fd has taken everything
// written to it, or has gone. Nothing signals that a pipe was emptied, so
// this looks every half millisecond, for at most 30 s.
void vent_til_lest(int fd) {
  for (int i = 0; i < 60000; ++i) {
    pollfd p{fd, POLLOUT, 0};
    int igjen = 0;
    if (poll(&p, 1, 0) < 0 || (p.revents & POLLERR) != 0) return;
    if (ioctl(fd, FIONREAD, &igjen) != 0 || igjen == 0) return;
    usleep(500);
  }
}

// Writes all of n bytes; false once the reader has gone.
bool skriv(int fd, const char* p, std::size_t n) {
  while (n > 0) {
    const ssize_t skrevet = write(fd, p, n);
    if (skrevet < 0 && errno == EINTR) continue;
    if (skrevet <= 0) return false;
    p += skrevet;
    n -= static_cast<std::size_t>(skrevet);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr,
                 "usage: stykkevis fil|hel|bytevis|delt:N,... FIL PROGRAM "
                 "[ARG]...\n");
    return 125;
  }
  const std::string maate = argv[1];
  std::ifstream fil(argv[2], std::ios::binary);
  if (!fil) stopp(argv[2]);
  const std::string bytes((std::istreambuf_iterator<char>(fil)),
                          std::istreambuf_iterator<char>());
  int inn = -1;
  int ror[2] = {-1, -1};
  if (maate == "fil") {
    inn = open(argv[2], O_RDONLY | O_CLOEXEC);
    if (inn < 0) stopp(argv[2]);
  } else {
    (void)delinger(maate, bytes.size());  // the way checked before the start
    if (pipe2(ror, O_CLOEXEC) != 0) stopp("pipe");
    inn = ror[0];
  }
  signal(SIGPIPE, SIG_IGN);  // the program may stop reading early
  const pid_t pid = fork();
  if (pid < 0) stopp("fork");
  if (pid == 0) {
    signal(SIGPIPE, SIG_DFL);
    if (dup2(inn, 0) < 0) stopp("dup2");
    execv(argv[3], argv + 3);
    stopp(argv[3]);
  }
  close(inn);
  if (ror[1] >= 0) {
    std::size_t fra = 0;
    bool lest = true;
    for (const std::size_t til : delinger(maate, bytes.size())) {
      lest = skriv(ror[1], bytes.data() + fra, til - fra);
      if (!lest) break;
      vent_til_lest(ror[1]);
      fra = til;
    }
    if (lest) (void)skriv(ror[1], bytes.data() + fra, bytes.size() - fra);
    close(ror[1]);
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) stopp("waitpid");
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
