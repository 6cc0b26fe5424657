// Writes the demo project into a folder.
//
//   make_demo [--default-folder] [--no-captions] [--number-captions] [--hide-carried]
//             [--heavy-stage] FOLDER
//
// FOLDER (made when missing) receives a complete small game: its data
// files, System.ini, the palette picture and blend tables, the system
// bitmaps, the system sounds and the title music.  With --default-folder
// the data files go to default\ instead of data\, from where the player
// copies them at its first start.  With --no-captions the stage's bottom
// captions (the texts shown in a direct start or a start from the editor)
// are left empty, so that a direct start and a replay show one picture;
// with --number-captions every stage's ready step shows the stage-number
// caption before the start caption, so that it lasts as long as a
// replay's and the backgrounds that scroll by themselves stand alike at
// the first play frame.  With --hide-carried the items the characters of
// the demo stage carry are hidden, so that their badges never show: a run
// beside one of the plain demo tells the frames the badges show in.
// With --heavy-stage the heavy stage (demo_heavy.h), which loads the
// player for measurements, is written too.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "core/record_file.h"
#include "platform/host_files.h"
#include "project/database_view.h"
#include "tools/make_demo/demo_heavy.h"
#include "tools/make_demo/demo_project.h"

int main(int argc, char** argv) {
  demo::DemoOptions options;
  std::string folder;
  bool bHeavy = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--default-folder") {
      options.bDefaultFolder = true;
    } else if (arg == "--no-captions") {
      options.bNoCaptions = true;
    } else if (arg == "--number-captions") {
      options.bNumberCaptions = true;
    } else if (arg == "--hide-carried") {
      options.bHideCarried = true;
    } else if (arg == "--heavy-stage") {
      bHeavy = true;
    } else if (folder.empty() && !arg.empty() && arg[0] != '-') {
      folder = arg;
    } else {
      folder.clear();
      break;
    }
  }
  if (folder.empty()) {
    std::fprintf(stderr,
                 "usage: make_demo [--default-folder] [--no-captions] [--number-captions] "
                 "[--hide-carried] "
                 "[--heavy-stage] FOLDER\n");
    return 2;
  }
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (!std::filesystem::is_directory(folder)) {
    std::fprintf(stderr, "make_demo: %s is not a folder\n", folder.c_str());
    return 1;
  }
  bStripCR = 1;
  InstallProjectDatabaseView();
  host::SetGameRoot(folder);
  if (!demo::WriteDemoProject(options)) return 1;
  return !bHeavy || demo::WriteHeavyStage(options.bDefaultFolder) ? 0 : 1;
}
