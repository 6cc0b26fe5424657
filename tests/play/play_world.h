#pragma once
// A running game scene on a small stage made in code: the map from a text
// picture ('#' a solid block), the hero and computer characters built as
// the stage builds them and entered in their faction lists, the scene in
// its play step, sounds logged, the debug log on in the test's folder.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/ed_chara.h"
#include "engine/objects/chara_lists.h"
#include "play/scene_game.h"
#include "tests/engine/engine_world.h"

class PlayWorld : public EngineFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A fresh game scene with no objects and no sounds (between the cases of
  // a table).
  void Restart();
  // The stage: `picture` rows of tiles at hit-check level `level`.
  void Build(const std::vector<std::string>& picture, int32_t level);
  cHero& AddHero(const cEdChara& def, int32_t col, int32_t row);
  cNpc& AddNpc(const cEdChara& def, int32_t col, int32_t row);
  // Runs `frames` frames of the play step with these input words.
  void Play(int32_t frames, uint16_t dir = 0, uint16_t buttons = 0);
  // The debug log's lines so far.
  std::vector<std::string> DebugLines() const;
  int32_t Count(int32_t sound) const;

  cSceneGame& Game() { return *game_; }

  std::unique_ptr<cSceneGame> game_;
  std::vector<int32_t> sounds_;
};

// A character definition of `operation` with 10 HP; a block character
// when `blockChara` is set.
cEdChara PlayCharaDef(int32_t operation, int32_t blockChara = 0, int32_t flying = 0);
