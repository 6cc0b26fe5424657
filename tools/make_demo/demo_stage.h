#pragma once
// The demo's stage: one screen high and 90 tiles wide, played from left to
// right.  The hero walks (left and right), jumps (button 1) and shoots
// (button 2); walkers patrol the ground (the first carries a key, whose
// icon blinks above it), a shooter on a ledge fires at the hero and drops
// a heart, a pair of block characters carries the hero over
// a wide pit, a springboard lifts it onto a high ledge, a conveyor pushes
// it on, and spikes at the bottom of the pits end its life.  Coins and a
// gem give score, a heart HP, a potion a life, and the star at the end
// clears the stage.
#include <cstdint>
#include <string>
#include <vector>

#include "content/ed_block.h"
#include "content/ed_chara.h"
#include "content/ed_item.h"

class cEdStage;

namespace demo {

// The stage as the player is given it (the newest numbered variant is
// played), and the numbered file the generator writes, below the data
// folder.
constexpr const char* kDemoStageName = "demo-1.stg4";
constexpr const char* kDemoStageFile = "stg4\\demo-1.stg4_809";

// The map, one string per row of tiles.  Blocks: '#' ground, '=' bricks,
// '^' spikes (the hero dies on them), '>' a conveyor to the right, 'J' a
// springboard.  Objects on their tiles: 'H' the hero, 'w' a walker, 'W' a
// walker that carries the key, 's' the shooter (it carries a heart), 'P'
// the moving platform (it and the tile to its right), 'c' a coin, 'g' a
// gem, 'h' a heart, 'u' a potion, 'G' the goal star.
const std::vector<std::string>& DemoStageMap();

// The whole stage record.
void BuildDemoStage(cEdStage& stage);

// A stage of the demo drawn as a map of letters: the stage file as the
// player is given it (the newest numbered variant is played), the numbered
// file the generator writes below the data folder, the map (one string per
// row of tiles; each stage tells its letters) and the builder of the whole
// record.
struct MapStage {
  const char* name;
  const char* file;
  const std::vector<std::string>& (*map)();
  void (*build)(cEdStage&);
};

// The story's short stage, a meadow with a few coins and the star (the
// letters of DemoStageMap).  Its name holds no "-1": it is a stage of its
// own, not the first of a series.
extern const MapStage kMeadowStage;

// The ridge, a short stage of the story's map with walkers, the shooter,
// a springboard over a spiked pit and the star (the same letters).
extern const MapStage kRidgeStage;

// A stage of the demo's kind from a map of those letters: the demo's
// blocks, characters and items, its speed, time limit and sky.
void BuildStageFromMap(cEdStage& stage, const std::vector<std::string>& map, const char* name);

// Whether the stages written from now on show the stage-number caption
// before the start caption (DemoOptions::bNumberCaptions); off at first.
void SetNumberCaptions(bool bOn);
// Writes the stage `build` makes to `file` below the data folder (or
// default\).
bool WriteStage(bool bDefaultFolder, const std::string& file, void (*build)(cEdStage&));
// The same for a stage drawn as a map, to its own file.
bool WriteStage(bool bDefaultFolder, const MapStage& stage);

// A solid block of the block sheet's `picture`, as the stages' palettes
// and maps hold their ground and walls.
cEdBlock SolidBlock(const char* name, int16_t picture);

// A copy of the definition `def` placed on tile (x, y).
template <class T>
T PlacedAt(T def, int32_t x, int32_t y) {
  def.m_wTileX = static_cast<uint16_t>(x);
  def.m_wTileY = static_cast<uint16_t>(y);
  return def;
}

// The placed definitions (demo_stage_defs.cpp), each at tile (0, 0).
// Factions: the hero 0, the enemies 1, the platform 2.
cEdChara DemoHero();
cEdChara DemoWalker();
cEdChara DemoShooter();
cEdChara DemoPlatform();

// Items, by their letter on the map; an unknown letter gives a default item.
// 'k' is the key the first walker carries: it has no commands (taking it
// only shows its picture), so that its carrier's defeat changes no score,
// HP or life.
cEdItem DemoItem(char letter);

// Scores and the hero's HP, for the tests.
constexpr int32_t kDemoHeroHp = 3;
constexpr int32_t kDemoCoinScore = 100;
constexpr int32_t kDemoGemScore = 500;
constexpr int32_t kDemoWalkerScore = 200;
constexpr int32_t kDemoShooterScore = 300;

}  // namespace demo
