// Types into a Windows console as an operator would and records what the
// screen then shows. It shares its own console with the program it starts:
//
//   konsoll_driver SCRIPT RESULT CODEPAGE PROGRAM [INPUT]
//
// With INPUT, the program reads that file instead of the console, and
// still writes to the console.
//
// SCRIPT is UTF-8, one step a line:
//   skriv TEXT   types TEXT; {enter}, {ctrl-z} and {ctrl-c} are those keys
//   vent TEXT    waits until TEXT is on the screen
// When the steps are done and the program has ended, RESULT gets, in UTF-8,
// "status N" and then the screen, line by line with trailing blanks
// trimmed. A step that times out ends the run with "tidsavbrudd: TEXT".
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr SHORT bredde = 200;
constexpr SHORT hoyde = 400;
constexpr DWORD frist_ms = 30000;

std::wstring fra_utf8(const std::string& s) {
  std::wstring w(s.size(), L'\0');
  w.resize(static_cast<std::size_t>(
      MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()),
                          &w[0], static_cast<int>(w.size()))));
  return w;
}

std::string til_utf8(const std::wstring& w) {
  std::string s(4 * w.size(), '\0');
  s.resize(static_cast<std::size_t>(WideCharToMultiByte(
      CP_UTF8, 0, w.data(), static_cast<int>(w.size()), &s[0],
      static_cast<int>(s.size()), nullptr, nullptr)));
  return s;
}

void trykk(HANDLE inn, wchar_t tegn, WORD tast, DWORD kontroll) {
  INPUT_RECORD r[2] = {};
  for (int i = 0; i < 2; ++i) {
    r[i].EventType = KEY_EVENT;
    KEY_EVENT_RECORD& k = r[i].Event.KeyEvent;
    k.bKeyDown = i == 0;
    k.wRepeatCount = 1;
    k.wVirtualKeyCode = tast;
    k.wVirtualScanCode = static_cast<WORD>(MapVirtualKeyW(tast, 0));
    k.uChar.UnicodeChar = tegn;
    k.dwControlKeyState = kontroll;
  }
  DWORD skrevet = 0;
  WriteConsoleInputW(inn, r, 2, &skrevet);
}

void skriv(HANDLE inn, const std::wstring& tekst) {
  const struct {
    const wchar_t* navn;
    wchar_t tegn;
    WORD tast;
    DWORD kontroll;
  } spesielle[] = {{L"{enter}", L'\r', VK_RETURN, 0},
                   {L"{ctrl-z}", 0x1A, 'Z', LEFT_CTRL_PRESSED},
                   {L"{ctrl-c}", 0x03, 'C', LEFT_CTRL_PRESSED}};
  for (std::size_t i = 0; i < tekst.size();) {
    bool funnet = false;
    for (const auto& s : spesielle) {
      const std::wstring navn = s.navn;
      if (tekst.compare(i, navn.size(), navn) == 0) {
        trykk(inn, s.tegn, s.tast, s.kontroll);
        i += navn.size();
        funnet = true;
        break;
      }
    }
    if (funnet) continue;
    const SHORT vk = VkKeyScanW(tekst[i]);
    trykk(inn, tekst[i], vk == -1 ? 0 : static_cast<WORD>(vk & 0xFF),
          vk != -1 && (vk & 0x100) != 0 ? SHIFT_PRESSED : 0);
    ++i;
  }
}

std::vector<std::wstring> skjerm(HANDLE ut) {
  CONSOLE_SCREEN_BUFFER_INFO info;
  GetConsoleScreenBufferInfo(ut, &info);
  std::vector<std::wstring> linjer;
  for (SHORT y = 0; y <= info.dwCursorPosition.Y; ++y) {
    std::wstring linje(static_cast<std::size_t>(info.dwSize.X), L' ');
    DWORD lest = 0;
    ReadConsoleOutputCharacterW(ut, &linje[0], info.dwSize.X, COORD{0, y},
                                &lest);
    linje.resize(lest);
    linje.erase(linje.find_last_not_of(L' ') + 1);
    linjer.push_back(linje);
  }
  while (!linjer.empty() && linjer.back().empty()) linjer.pop_back();
  return linjer;
}

