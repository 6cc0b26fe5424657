// The ranking loop: after a ranking entry the frozen stage is shown on
// thRanking under the ranking table until button 1; button 4 turns to the
// next ranking kind the game mode keeps.
#include <vector>

#include "core/timer.h"
#include "core/winmsg.h"
#include "engine/state/engine_hooks.h"
#include "engine/state/program_flags.h"
#include "media/draw/dd_globals.h"
#include "media/draw/dd_present.h"
#include "media/input/input.h"
#include "play/draw/scr_effect_work.h"
#include "play/scene_game.h"
#include "play/scene_steps.h"
#include "play/wait_loop.h"
#include "project/ranking.h"
#include "project/save_data.h"
#include "project/system_data.h"
#include "scene/menu.h"
#include "scene/ranking_draw.h"
#include "scene/scene_manager.h"

namespace {

// The ranking list of the selected kind, with this result's place in it.
void DrawRankingTable(const cSceneGame& game) {
  const int32_t kind = g_SaveData.nRankingSel;
  const std::vector<int32_t>& places = game.m_vRankPlace;
  const int32_t place = kind >= 0 && static_cast<size_t>(kind) < places.size()
                            ? places[static_cast<size_t>(kind)]
                            : -1;
  DrawRanking(g_Ranking, StageTarget(), g_ScrollMenuPos.ranking.x, g_ScrollMenuPos.ranking.y, kind,
              place);
}

}  // namespace

uint32_t cSceneGame::RankingThreadProc(void* argument) {
  cSceneGame& game = *static_cast<cSceneGame*>(argument);
  const int32_t mode = g_SceneManager.m_nGameMode;
  g_SaveData.StepSelection(mode, 0);
  PlayerInput();  // the polls below read player 0's record
  MSG msg;
  for (;;) {
    if (PeekMessageA(&msg, 0, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_QUIT) return 1;
      continue;
    }
    if (g_bAppActive == 0) {
      Sleep(1);
      continue;
    }
    WaitFrameDD(NestedLoopFps());
    if (DDIsSurfaceMode() && g_SceneManager.RestoreLostSurfaces() == 0)
      PostCloseRequest(RunEnd::kFailure);
    g_SceneManager.PollInput(g_Input);
    cInput& input = PlayerInput();
    input.LatchButtons(0);
    input.ApplyRepeat();
    const uint16_t buttons = static_cast<uint16_t>(input.m_wButton);
    if ((buttons & kButtonDecide) != 0) {
      EngineSound(kSoundDecide);
      return 1;
    }
    if ((buttons & kButtonRankingKind) != 0 && g_SystemData.CountEnabledItems(mode) > 1) {
      EngineSound(kSoundRanking);
      g_SaveData.StepSelection(mode, 1);
    }
    game.DrawFrozenStage();
    DrawRankingTable(game);
    const uint32_t fps = NestedLoopFps();
    PresentFrame(fps, fps > 60 ? 1 : 0);
    NestedFramePresented();
  }
}
