// Fills a project folder (made by data_dump write-defaults) with the rich
// project of tests/tools/rich_project.h.
//
//   make_rich_project FOLDER
#include <cstdio>

#include "platform/host_files.h"
#include "tests/tools/rich_project.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_rich_project FOLDER\n");
    return 2;
  }
  host::SetGameRoot(argv[1]);
  return WriteRichProject() ? 0 : 1;
}
