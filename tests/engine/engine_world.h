#pragma once
// A small running stage made in code: the stage record and both scroll
// axes, the map grid from a text picture ('#' a solid block, '.' empty),
// animation sets and character definitions, scripted input, a seed for the
// game's random generator, and a log of sounds.  Step runs frames of
// motion (characters, then shots) as the play step orders it; Dump writes
// the whole state as canonical text.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/ed_chara.h"
#include "engine/objects/chara_lists.h"
#include "engine/state/game_state.h"
#include "project/interface_texts.h"
#include "tests/core/core_fixture.h"

class cMapTile;

// The scene's side of the rules as the tests set and watch it.
class cTestGame : public cGameState {
 public:
  std::vector<int32_t> steps;  // every SetGameStep, in order
  int32_t nTotalsAdded = 0;
  int32_t bRankingsOn = 0;
  int32_t nGameMode = kModeStory;
  int32_t bLastStage = 1;
  // The place of (kind, value); -1 for every kind when empty.
  std::function<int32_t(int32_t, int32_t)> rankPlace;

  void SetGameStep(int32_t step) override { steps.push_back(step); }
  void AddStageTotals() override { ++nTotalsAdded; }
  int32_t FindRankPlace(int32_t kind, int32_t value) override {
    return rankPlace ? rankPlace(kind, value) : -1;
  }
  int32_t RankingsOn() override { return bRankingsOn; }
  int32_t GameMode() override { return nGameMode; }
  int32_t IsLastStage(int32_t) override { return bLastStage; }
};

class EngineWorld {
 public:
  // The stage: `picture` rows of tiles, the hit-check level and gravity.
  EngineWorld(const std::vector<std::string>& picture, int32_t hitLevel, double gravity,
              uint32_t seed);
  ~EngineWorld();
  EngineWorld(const EngineWorld&) = delete;
  EngineWorld& operator=(const EngineWorld&) = delete;

  // An animation set whose postures show `firstPicture` + posture, each for
  // `tenths` tenths of a second; returns its index.
  static int32_t AddAnimeSet(int32_t firstPicture, int32_t tenths);
  // A free animation of (picture, tenths of a second) frames; returns its
  // index.
  static int32_t AddAnime(const std::vector<std::pair<int32_t, int32_t>>& frames);
  // The map tile at stage column `col`, row `row` (the margin added).
  static cMapTile& Tile(int32_t col, int32_t row);
  // A 32 x 32 character with a 16 x 32 box at the given stage tile.
  cHero& AddHero(const cEdChara& def, int32_t col, int32_t row);
  cNpc& AddNpc(const cEdChara& def, int32_t col, int32_t row);
  // The hero built as the stage builds it: its sizes from the stage, its
  // flows installed.
  cHero& CreateHero(const cEdChara& def, int32_t col, int32_t row);
  // A computer character built as the stage builds one: its sizes from
  // the stage, its flows installed, the hero and no parent linked; the
  // stage-start flows fire.
  cNpc& CreateNpc(const cEdChara& def, int32_t col, int32_t row);
  // One (direction word, button word) per frame; the last repeats.
  void Script(std::vector<std::pair<uint16_t, uint16_t>> frames) { script_ = std::move(frames); }

  void Step(int32_t frames);
  std::string Dump() const;

  cTestGame& Game() { return *game_; }
  std::vector<int32_t> sounds;

 private:
  void Place(cChara& c, const cEdChara& def, int32_t col, int32_t row);
  void StepChara(cChara& c);

  std::unique_ptr<cTestGame> game_;
  std::vector<std::pair<uint16_t, uint16_t>> script_;
  int32_t frame_ = 0;
};

// The triggers `c` fired, in order, since the engine's state was last
// cleared (the fixture and the world record them through the engine's
// triggerFired hook).
std::vector<int32_t>& FiredTriggers(const cChara& c);

// A character definition with the given operation, maximum HP and flying.
cEdChara MakeCharaDef(int32_t operation, int32_t maxHp, int32_t flying);

// The fixture of the engine's tests: a game folder, the report open, and
// the engine's globals cleared before and after each test.
class EngineFixture : public CoreFixture {
 protected:
  void SetUp() override;
  void TearDown() override;
};
