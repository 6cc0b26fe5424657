#pragma once
// The demo project: a complete small game written into the game folder
// (host::SetGameRoot) by the program's own writers, the same bytes on
// every run.  Each kind of file has its own writer below, so that more
// content is added kind by kind.
namespace demo {

constexpr const char* kDemoTitle = "Demo";
// System.ini: the texture back end in a window.
constexpr const char* kDemoSystemIni = "Direct3D=1\nWindowMode=1\nExit\n";

struct DemoOptions {
  // The data files in default\ instead of data\ (the source of the
  // player's first-run copy); everything else as always.
  bool bDefaultFolder = false;
  // The stage's bottom captions (system texts 26 and 27) left empty.
  bool bNoCaptions = false;
  // Every stage's ready step shows the stage-number caption before the
  // start caption, so that it lasts as long as a replay's (the replay
  // caption, then the start caption).
  bool bNumberCaptions = false;
  // The items the demo stage's characters carry hidden: their badges never
  // show (a run of this demo beside one of the plain demo tells the badge's
  // frames).
  bool bHideCarried = false;
};

// Every writer below in order; false after the first that fails.
bool WriteDemoProject(const DemoOptions& options);

// The databases, System.dat, WorldMap.dat and the common palette, in
// data\ or default\ (demo_data.cpp).
bool WriteDemoData(bool bDefaultFolder, bool bNoCaptions = false);
// System.ini beside the data.
bool WriteSystemIni();
// bmp\plt\Palette.bmp and the blend tables bmp\hbt\hbt00.dat to hbt23.dat.
bool WritePalettes();
// The system bitmaps (demo_bitmaps.h).
bool WriteSystemBitmaps();
// The system sounds and the title music (demo_sounds.h).
bool WriteSounds();
// The stage data\stg4\demo-1.stg4_809 (or in default\; demo_stage.h),
// with the items its characters carry hidden when asked.
bool WriteDemoStage(bool bDefaultFolder, bool bHideCarried = false);
// Then the show stage demo-2 and its pictures (demo_show.h), and the
// stages of the story and the challenge (demo_world.h), and the gallery
// with its music (demo_gallery.h).

}  // namespace demo
