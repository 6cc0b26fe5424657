#include "engine/objects/item_cmds.h"

#include <array>
#include <utility>

#include "content/ed_cmd.h"
#include "content/ed_flow.h"
#include "engine/commands/cmd_table.h"
#include "engine/commands/flow_cmds.h"
#include "engine/flow/param_change.h"
#include "engine/objects/hero.h"
#include "engine/state/engine_hooks.h"
#include "engine/state/game_state.h"

namespace {

int32_t ItemNothing(cHero&, cEdCmd&) { return 0; }

int32_t ItemFlowChange(cHero& hero, cEdCmd& cmd) { return ItemCmdChangeFlow(hero, cmd); }

// The stage change's 1 is the list's result.
int32_t ItemStageClear(cHero& hero, cEdCmd& cmd) { return CmdStageClear(hero, cmd); }

// The first message of a list opens a window, later ones continue it.
int32_t ItemMessage(cHero& hero, cEdCmd& cmd) {
  cGameState& game = *g_lpSceneGame;
  CmdShowMessage(hero, cmd, game.m_bItemMsgShown);
  game.m_bItemMsgShown = 1;
  return 0;
}

// Item kind Kind >= kItemCmdFirstShared: the action body it shares run once with the hero
// (its result is not the item's); nothing for a kind without one.
template <int32_t Kind>
int32_t ItemShared(cHero& hero, cEdCmd& cmd) {
  const CmdBodyFn body = SharedCmdBodies[Kind + kItemCmdKindOffset - kCmdStageClear];
  if (body != nullptr) body(hero, cmd);
  return 0;
}

template <size_t... K>
constexpr std::array<ItemCmdFn, kItemCmdKindCount> MakeItemTable(std::index_sequence<K...>) {
  std::array<ItemCmdFn, kItemCmdKindCount> table = {
      ItemNothing,     // 0
      ItemFlowChange,  // 1 flows
      ItemShared<kItemCmdFirstShared + static_cast<int32_t>(K)>...,
  };
  table[kCmdStageClear - kItemCmdKindOffset] = ItemStageClear;
  table[kCmdMessage - kItemCmdKindOffset] = ItemMessage;
  return table;
}

}  // namespace

constexpr std::array<ItemCmdFn, kItemCmdKindCount> ItemCmdExecTable =
    MakeItemTable(std::make_index_sequence<kSharedCmdKindCount>{});

int32_t ItemCmdChangeFlow(cHero& hero, const cEdCmd& cmd) {
  if (g_lpSceneGame->m_lpCurChara == &hero) {
    hero.m_PendingFlowChanges.push_back(cmd);
    return 0;
  }
  switch (cmd.Param(0)) {
    case kItemFlowAdd:
      hero.InstallFlows(cmd.m_Flows, 1, -1);
      break;
    case kItemFlowChange: {
      const int32_t at = hero.RemoveFlows(cmd.Param(1));
      hero.InstallFlows(cmd.m_Flows, 1, at);
      break;
    }
    case kItemFlowDelete:
      hero.RemoveFlows(cmd.Param(1));
      break;
    default:
      break;
  }
  return 0;
}

void RunPendingFlowChanges(cHero& hero) {
  std::vector<cEdCmd> pending = std::move(hero.m_PendingFlowChanges);
  hero.m_PendingFlowChanges.clear();
  for (const cEdCmd& cmd : pending) ItemCmdChangeFlow(hero, cmd);
}

int32_t RunItemCmdList(cHero& hero, std::vector<cEdCmd>& cmds) {
  g_lpSceneGame->m_bItemMsgShown = 0;
  constexpr int32_t kArrange = kCmdArrange - kItemCmdKindOffset;
  // By index: a nested run of the same list may change its commands, never
  // their number.
  for (size_t i = 0; i < cmds.size(); ++i) {
    cEdCmd& cmd = cmds[i];
    if (cmd.m_nKind != kArrange) ApplyHeroParamChanges(cmd, hero);
    const int32_t result =
        cmd.m_nKind < kItemCmdKindCount ? ItemCmdExecTable[cmd.m_nKind](hero, cmd) : 0;
    if (hero.m_nHp <= 0) return 2;
    if (result != 0) return result;
  }
  return 0;
}

int32_t cHero::RunItemCmds(std::vector<cEdCmd>& cmds) { return RunItemCmdList(*this, cmds); }

void cHero::AddItemGain(int32_t kind, int32_t index, int32_t pattern) {
  ShowItemMessage(kind, index, pattern);
}

// The icon rises over the hero as a message of the stage picture.
void cHero::ShowItemMessage(int32_t kind, int32_t index, int32_t pattern) {
  if (EngineHooks().showItemMessage) EngineHooks().showItemMessage(*this, kind, index, pattern);
}
