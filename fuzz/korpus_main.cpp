// Runs the fuzz target once over each file named on the command line, or
// in a folder named there, so the committed corpus, crashes found included,
// is a regression test with any compiler.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size);

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  std::vector<fs::path> filer;
  for (int i = 1; i < argc; ++i) {
    if (fs::is_directory(argv[i])) {
      for (const auto& f : fs::directory_iterator(argv[i])) filer.push_back(f);
    } else {
      filer.emplace_back(argv[i]);
    }
  }
  for (const fs::path& sti : filer) {
    std::ifstream fil(sti, std::ios::binary);
    if (!fil) {
      std::fprintf(stderr, "cannot read %s\n", sti.c_str());
      return 1;
    }
    const std::string data((std::istreambuf_iterator<char>(fil)),
                           std::istreambuf_iterator<char>());
    // Exactly its bytes, as libFuzzer hands them, so that AddressSanitizer
    // sees a read past them here too.
    const std::unique_ptr<std::uint8_t[]> bytes(new std::uint8_t[data.size()]);
    data.copy(reinterpret_cast<char*>(bytes.get()), data.size());
    LLVMFuzzerTestOneInput(bytes.get(), data.size());
  }
  std::printf("%zu inputs passed\n", filer.size());
  return 0;
}
