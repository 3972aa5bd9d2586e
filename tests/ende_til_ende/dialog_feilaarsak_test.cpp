// A failure line's cause in the system's own words, shown by the rules
// every message follows: a letter Windows-1252 lacks is shown as '?'.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "dialog.h"

namespace {

using namespace dialog;

// The Russian UTF-8 locale, made in LOKALER by ctest's setup test lokaler
// once for a whole run; its messages come with libc-l10n.
class russisk_lokale : public testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(LOKALER "/ru_RU.UTF-8/LC_CTYPE")) {
      GTEST_SKIP() << "no ru_RU.UTF-8 locale in " LOKALER
                      "; ctest's setup test lokaler makes it, or says why "
                      "it cannot (localedef from libc-bin, the ru_RU source "
                      "from locales)";
    }
    if (!std::filesystem::exists("/usr/share/locale/ru/LC_MESSAGES/libc.mo")) {
      GTEST_SKIP() << "the C library's Russian messages are missing; "
                      "install the package 'libc-l10n'";
    }
  }
  static std::vector<std::string> miljo() {
    return {"LOCPATH=" LOKALER, "LC_ALL=ru_RU.UTF-8", "PATH=/usr/bin:/bin"};
  }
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
