// The demo's world map and the stages only the story and the challenge
// play.
#include "tools/make_demo/demo_world.h"

#include "content/ed_stage.h"
#include "project/world_map.h"
#include "tools/make_demo/demo_boss.h"
#include "tools/make_demo/demo_stage.h"

namespace demo {
namespace {

// The chip of a map letter (the default chip list).
uint32_t WorldChip(char letter) {
  switch (letter) {
    case '~': return 2;
    case 'T': return 3;
    case 'M': return 4;
    case '.': return 5;
    case '=': return 6;
    case '*': return 7;
    case 'H': return 9;
    default: return 0;
  }
}

cWorldIcon MakeIcon(const DemoWorldIcon& d) {
  cWorldIcon icon;
  icon.nX = d.x;
  icon.nY = d.y;
  icon.strName = d.caption;
  cWorldEntry& entry = icon.vEntry.at(0);
  entry.nKind = kWorldEntryStage;
  entry.nGraphic = d.graphic;
  entry.nClearFlag = d.clearFlag;
  entry.nNeedFlag = d.needFlag;
  entry.bPassThrough = d.decideOnly;
  entry.bReplay = d.replay;
  entry.strCaption = d.caption;
  entry.strStageFile = d.stage;
  return icon;
}

}  // namespace

const std::vector<std::string>& DemoWorldMap() {
  static const std::vector<std::string> map = {
      "MMMMMMMMMMMMMMMMMMMM",
      "MMT,,,,,,T,,,~~,,TMM",
      "M,,,,***,,,,,~~,,,,M",
      "M,T,,***,,T,,~~,T,,M",
      "M,,,,,.,,,,,,~~,.,,M",
      "M,,T,,.,,,,T,~~,.T,M",
      "M,,,,,.,,,,,,~~,*,,M",
      "M,H..........~=***,M",
      "M,,,,,,,,T,,,~~,*,,M",
      "M,T,,,,,,,,,,~~,.,,M",
      "M,,,,T,,,,,T,~~,.T,M",
      "M,,,,,,,,,,,,~~,.,,M",
      "MT,,,,,T,,,,,~~,T,,M",
      "MM,,,,,,,,,,,~~,,,MM",
      "MMMMMMMMMMMMMMMMMMMM",
  };
  return map;
}

const std::vector<DemoWorldIcon>& DemoWorldIcons() {
  static const std::vector<DemoWorldIcon> icons = {
      {kDemoWorldStartX, kDemoWorldStartY, "Demo 1", "data\\stg4\\demo-1.stg4", 0, 1, 0, 0, 0},
      {9, 7, "Demo 2", "data\\stg4\\demo-2.stg4", 1, 2, 0, 1, 1},
      {13, 7, "Meadow", "data\\stg4\\meadow.stg4", 2, 3, 1, 0, 1},
      {16, 4, "Ridge", "data\\stg4\\ridge.stg4", 3, 4, 3, 0, 0},
      {16, 11, "Boss", "data\\stg4\\boss.stg4", 4, 5, 4, 0, 1},
  };
  return icons;
}

void BuildDemoWorldMap(cWorldMapData& map) {
  map.SetDefaults();
  const std::vector<std::string>& rows = DemoWorldMap();
  const int32_t width = static_cast<int32_t>(rows[0].size());
  const int32_t height = static_cast<int32_t>(rows.size());
  if (width != map.nWidth || height != map.nHeight) map.SetSize(width, height);
  for (int32_t y = 0; y < height; ++y)
    for (int32_t x = 0; x < width; ++x)
      map.vCell.at(static_cast<size_t>(map.CellIndex(x, y))) = WorldChip(rows[y][x]);
  map.nStartX = kDemoWorldStartX;
  map.nStartY = kDemoWorldStartY;
  map.vIcon.clear();
  for (const DemoWorldIcon& d : DemoWorldIcons()) map.vIcon.push_back(MakeIcon(d));
}

bool WriteStoryStages(bool bDefaultFolder) {
  return WriteStage(bDefaultFolder, kMeadowStage) &&
         WriteStage(bDefaultFolder, kChallengeStageFiles[0], kMeadowStage.build) &&
         WriteStage(bDefaultFolder, kChallengeStageFiles[1], &BuildDemoStage) &&
         WriteStage(bDefaultFolder, kRidgeStage) &&
         WriteStage(bDefaultFolder, kBossStageFile, &BuildBossStage);
}

}  // namespace demo