bool vent_paa(HANDLE ut, const std::wstring& tekst) {
  for (DWORD start = GetTickCount(); GetTickCount() - start < frist_ms;) {
    std::wstring alt;
    for (const std::wstring& l : skjerm(ut)) alt += l + L"\n";
    if (alt.find(tekst) != std::wstring::npos) return true;
    Sleep(20);
  }
  return false;
}

// Ctrl+C is for the program; this process stays to read the screen.
BOOL WINAPI overlev(DWORD) { return TRUE; }

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 5 && argc != 6) {
    std::fputs("usage: konsoll_driver SCRIPT RESULT CODEPAGE PROGRAM [INPUT]\n",
               stderr);
    return 2;
  }
  std::ifstream skriptfil(argv[1], std::ios::binary);
  std::stringstream skript;
  skript << skriptfil.rdbuf();

  const UINT tegntabell = static_cast<UINT>(std::wcstoul(argv[3], nullptr, 10));
  SetConsoleOutputCP(tegntabell);
  SetConsoleCP(tegntabell);
  SetConsoleCtrlHandler(overlev, TRUE);

  SECURITY_ATTRIBUTES arv{sizeof arv, nullptr, TRUE};
  const HANDLE inn = CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE, &arv,
                                 OPEN_EXISTING, 0, nullptr);
  const HANDLE ut = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                                FILE_SHARE_READ | FILE_SHARE_WRITE, &arv,
                                OPEN_EXISTING, 0, nullptr);
  SetConsoleScreenBufferSize(ut, COORD{bredde, hoyde});

  STARTUPINFOW oppstart{};
  oppstart.cb = sizeof oppstart;
  oppstart.dwFlags = STARTF_USESTDHANDLES;
  oppstart.hStdInput = argc == 6
                           ? CreateFileW(argv[5], GENERIC_READ, FILE_SHARE_READ,
                                         &arv, OPEN_EXISTING, 0, nullptr)
                           : inn;
  oppstart.hStdOutput = ut;
  oppstart.hStdError = ut;
  PROCESS_INFORMATION prosess{};
  std::wstring kommando = L"\"" + std::wstring(argv[4]) + L"\"";
  if (!CreateProcessW(argv[4], &kommando[0], nullptr, nullptr, TRUE, 0, nullptr,
                      nullptr, &oppstart, &prosess)) {
    std::fprintf(stderr, "konsoll_driver: cannot start the program (%lu)\n",
                 GetLastError());
    return 2;
  }

  std::wstring resultat;
  std::string linje;
  while (std::getline(skript, linje)) {
    const std::wstring steg = fra_utf8(linje);
    if (steg.rfind(L"skriv ", 0) == 0) {
      skriv(inn, steg.substr(6));
    } else if (steg.rfind(L"vent ", 0) == 0 && !vent_paa(ut, steg.substr(5))) {
      resultat = L"tidsavbrudd: " + steg.substr(5) + L"\n";
      TerminateProcess(prosess.hProcess, 99);
      break;
    }
  }
  DWORD status = 99;
  if (WaitForSingleObject(prosess.hProcess, frist_ms) != WAIT_OBJECT_0) {
    resultat += L"tidsavbrudd: programmet sluttet ikke\n";
    TerminateProcess(prosess.hProcess, 99);
  }
  GetExitCodeProcess(prosess.hProcess, &status);
  resultat += L"status " + std::to_wstring(status) + L"\n";
  for (const std::wstring& l : skjerm(ut)) resultat += l + L"\n";

  std::ofstream fil(argv[2], std::ios::binary);
  fil << til_utf8(resultat);
  return fil ? 0 : 2;
}
