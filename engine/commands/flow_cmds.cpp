// The flow operation, the stage change, the get-item command and the
// arrange command.
#include "engine/commands/flow_cmds.h"

#include <string>

#include "content/ed_cmd.h"
#include "content/ed_stage.h"
#include "content/palette.h"
#include "core/checked.h"
#include "core/msgbox.h"
#include "core/paths.h"
#include "engine/objects/chara.h"
#include "engine/objects/chara_lists.h"
#include "engine/objects/hero.h"
#include "engine/state/game_state.h"
#include "platform/cp932_literal.h"
#include "project/save_data.h"
#include "project/world_map.h"

namespace {

// The character itself when it is a hero, else the stage's hero.
cHero* HeroFor(cChara& c) {
  if (cHero* hero = dynamic_cast<cHero*>(&c)) return hero;
  return TheHero();
}

// One operation on one flow of `owner`.  A flow of the executing character
// is only marked for deletion: the pass that may be stepping it removes it
// when it ends.  Returns 1 when the flow was removed at once.
int32_t OperateFlow(int32_t op, cChara& exec, cChara& owner, cRunFlow& flow) {
  switch (op) {
    case kFlowOpStart:
      flow.End(owner);
      owner.RemoveCmdAnimes(flow.m_nSerial);
      flow.Start();
      flow.m_bAbort = 1;
      return 0;
    case kFlowOpEnd:
      flow.End(owner);
      owner.RemoveCmdAnimes(flow.m_nSerial);
      flow.m_bAbort = 1;
      return 0;
    case kFlowOpPause:
      flow.Pause();
      owner.PauseCmdAnimes(flow.m_nSerial);
      flow.m_bAbort = 1;
      return 0;
    case kFlowOpResume:
      flow.Resume();
      owner.ResumeCmdAnimes(flow.m_nSerial);
      return 0;
    case kFlowOpDelete:
      if (&owner == &exec) {
        flow.m_bDeleteReq = 1;
        flow.m_bAbort = 1;
        owner.m_bDeleteFlows = 1;
        return 0;
      }
      owner.StopFlow(flow.m_nIndex);
      return 1;
    case kFlowOpStopForever:
      flow.StopForever(owner);
      owner.RemoveCmdAnimes(flow.m_nSerial);
      flow.m_bAbort = 1;
      return 0;
    default:
      return 0;
  }
}

// Whether a flow is in the set of scope 1 or 2 (`current` is the flow
// running the command).
bool InScope(const cRunFlow& flow, int32_t scope, int32_t id, const cRunFlow* current) {
  if (scope == kFlowScopeOthers) return &flow != current;
  if (scope == kFlowScopeId)
    return flow.m_lpFlow != nullptr && flow.m_lpFlow->m_nId != 0 && flow.m_lpFlow->m_nId == id;
  return false;
}

ItemListRunner g_ItemListRunner = nullptr;
int32_t g_nGetItemDepth = 0;

struct cDepthCount {
  cDepthCount() { ++g_nGetItemDepth; }
  ~cDepthCount() { --g_nGetItemDepth; }
  cDepthCount(const cDepthCount&) = delete;
  cDepthCount& operator=(const cDepthCount&) = delete;
};

// The box for a stage file that cannot be taken for one.
void BadStageFileBox(const std::string& name) {
  ErrorBox("ステージファイル "_sj + name +
           " が不正です。\nステージファイルとして認識できません。"_sj);
}

// A world-map coordinate held below the map's size.
int32_t BelowSize(int32_t v, int32_t size) { return v >= size ? size - 1 : v; }

}  // namespace

