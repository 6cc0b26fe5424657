#include "tools/make_demo/demo_project.h"

#include <cstdio>

#include "tools/make_demo/demo_bitmaps.h"
#include "tools/make_demo/demo_files.h"
#include "tools/make_demo/demo_gallery.h"
#include "tools/make_demo/demo_palette.h"
#include "tools/make_demo/demo_sounds.h"
#include "tools/make_demo/demo_show.h"
#include "tools/make_demo/demo_stage.h"
#include "tools/make_demo/demo_world.h"

namespace demo {

bool WriteSystemIni() { return PutFile("System.ini", kDemoSystemIni); }

bool WritePalettes() {
  if (!MakeFolders({"bmp", "bmp\\plt", "bmp\\hbt"}) ||
      !PutFile("bmp\\plt\\Palette.bmp", PalettePicture()))
    return false;
  for (int32_t v = 0; v < kPaletteVariants; ++v) {
    char name[32];
    std::snprintf(name, sizeof name, "bmp\\hbt\\hbt%02d.dat", static_cast<int>(v));
    if (!PutFile(name, BlendTable(v))) return false;
  }
  return true;
}

bool WriteSystemBitmaps() {
  if (!MakeFolders({"bmp"})) return false;
  for (const DemoBitmap& b : SystemBitmaps())
    if (!PutFile(b.path, b.draw().Bmp())) return false;
  return true;
}

bool WriteSounds() {
  if (!MakeFolders({"wave", "bgm"})) return false;
  for (int32_t n = 0; n < kSystemSoundCount; ++n)
    if (!PutFile(kSystemSoundFiles[n], SystemSound(n))) return false;
  return PutFile(kTitleMusicFile, TitleMusic());
}

bool WriteDemoProject(const DemoOptions& options) {
  SetNumberCaptions(options.bNumberCaptions);
  return WriteDemoData(options.bDefaultFolder, options.bNoCaptions) && WriteSystemIni() &&
         WritePalettes() && WriteSystemBitmaps() && WriteSounds() &&
         WriteDemoStage(options.bDefaultFolder, options.bHideCarried) && WriteShowBitmaps() &&
         WriteStage(options.bDefaultFolder, kShowStage) &&
         WriteStoryStages(options.bDefaultFolder) && WriteGalleryMusic() &&
         WriteStage(options.bDefaultFolder, kGalleryStage);
}

}  // namespace demo
