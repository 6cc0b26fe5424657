// Runs a fuzz target's entry without libFuzzer, for the regression tests:
//
//   fuzz_regress NAME PATH...
//
// Every target's entry is in this one program, each compiled under names of
// its own (NAME_TestOneInput, NAME_Initialize: see fuzz/CMakeLists.txt);
// NAME chooses the one that runs.  Each PATH is a file or a folder whose
// files (not recursing) are taken in the order of their names; a folder
// that is not there holds nothing.
// Every input runs once in that order and once more in the reverse order,
// and after each run the game folder's files are digested: an input that
// leaves other files behind the second time depends on the runs before it,
// and fails the test, as does finding no input at all.  A fault ends the
// program as it would under the
// fuzzer (the sanitizers, an abort).  Prints the inputs run.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz/support/fuzz_game.h"
#include "fuzz/regress_targets.h"

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

const RegressTarget* g_target = nullptr;

uint64_t Run(const std::string& bytes) {
  // A copy of exactly the input's size, so that a read past its end is
  // caught as the fuzzer would catch it.
  std::vector<uint8_t> copy(bytes.begin(), bytes.end());
  g_target->testOneInput(copy.empty() ? nullptr : copy.data(), copy.size());
  return fuzz::GameFolderDigest();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2) {
    for (const RegressTarget& t : kRegressTargets)
      if (std::string(argv[1]) == t.name) g_target = &t;
  }
  if (g_target == nullptr) {
    std::fprintf(stderr, "usage: fuzz_regress TARGET PATH... (targets:");
    for (const RegressTarget& t : kRegressTargets) std::fprintf(stderr, " %s", t.name);
    std::fprintf(stderr, ")\n");
    return 2;
  }
  // The target's own arguments, as libFuzzer would pass them: the program
  // and the paths.
  std::vector<char*> args = {argv[0]};
  args.insert(args.end(), argv + 2, argv + argc);
  int targetArgc = static_cast<int>(args.size());
  args.push_back(nullptr);
  char** targetArgv = args.data();
  // Made absolute first: the set-up moves into the target's game folder.
  std::vector<fs::path> paths;
  for (int i = 1; i < targetArgc; ++i) paths.push_back(fs::absolute(targetArgv[i]));
  if (g_target->initialize != nullptr) g_target->initialize(&targetArgc, &targetArgv);
  std::vector<fs::path> inputs;
  for (const fs::path& path : paths) {
    std::error_code ec;
    if (fs::is_directory(path, ec)) {
      std::vector<fs::path> files;
      for (const fs::directory_entry& e : fs::directory_iterator(path, ec))
        if (e.is_regular_file(ec)) files.push_back(e.path());
      std::sort(files.begin(), files.end());
      inputs.insert(inputs.end(), files.begin(), files.end());
    } else if (fs::is_regular_file(path, ec)) {
      inputs.push_back(path);
    }
  }

  std::map<fs::path, uint64_t> first;
  for (const fs::path& p : inputs) first[p] = Run(ReadAll(p));
  int failed = 0;
  for (auto it = inputs.rbegin(); it != inputs.rend(); ++it) {
    if (Run(ReadAll(*it)) == first[*it]) continue;
    std::fprintf(stderr, "%s: another result after other inputs ran\n", it->c_str());
    ++failed;
  }
  std::printf("%zu inputs, each run twice; %d depend on the runs before\n", inputs.size(), failed);
  return failed == 0 && !inputs.empty() ? 0 : 1;
}
