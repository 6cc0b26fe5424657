#include <cstdio>
#include <string>

#include "project/file_paths.h"
#include "shell/player_options.h"
#include "shell/startup_report.h"
#include "shell/test_run.h"

int main(int argc, char** argv) {
  if (!OpenRunReport()) {
    std::fprintf(stderr, "cannot create the run report\n");
    return 1;
  }
  RemoveLeftoverTemporaries();
  PlayerOptions options;
  std::string error;
  if (!ParsePlayerOptions(argc, argv, options, error)) {
    std::fprintf(stderr, "%s\n%s\n", error.c_str(), PlayerUsage());
    return 2;
  }
  return RunTestScreen(options, nullptr);
}
