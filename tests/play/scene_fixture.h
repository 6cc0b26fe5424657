#pragma once
// A game scene over a small stage made in code, headless: the stage's map
// from a text picture ('#' a solid block, 'H' the hero, 'E' a walking
// computer character of side 1, 'I' an item, '.' empty), put in the live
// and the kept stage as the stage loader leaves them, and a game scene
// entered as a direct start enters it.  Sounds of the engine are logged;
// the start-up seed is fixed.  Each set-up takes the engine's switches from
// the project (g_SystemData): set those, not the game's.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/ed_stage.h"
#include "play/scene_game.h"
#include "tests/engine/engine_world.h"

class SceneFixture : public EngineFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The stage from `picture` at hit-check level `hitLevel`, in g_Stage
  // with its settings part copied to g_Stage2.  Characters and items get
  // graphic 1; every placed character carries no item.
  void MakeStage(const std::vector<std::string>& picture, int32_t hitLevel = 1);
  // Further placements after MakeStage (call KeepStage again after
  // changing the settings).
  cEdChara& AddChara(int32_t operation, int32_t col, int32_t row);
  cEdItem& AddItem(int32_t col, int32_t row);
  // g_Stage2 takes the settings part of g_Stage again.
  void KeepStage();
  // Writes g_Stage as the stage file `name` under data\stg4\ of the game
  // folder and makes it the stage's path; returns the path.
  std::string SaveStage(const std::string& name);

  // A new game scene, entered as a direct start of free play enters it
  // (one Frame: Enter, then the fade-in step).
  cSceneGame& EnterGame();
  // The same, then frames until play begins (the fade-in and the ready
  // captions shown).
  cSceneGame& StartGame();
  // `n` frames of the scene.
  void Frames(int32_t n);

  cSceneGame& Game() { return *game_; }
  std::unique_ptr<cSceneGame> game_;
  std::vector<int32_t> sounds;
};
