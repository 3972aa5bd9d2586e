// A failure line's cause in the system's own words, shown by the rules
// every message follows: a letter Windows-1252 lacks is shown as '?'.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "dialog.h"

namespace {

using namespace dialog;

// The Russian UTF-8 locale, made with localedef in a directory of its own;
// its messages come with libc-l10n.
class russisk_lokale : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    char mal[] = "/tmp/snitt-ru-XXXXXX";
    if (mkdtemp(mal) == nullptr) return;
    katalog = mal;
    const std::string kommando = "localedef -i ru_RU -f UTF-8 " + katalog +
                                 "/ru_RU.UTF-8 >/dev/null 2>&1";
    laget = std::system(kommando.c_str()) == 0;
  }
  static void TearDownTestSuite() {
    if (!katalog.empty()) std::filesystem::remove_all(katalog);
  }
  void SetUp() override {
    if (!laget) {
      GTEST_SKIP() << "localedef (libc-bin) or the ru_RU locale source "
                      "(locales) is missing";
    }
    if (!std::filesystem::exists("/usr/share/locale/ru/LC_MESSAGES/libc.mo")) {
      GTEST_SKIP() << "the C library's Russian messages are missing; "
                      "install the package 'libc-l10n'";
    }
  }
  static std::vector<std::string> miljo() {
    return {"LOCPATH=" + katalog, "LC_ALL=ru_RU.UTF-8", "PATH=/usr/bin:/bin"};
  }
  static inline std::string katalog;
  static inline bool laget = false;
};

TEST_F(russisk_lokale, kyrilliske_ord_som_spoersmaalstegn) {
  const struct {
    const char* omdirigering;
    const char* feil;
  } tilfeller[] = {
      // "На устройстве не осталось свободного места"
      {">/dev/full",
       "snittplassering: skrivefeil p\xC3\xA5 standard ut: "
       "?? ?????????? ?? ???????? ?????????? ?????\n"},
      // "Неправильный дескриптор файла"
      {"<&- >/dev/null",
       "snittplassering: lesefeil p\xC3\xA5 standard inn: "
       "???????????? ?????????? ?????\n"},
  };
  for (const auto& t : tilfeller) {
    SCOPED_TRACE(t.omdirigering);
    const kjoring k =
        kjor({"/bin/sh", "-c", std::string("exec \"$0\" ") + t.omdirigering,
              program()},
             fire_inn(), miljo());
    EXPECT_EQ(k.feil, t.feil);
    EXPECT_EQ(k.status, 1);
  }
}

}  // namespace
