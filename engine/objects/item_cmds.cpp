#include "engine/objects/item_cmds.h"

#include <utility>

#include "content/ed_cmd.h"
#include "content/ed_flow.h"
#include "core/checked.h"
#include "engine/commands/cmd_table.h"
#include "engine/commands/display_rows.h"
#include "engine/commands/flow_cmds.h"
#include "engine/commands/target_cmds.h"
#include "engine/flow/param_change.h"
#include "engine/flow/status_ops.h"
#include "engine/objects/hero.h"
#include "engine/state/engine_hooks.h"
#include "engine/state/game_state.h"

namespace {

int32_t ItemCmdsParam(const cEdCmd& cmd, int32_t i) { return CheckedAt(cmd.m_Params, i); }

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

// An action body run once with the hero; its result is not the item's.
template <int32_t (*Body)(cChara&, const cEdCmd&)>
int32_t Item(cHero& hero, cEdCmd& cmd) {
  Body(hero, cmd);
  return 0;
}

constexpr auto kItemCmdsGraphic = &CmdChangeGraphic;
constexpr auto kItemCmdsAnimeSet = &CmdChangeAnimeSet;

}  // namespace

const ItemCmdFn ItemCmdExecTable[kItemCmdKindCount] = {
    ItemNothing,                            // 0
    ItemFlowChange,                         // 1 flows
    ItemStageClear,                         // 2 stage change
    Item<DisplayRow<kDisplayGameWait>>,     // 3 game wait
    ItemMessage,                            // 4 message
    Item<CmdWarp>,                          // 5
    Item<CmdSetTarget>,                     // 6
    Item<CmdStatusOp>,                      // 7 status
    Item<CmdStatusOp2>,                     // 8 states
    Item<CmdVanish>,                        // 9
    Item<CmdGetItem>,                       // 10
    Item<kItemCmdsGraphic>,                         // 11
    Item<kItemCmdsAnimeSet>,                        // 12
    Item<CmdPlayAnime>,                     // 13
    Item<DisplayRow<kDisplayEffect>>,       // 14 effect
    Item<DisplayRow<kDisplayCharaEffect>>,  // 15 character effect
    Item<DisplayRow<kDisplayScrEffect>>,    // 16 screen effect
    Item<DisplayRow<kDisplayPicture>>,      // 17 picture
    Item<DisplayRow<kDisplayScreenColor>>,  // 18 screen colour
    Item<DisplayRow<kDisplayBackground>>,   // 19 background
    Item<CmdPlaySound>,                     // 20
    Item<DisplayRow<kDisplayPlayBgm>>,      // 21 music
    Item<CmdRunCode>,                       // 22 code
    Item<CmdArrange>,                       // 23 arrange (queues on the hero)
    ItemNothing,                            // 24 loop (unrolled when the item was set up)
};

int32_t ItemCmdChangeFlow(cHero& hero, const cEdCmd& cmd) {
  if (g_lpSceneGame->m_lpCurChara == &hero) {
    hero.m_PendingFlowChanges.push_back(cmd);
    return 0;
  }
  switch (ItemCmdsParam(cmd, 0)) {
    case kItemFlowAdd:
      hero.InstallFlows(cmd.m_Flows, 1, -1);
      break;
    case kItemFlowChange: {
      const int32_t at = hero.RemoveFlows(ItemCmdsParam(cmd, 1));
      hero.InstallFlows(cmd.m_Flows, 1, at);
      break;
    }
    case kItemFlowDelete:
      hero.RemoveFlows(ItemCmdsParam(cmd, 1));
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
