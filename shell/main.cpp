#include <cstdio>

#include "shell/startup_report.h"

int main(int argc, char** argv) {
  (void)argc;
  (void)argv;
  if (!OpenRunReport()) {
    std::fprintf(stderr, "cannot create the run report\n");
    return 1;
  }
  return 0;
}
