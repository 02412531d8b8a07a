// Runs a fuzz program's entry point once on every file of the folders (or
// the files) named on the command line, as libFuzzer does with its seed
// corpus, in a build without libFuzzer: the sanitizer build replays the
// committed seeds this way. A fault ends the program through the
// sanitizers; no input at all is reported as a skip (QB_TEST_SKIPPED_EXIT_CODE).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

namespace fs = std::filesystem;

// The inputs a command-line argument names, in a stable order.
std::vector<fs::path> inputsOf(const fs::path& argument) {
  std::vector<fs::path> inputs;
  if (fs::is_directory(argument)) {
    for (const auto& entry : fs::directory_iterator(argument))
      if (entry.is_regular_file()) inputs.push_back(entry.path());
    std::sort(inputs.begin(), inputs.end());
  } else if (fs::is_regular_file(argument)) {
    inputs.push_back(argument);
  }
  return inputs;
}

std::string bytesOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

int main(int argc, char** argv) {
  int replayed = 0;
  for (int i = 1; i < argc; ++i) {
    for (const fs::path& input : inputsOf(argv[i])) {
      const std::string bytes = bytesOf(input);
      std::cout << "replay: " << input.filename().string() << " (" << bytes.size() << " bytes)" << std::endl;
      LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
      ++replayed;
    }
  }
  if (replayed == 0) {
    std::cout << "replay: no seed inputs to replay" << std::endl;
    return QB_TEST_SKIPPED_EXIT_CODE;
  }
  std::cout << "replay: " << replayed << " inputs ran" << std::endl;
  return 0;
}
