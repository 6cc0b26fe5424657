// The demo stage: its map, its blocks, where everything is placed, and its
// settings.
#include "tools/make_demo/demo_stage.h"

#include <string>

#include "content/ed_block.h"
#include "content/ed_stage.h"
#include "content/palette_scope.h"
#include "tools/make_demo/demo_files.h"
#include "tools/make_demo/demo_palette.h"

namespace demo {
namespace {

// Blocks of the demo's block sheet (block n is drawn at cell n).
constexpr int16_t kGroundBlock = 33;  // green grass on earth
constexpr int16_t kBrickBlock = 82;   // brown bricks
constexpr int16_t kSpikeBlock = 6;
constexpr int16_t kConveyorBlock = 32;
constexpr int16_t kSpringBlock = 12;

// A conveyor carries at 1.5 pixels per frame; the springboard throws 16
// half blocks high, enough to reach the high ledge.
constexpr int32_t kConveyorSpeed = 15;
constexpr int32_t kSpringHeight = 16;

// One sub-step per frame at the full speed limit: the flows' one-tick
// commands then act once per frame.
constexpr int32_t kHitLevel = 11;
constexpr int32_t kTimeLimit = 300;      // seconds
constexpr int32_t kHeroInvincible = 60;  // frames after a hit

bool IsBlockLetter(char c) { return c == '#' || c == '=' || c == '^' || c == '>' || c == 'J'; }

cEdBlock DemoBlock(char letter) {
  switch (letter) {
    case '=':
      return SolidBlock("Bricks", kBrickBlock);
    case '^': {
      cEdBlock b = SolidBlock("Spikes", kSpikeBlock);
      b.m_nCollision = kBlockDeadly;
      return b;
    }
    case '>': {
      cEdBlock b = SolidBlock("Conveyor", kConveyorBlock);
      b.m_nFootEffect = kFootCarryRight;
      b.m_nFootValue = kConveyorSpeed;
      return b;
    }
    case 'J': {
      cEdBlock b = SolidBlock("Springboard", kSpringBlock);
      b.m_nFootEffect = kFootJump;
      b.m_nFootValue = kSpringHeight;
      return b;
    }
    default:
      return SolidBlock("Ground", kGroundBlock);
  }
}

// The stage palette: after the default first entry, one entry for each
// kind placed, as the editor keeps them.
void FillPalette(cEdStage& stage) {
  for (char c : std::string("#=^>J")) stage.m_Palette.m_Blocks.push_back(DemoBlock(c));
  stage.m_Palette.m_Charas.push_back(DemoHero());
  stage.m_Palette.m_Charas.push_back(DemoWalker());
  stage.m_Palette.m_Charas.push_back(DemoShooter());
  stage.m_Palette.m_Charas.push_back(DemoPlatform());
  for (char c : std::string("cghuGk")) stage.m_Palette.m_Items.push_back(DemoItem(c));
}

// The item a character placed by `letter` carries: the shooter a heart,
// the key-carrying walker the key; 0 for the others.
char CarriedItemLetter(char letter) {
  switch (letter) {
    case 's':
      return 'h';
    case 'W':
      return 'k';
    default:
      return 0;
  }
}

// Everything the map places: the hero first, then the blocks, the other
// characters and the items in reading order, then the items the
// characters carry (in the same order), which they drop when defeated.
void PlaceObjects(cEdStage& stage, const std::vector<std::string>& map) {
  for (int32_t y = 0; y < static_cast<int32_t>(map.size()); ++y)
    for (int32_t x = 0; x < static_cast<int32_t>(map[y].size()); ++x)
      if (map[y][x] == 'H') stage.m_PlacedCharas.push_back(PlacedAt(DemoHero(), x, y));
  std::vector<size_t> carriers;  // the characters that carry an item
  for (int32_t y = 0; y < static_cast<int32_t>(map.size()); ++y) {
    for (int32_t x = 0; x < static_cast<int32_t>(map[y].size()); ++x) {
      const char c = map[y][x];
      if (IsBlockLetter(c)) {
        stage.m_PlacedBlocks.push_back(PlacedAt(DemoBlock(c), x, y));
      } else if (c == 'w' || c == 'W') {
        stage.m_PlacedCharas.push_back(PlacedAt(DemoWalker(), x, y));
      } else if (c == 'P') {
        stage.m_PlacedCharas.push_back(PlacedAt(DemoPlatform(), x, y));
      } else if (c == 's') {
        stage.m_PlacedCharas.push_back(PlacedAt(DemoShooter(), x, y));
      } else if (c != '.' && c != 'H') {
        stage.m_PlacedItems.push_back(PlacedAt(DemoItem(c), x, y));
      }
      if (CarriedItemLetter(c) != 0) carriers.push_back(stage.m_PlacedCharas.size() - 1);
    }
  }
  for (size_t i : carriers) {
    cEdChara& c = stage.m_PlacedCharas[i];
    const char item = CarriedItemLetter(map[c.m_wTileY][c.m_wTileX]);
    c.m_nCarriedItem = static_cast<int32_t>(stage.m_PlacedItems.size());
    stage.m_PlacedItems.push_back(PlacedAt(DemoItem(item), c.m_wTileX, c.m_wTileY));
  }
}

// The demo stage with the items its characters carry hidden, so that
// their badges never show.
void BuildDemoStageHidingCarried(cEdStage& stage) {
  BuildDemoStage(stage);
  for (const cEdChara& c : stage.m_PlacedCharas)
    if (c.m_nCarriedItem >= 0)
      stage.m_PlacedItems[static_cast<size_t>(c.m_nCarriedItem)].m_bHidden = 1;
}

}  // namespace

const std::vector<std::string>& DemoStageMap() {
  static const std::vector<std::string> map = {
      "..........................................................................................",
      "..........................................................................................",
      "..........................................................................................",
      "..........................................................................................",
      "..........................................................................................",
      "...............................h.g........................................................",
      "..............................=====.......................................................",
      "...............................................s..........................................",
      ".............................................====.........................................",
      "......ccc...............................................................................==",
      "......................................cc............................ccc.................==",
      "...................................................P........................u...........==",
      "..H...........W...................................................w.....w............G..==",
      "####################...###J#########>>>>>#########...........#############################",
      "####################^^^###########################^^^^^^^^^^^#############################",
  };
  return map;
}

// A stage of the demo's kind from its map: the demo's blocks, characters
// and items, its speed, time limit and sky.
void BuildStageFromMap(cEdStage& stage, const std::vector<std::string>& map, const char* name) {
  stage.Clear();
  stage.m_strName = name;
  stage.m_nWidth = static_cast<int32_t>(map[0].size());
  stage.m_nHeight = static_cast<int32_t>(map.size());
  stage.SetHitLevel(kHitLevel);
  stage.m_bTimeLimit = 1;
  stage.m_nTimeLimit = kTimeLimit;
  stage.m_nInvinciblePlayer = kHeroInvincible;
  stage.m_BgLayers[0].m_nFillColour = Shade(kRampSky, 12);
  stage.m_Names.resize(kStageNameEntries);
  FillPalette(stage);
  PlaceObjects(stage, map);
}

void BuildDemoStage(cEdStage& stage) { BuildStageFromMap(stage, DemoStageMap(), "Demo 1"); }

namespace {

const std::vector<std::string>& MeadowStageMap() {
  static const std::vector<std::string> map = {
      "..............................",
      "..............................",
      "..............................",
      "..............................",
      "..............................",
      "..............................",
      "..............................",
      "..............................",
      "..............................",
      "..............................",
      ".........c.c.c................",
      "..............................",
      "..H.......................G...",
      "##############################",
      "##############################",
  };
  return map;
}

void BuildMeadowStage(cEdStage& stage) { BuildStageFromMap(stage, MeadowStageMap(), "Meadow"); }

}  // namespace

const MapStage kMeadowStage = {"meadow.stg4", "stg4\\meadow.stg4_809", MeadowStageMap,
                               BuildMeadowStage};

namespace {

bool g_bNumberCaptions = false;

}  // namespace

void SetNumberCaptions(bool bOn) { g_bNumberCaptions = bOn; }

bool WriteStage(bool bDefaultFolder, const std::string& file, void (*build)(cEdStage&)) {
  const std::string top = bDefaultFolder ? "default" : "data";
  if (!MakeFolders({top.c_str(), (top + "\\stg4").c_str()})) return false;
  cEdStage stage;
  build(stage);
  if (g_bNumberCaptions) stage.m_bStageCaption = 1;
  const cPaletteScope scope(kPaletteRefStage, stage.m_Palette);
  const std::string path = top + "\\" + file;
  return Saved(stage.SaveToFile(path), path);
}

bool WriteStage(bool bDefaultFolder, const MapStage& stage) {
  return WriteStage(bDefaultFolder, stage.file, stage.build);
}

bool WriteDemoStage(bool bDefaultFolder, bool bHideCarried) {
  return WriteStage(bDefaultFolder, kDemoStageFile,
                    bHideCarried ? &BuildDemoStageHidingCarried : &BuildDemoStage);
}

}  // namespace demo
