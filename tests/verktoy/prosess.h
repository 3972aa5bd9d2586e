// Runs a program as a user would: bytes on standard input, standard output
// and standard error collected, the exit status returned.
#ifndef SNITTPLASSERING_TESTS_PROSESS_H
#define SNITTPLASSERING_TESTS_PROSESS_H

#include <string>
#include <vector>

struct kjoring {
  std::string ut;
  std::string feil;
  int status;  // exit status, or 128 + signal number
};

// argv[0] is a path. miljo is the whole environment of the child.
kjoring kjor(const std::vector<std::string>& argv, const std::string& inn,
             const std::vector<std::string>& miljo);

// A child whose standard input and output are pipes the test drives.
struct barn {
  int pid;
  int inn;  // write end of the child's standard input
  int ut;   // read end of the child's standard output
};
// inn_flagg are set on the pipe the child reads, such as O_NONBLOCK.
barn start(const std::vector<std::string>& argv,
           const std::vector<std::string>& miljo, int inn_flagg = 0);

// A child that reads the file inn_fil; only ut is set. ut_flagg are set on
// the pipe the child writes, which holds one page: a larger write fills it.
barn start_fra_fil(const std::vector<std::string>& argv,
                   const std::vector<std::string>& miljo,
                   const std::string& inn_fil, int ut_flagg = 0);

// Reads from fd until n bytes have come, fd reaches its end, or sekunder
// pass.
std::string les_antall(int fd, std::size_t n, int sekunder = 10);

// A child on a new pseudo-terminal; inn and ut are both its master side.
barn start_i_terminal(const std::vector<std::string>& argv,
                      const std::vector<std::string>& miljo);

// Reads from fd until the bytes read end with slutt, or fd reaches its end,
// or sekunder pass. Returns what was read.
std::string les_til(int fd, const std::string& slutt, int sekunder = 10);

// Reads from fd whatever comes within millisekunder, or until its end: a
// window in which a test checks that nothing comes.
std::string les_i_tidsrom(int fd, int millisekunder);

// Waits for pid and returns its status as kjor does.
int vent(int pid);

std::string les_fil(const std::string& sti);

// A file of the test's own in the temporary directory, made with mkstemp
// and removed when it goes, so that tests run side by side never share one.
struct midlertidig_fil {
  explicit midlertidig_fil(const std::string& innhold = "");
  ~midlertidig_fil();
  midlertidig_fil(const midlertidig_fil&) = delete;
  midlertidig_fil& operator=(const midlertidig_fil&) = delete;
  std::string sti;
};

#endif
