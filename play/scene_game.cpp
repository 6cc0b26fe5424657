#include "play/scene_game.h"

#include "play/draw/stage_sheets.h"
#include "play/stage_seed.h"

cSceneGame::cSceneGame() {
  SetStepTable({[](cScene& s) { static_cast<cSceneGame&>(s).StepReady(); },
                [](cScene& s) { static_cast<cSceneGame&>(s).StepPlay(); },
                [](cScene& s) { static_cast<cSceneGame&>(s).StepPauseMenu(); },
                [](cScene& s) { static_cast<cSceneGame&>(s).StepResult(); },
                [](cScene& s) { static_cast<cSceneGame&>(s).StepMissMenu(); },
                [](cScene& s) { static_cast<cSceneGame&>(s).StepGameOver(); }});
  m_nStep = -1;
  // Outside replays the seed is taken once here and kept across restarts.
  m_nRandSeed = StageClock();
}

cSceneGame::~cSceneGame() { ReleaseStageSheets(); }

cSceneGame* TheSceneGame() { return dynamic_cast<cSceneGame*>(g_lpSceneGame); }
