// The stage end: the run's totals and extra lives, the next stage, the
// bookkeeping after the result by play kind, and the rank place.  The
// ranking entry is stage_end_ranking.cpp.
#include <algorithm>

#include "content/ed_stage.h"
#include "content/replay_input.h"
#include "content/stage_file.h"
#include "core/paths.h"
#include "engine/objects/chara_lists.h"
#include "engine/state/engine_hooks.h"
#include "engine/state/program_flags.h"
#include "play/scene_game.h"
#include "project/ranking.h"
#include "project/save_data.h"
#include "project/system_data.h"
#include "scene/menu.h"
#include "scene/scene_manager.h"

namespace {

constexpr int32_t kSoundExtraLife = 15;
constexpr int32_t kMaxLives = 99;
// Frames the extra-life notice shows.
constexpr int32_t kExtraLifeNoticeFrames = 30;

// Sums of the run wrap as 32-bit numbers do.
int32_t WrappedSum(int32_t a, int64_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<int64_t>(a) + b));
}

// The lives a score total crossing from `before` to `after` earns with a
// life every `step` points.  Counted in 64 bits: no step or total makes
// the division trap.
int64_t LivesEarned(int32_t before, int32_t after, int32_t step) {
  return int64_t{after} / step - int64_t{before} / step;
}

// Each hero's carried values go into the save record's carried characters
// (a hero beyond them carries nothing).
void StoreHeroCarryOver(const cSceneGame& game) {
  size_t i = 0;
  for (const cHero& hero : HeroList) {
    if (i >= g_SaveData.vChara.size()) break;
    g_SaveData.StoreCarryOver(static_cast<int32_t>(i), hero.m_Def, hero.m_nHp, hero.m_nSp,
                              hero.m_CharaEffect.sIndex, hero.m_CharaEffect.m_nPlayMode,
                              hero.m_CharaEffect.m_bLoop, game.m_nTime, g_SaveData.nLives,
                              g_SaveData.nStageBgm);
    ++i;
  }
}

// The next stage of the stage-clear request, when the series goes on and
// its file is found and loads: the shown number becomes its number, the
// replay records start empty, and the game goes on with it.  Otherwise
// false; the shown number is then the requested one, which each play
// kind's bookkeeping puts back where it returns to its own scene.
bool LoadNextStage(cSceneGame& game) {
  if (g_SaveData.bSubStage == 0 || game.m_nNextStage == 0) return false;
  g_SaveData.nChainStage = game.m_nNextStage;
  std::string name;
  if (!game.GetNextStageFileName(name, game.m_nNextStage)) return false;
  if (!LoadStageFile(name, 1, &g_Stage2)) return false;
  g_ReplayStream.Clear();
  g_ReplayStream2.Clear();
  return true;
}

int32_t FinishStory(cSceneGame& game) {
  const int32_t shown = g_SaveData.nChainStage;
  if (LoadNextStage(game)) return kSceneGame;
  // The stage's flag, its best total, and a new run when its world entry
  // asks for one.
  if (g_SaveData.StoreStoryClear() == kAfterClearTitle) {
    g_MenuCursor.Current().nRow = g_SceneManager.m_nTitleItem;
    return kSceneTitle;
  }
  g_SaveData.nChainStage = shown;
  return kSceneWorldMap;
}

int32_t FinishChallenge(cSceneGame& game) {
  const int32_t shown = g_SaveData.nChainStage;
  if (LoadNextStage(game)) return kSceneGame;
  // The record never loses a better total; the record is written to
  // Challenge.dat (a failed write keeps the old file, nothing is shown).
  g_SaveData.StoreChallengeClear();
  g_SaveData.nChainStage = shown;
  return kSceneChallenge;
}

int32_t FinishFreePlay(cSceneGame& game) {
  if (g_SaveData.bSubStage == 0 || g_bDirectStart != 0) {
    // The same stage is played again, from its own start.
    g_SaveData.bNextStart = 0;
    return kSceneGame;
  }
  const int32_t shown = g_SaveData.nChainStage;
  if (LoadNextStage(game)) return kSceneGame;
  g_SaveData.nChainStage = shown;
  return kSceneTitle;
}

}  // namespace

