#include "play/scene_game.h"

cSceneGame::cSceneGame() {
  SetStepTable({[](cScene& s) { static_cast<cSceneGame&>(s).StepReady(); },
                [](cScene& s) { static_cast<cSceneGame&>(s).StepPlay(); },
                [](cScene& s) { static_cast<cSceneGame&>(s).StepPauseMenu(); },
                [](cScene& s) { static_cast<cSceneGame&>(s).StepResult(); },
                [](cScene& s) { static_cast<cSceneGame&>(s).StepMissMenu(); },
                [](cScene& s) { static_cast<cSceneGame&>(s).StepGameOver(); }});
  m_nStep = -1;
}

cSceneGame::~cSceneGame() = default;

cSceneGame* TheSceneGame() { return dynamic_cast<cSceneGame*>(g_lpSceneGame); }