int32_t CmdFlowOp(cChara& c, cRunCmd& run) {
  if (run.m_lpCmd == nullptr) return 0;
  const cEdCmd& cmd = *run.m_lpCmd;
  cGameState& game = *g_lpSceneGame;
  const cCondList* conds = cmd.m_pCondList.get();
  if (conds != nullptr && conds->m_bEnabled &&
      !game.EvalCondList(conds->m_Conds, conds->m_nMode, &c))
    return 0;
  const int32_t op = cmd.Param(0);
  const int32_t scope = cmd.Param(1);
  const int32_t id = cmd.Param(2);
  const int32_t subjectNo = cmd.Param(3);
  // A subject beyond the four targets (a damaged file's or arranged
  // parameter) is nobody.
  if (subjectNo < 0 || subjectNo > static_cast<int32_t>(c.m_vTarget.size())) return 0;
  cChara* subject = subjectNo == 0 ? &c : c.m_vTarget[static_cast<size_t>(subjectNo - 1)];
  if (subject == nullptr) return 0;
  cRunFlow* current = game.m_lpCurFlow;
  if (scope == kFlowScopeThis) {
    if (current != nullptr) OperateFlow(op, c, c, *current);
    return 0;
  }
  // Scope 1 always means the executing character's own flows.
  cChara& owner = scope == kFlowScopeOthers ? c : *subject;
  for (int32_t i = 0; i < static_cast<int32_t>(owner.m_vRunFlow.size());) {
    cRunFlow& flow = CheckedAt(owner.m_vRunFlow, i);
    if (!InScope(flow, scope, id, current)) {
      ++i;
      continue;
    }
    // A removed flow's place is taken by the next one.
    if (!OperateFlow(op, c, owner, flow)) ++i;
  }
  return 0;
}

int32_t CmdStageClear(cChara& c, const cEdCmd& cmd) {
  cGameState& game = *g_lpSceneGame;
  const int32_t current = g_SaveData.nChainStage;
  switch (cmd.Param(0)) {
    case 0:
      game.m_nNextStage = current + 1;
      game.m_strNextStage.clear();
      break;
    case 1:
      game.m_nNextStage = cmd.Param(1);
      game.m_strNextStage.clear();
      break;
    case 2:
      game.m_nNextStage = current;
      if (cmd.m_strName.empty()) {
        BadStageFileBox("");
        game.m_strNextStage.clear();
      } else {
        // A copy: the command keeps its text for the next run.
        std::string name = cmd.m_strName;
        DropExtension(name);
        game.m_strNextStage = name + ".";
      }
      break;
    case 3:
      game.m_nNextStage = 0;
      game.m_strNextStage.clear();
      break;
    default:
      break;
  }
  if (cmd.Param(2) != 0) {
    g_SaveData.nMapX = BelowSize(cmd.Param(3), g_WorldMapData.nWidth);
    g_SaveData.nMapY = BelowSize(cmd.Param(4), g_WorldMapData.nHeight);
    g_SaveData.nWalkerState = 0;
  }
  if (cmd.Param(5) != 0) {
    g_SaveData.bNextStart = 1;
    g_SaveData.nNextStartX = cmd.Param(6);
    g_SaveData.nNextStartY = cmd.Param(7);
    int32_t facing = cmd.Param(8);
    if (facing == 2) {
      const cHero* hero = HeroFor(c);
      facing = hero != nullptr ? hero->m_nDir : c.m_nDir;
    }
    g_SaveData.nNextStartFacing = facing;
  } else {
    g_SaveData.bNextStart = 0;
  }
  return 1;
}

int32_t CmdStageClearEntry(cChara& c, cRunCmd& run) {
  if (run.m_lpCmd == nullptr) return 0;
  const int32_t result = CmdStageClear(c, *run.m_lpCmd);
  g_lpSceneGame->m_nEndRequest = result;
  return result;
}

int32_t CmdGetItem(cChara& c, const cEdCmd& cmd) {
  cGameState& game = *g_lpSceneGame;
  cHero* hero = HeroFor(c);
  if (hero == nullptr) return 0;
  std::vector<cEdItem>& items =
      cmd.Param(0) == 0 ? g_CommonPalette.m_Items : g_Stage.m_Palette.m_Items;
  cEdItem& item = CheckedAt(items, cmd.Param(1));
  if (g_nGetItemDepth >= kMaxGetItemDepth) {
    game.m_nEndRequest = 0;
    return 0;
  }
  const cDepthCount depth;
  const int32_t result = g_ItemListRunner != nullptr ? g_ItemListRunner(*hero, item.m_Cmds)
                                                     : hero->RunItemCmds(item.m_Cmds);
  game.m_nEndRequest = result;
  return 0;
}

int32_t CmdArrange(cChara& c, const cEdCmd& cmd) {
  cParamChange change{cmd.m_Params};
  if (cmd.m_nCategory == kCmdCategoryItem) {
    if (cHero* hero = HeroFor(c)) hero->m_ParamChanges.push_back(std::move(change));
    return 0;
  }
  if (cRunFlow* flow = g_lpSceneGame->m_lpCurFlow)
    flow->m_ParamChanges.push_back(std::move(change));
  return 0;
}

void SetItemListRunner(ItemListRunner runner) { g_ItemListRunner = runner; }