int32_t cSceneGame::RankingsOn() { return g_SceneManager.m_bRankingOn; }
int32_t cSceneGame::GameMode() { return g_SceneManager.m_nGameMode; }

void cSceneGame::AddStageTotals() {
  cSaveData& save = g_SaveData;
  const int32_t before = save.nScoreTotal;
  save.nScoreTotal = WrappedSum(before, save.nStageScore);
  if (m_bNoTimeLimit == 0) save.nSumTime = WrappedSum(save.nSumTime, m_nTime);
  save.nSumPlayTime = WrappedSum(save.nSumPlayTime, m_nPlayTime);
  if (const cHero* hero = TheHero()) {
    save.nSumHp = WrappedSum(save.nSumHp, hero->m_nHp);
    save.nSumSp = WrappedSum(save.nSumSp, hero->m_nSp);
  }
  const int32_t step = g_SystemData.nExtraLifeScore;
  if (save.nLives == kUnlimitedLives || g_SystemData.bExtraLife == 0 || step == 0) return;
  const int64_t earned = LivesEarned(before, save.nScoreTotal, step);
  for (int64_t i = 0; i < earned; ++i) {
    // Lives at the most stay there; the notice shows all the same.
    save.nLives = std::min(save.nLives + 1, kMaxLives);
    EngineSound(kSoundExtraLife);
    AddExtraLifeNotice();
    const cMessage* notice = &m_MessageList.back();
    m_WaitParam.Set(kWaitExtraLife, 0, kExtraLifeNoticeFrames, 0);
    const int32_t open = RunNestedLoop(thPause, &cSceneGame::WaitThreadProc, 1, 1);
    // The notice leaves unless its own time has already taken it.
    const auto it = std::find_if(m_MessageList.begin(), m_MessageList.end(),
                                 [notice](const cMessage& m) { return &m == notice; });
    if (it != m_MessageList.end()) m_MessageList.erase(it);
    if (open == 0) break;  // the window is closing: no further notices
  }
}

int32_t cSceneGame::FindRankPlace(int32_t kind, int32_t value) {
  if (kind < 0 || static_cast<size_t>(kind) >= g_Ranking.vList.size()) return -1;
  return g_Ranking.vList[static_cast<size_t>(kind)].FindRank(value);
}

int32_t cSceneGame::GetNextStageFileName(std::string& out, int32_t n) {
  out.clear();
  if (g_SaveData.bSubStage == 0 || m_nNextStage == 0) return 0;
  // Both names end with the "." that stood before their extension; an
  // empty one has nothing to take off.
  std::string base = m_strNextStage.empty() ? g_SaveData.strStagePath : m_strNextStage;
  if (!base.empty()) base.pop_back();
  std::string name = base;
  if (m_strNextStage.empty()) name += "-" + std::to_string(n);
  name += std::string(".") + kStageExtension;
  std::string found;
  if (!FindNewestNumberedStr(found, name, kStageExtension)) return 0;
  out = found;
  return 1;
}

int32_t cSceneGame::IsLastStage(int32_t next) {
  std::string name;
  return GetNextStageFileName(name, next) != 0 ? 0 : 1;
}

int32_t cSceneGame::FinishStage() {
  if (g_Stage.m_bCarryOut != 0) StoreHeroCarryOver(*this);
  switch (g_SceneManager.m_nTitleItem) {
    case kTitleNewGame:
    case kTitleContinue:
      return FinishStory(*this);
    case kTitleChallenge:
      return FinishChallenge(*this);
    case kTitleFreePlay:
      return FinishFreePlay(*this);
    case kTitleReplay:
      g_SaveData.RestoreVariables(1, GameMode(), g_bDirectStart);
      return kSceneGame;
    default:
      return kSceneChallenge;
  }
}
