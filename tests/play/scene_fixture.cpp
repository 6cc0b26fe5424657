#include "tests/play/scene_fixture.h"

#include "content/replay_input.h"
#include "core/random.h"
#include "media/fx/fx_palette.h"
#include "engine/state/engine_hooks.h"
#include "play/stage_seed.h"
#include "project/save_data.h"
#include "project/system_data.h"
#include "scene/scene_manager.h"

namespace {

void ResetPlayState() {
  g_Stage2.Clear();
  g_Stage2.m_Names.clear();
  g_ReplayStream.Clear();
  g_ReplayStream2.Clear();
  g_SystemData.SetDefaults();
  g_SceneManager.m_nKind = kSceneGame;
  g_SceneManager.m_nNextKind = 0;
  g_SceneManager.m_nEntryMode = 0;
  g_SceneManager.m_nGameMode = kModeFreePlay;
  g_SceneManager.m_nTitleItem = kTitleFreePlay;
  g_SceneManager.m_bRankingOn = 0;
  g_SceneManager.m_nBgmPlaying = 0;
  g_SceneManager.m_nFps = 60;
  g_bDirectStart = 1;
  SetStageClock(12345);
  DDResetFades();
}

}  // namespace

void SceneFixture::SetUp() {
  EngineFixture::SetUp();
  ResetPlayState();
  EngineHooks().requestSound = [this](int32_t index) { sounds.push_back(index); };
}

void SceneFixture::TearDown() {
  game_.reset();
  ResetPlayState();
  ClearStageClock();
  g_bDirectStart = 0;
  EngineFixture::TearDown();
}

void SceneFixture::MakeStage(const std::vector<std::string>& picture, int32_t hitLevel) {
  g_Stage.Clear();
  g_Stage.m_nHeight = static_cast<int32_t>(picture.size());
  g_Stage.m_nWidth = picture.empty() ? 0 : static_cast<int32_t>(picture[0].size());
  g_Stage.m_nHitLevel = hitLevel;
  g_Stage.m_strPath = "data\\stg4\\fixture.stg4_809";
  for (int32_t r = 0; r < g_Stage.m_nHeight; ++r) {
    for (int32_t c = 0; c < static_cast<int32_t>(picture[static_cast<size_t>(r)].size()); ++c) {
      switch (picture[static_cast<size_t>(r)][static_cast<size_t>(c)]) {
        case '#': {
          cEdBlock& block = g_Stage.m_PlacedBlocks.emplace_back();
          block.m_wTileX = static_cast<uint16_t>(c);
          block.m_wTileY = static_cast<uint16_t>(r);
          block.m_sGraphic = 1;
          block.m_nCollision = kBlockSolid;
          break;
        }
        case 'H':
          AddChara(kCharaByPlayer, c, r);
          break;
        case 'E':
          AddChara(kCharaByComputer, c, r);
          break;
        case 'I':
          AddItem(c, r);
          break;
        default:
          break;
      }
    }
  }
  KeepStage();
}

cEdChara& SceneFixture::AddChara(int32_t operation, int32_t col, int32_t row) {
  cEdChara& def = g_Stage.m_PlacedCharas.emplace_back(MakeCharaDef(operation, 10, 0));
  def.m_wTileX = static_cast<uint16_t>(col);
  def.m_wTileY = static_cast<uint16_t>(row);
  def.m_nCarriedItem = -1;
  if (operation != kCharaByPlayer) def.m_nSide = 1;
  return def;
}

cEdItem& SceneFixture::AddItem(int32_t col, int32_t row) {
  cEdItem& def = g_Stage.m_PlacedItems.emplace_back();
  def.m_wTileX = static_cast<uint16_t>(col);
  def.m_wTileY = static_cast<uint16_t>(row);
  def.m_sGraphic = 1;
  return def;
}

void SceneFixture::KeepStage() { g_Stage.CopySettingsTo(g_Stage2); }

std::string SceneFixture::SaveStage(const std::string& name) {
  dir_.MakeDir("data");
  dir_.MakeDir("data/stg4");
  const std::string path = "data\\stg4\\" + name;
  EXPECT_EQ(g_Stage.SaveToFile(path), 1) << name;
  g_Stage.m_strPath = path;
  return path;
}

cSceneGame& SceneFixture::EnterGame() {
  game_.reset();
  game_ = std::make_unique<cSceneGame>();
  game_->Frame();
  return *game_;
}

cSceneGame& SceneFixture::StartGame() {
  EnterGame();
  // The fade-in and two captions take well below this.
  for (int32_t i = 0; i < 400 && game_->m_nStep != kStepPlay; ++i) game_->Frame();
  EXPECT_EQ(game_->m_nStep, kStepPlay);
  return *game_;
}

void SceneFixture::Frames(int32_t n) {
  for (int32_t i = 0; i < n; ++i) game_->Frame();
}
