// Condition lists of blocks, characters, items and flows.
#include "content/ed_cond.h"
#include "content/ed_flow.h"
#include "content/ed_item.h"
#include "core/checked.h"
#include "engine/flow/compare.h"
#include "engine/flow/status_ops.h"
#include "engine/objects/chara.h"
#include "engine/objects/chara_lists.h"
#include "engine/state/game_state.h"
#include "engine/state/map_tiles.h"
#include "project/save_data.h"

// The loader keeps the variable numbers of conditions inside these lists.
static_assert(kCondCommonVars == kSaveCommonVarCount);
static_assert(kCondStageVars == kStageVarCount);
static_assert(kCondCharaVars == kCharaVarCount);

namespace {

// The wrapper every owner of a list shares: an empty list lets the owner
// act; with the once flag a list that held once holds for good.
int32_t CheckOwner(cGameState& game, const std::vector<cEdCond>& conds, uint8_t mode, uint8_t once,
                   uint8_t& passed, cChara* subject) {
  if (conds.empty()) return 1;
  if (once && passed) return 1;
  if (!game.EvalCondList(conds, mode, subject)) return 0;
  passed = 1;
  return 1;
}

}  // namespace

int32_t cGameState::EvalCondList(const std::vector<cEdCond>& list, int32_t mode, cChara* subject) {
  if (mode == 0) {
    for (const cEdCond& c : list)
      if (!EvalCond(c, subject)) return 0;
    return 1;
  }
  if (mode == 1) {
    for (const cEdCond& c : list)
      if (EvalCond(c, subject)) return 1;
    return 0;
  }
  return 0;
}

int32_t cGameState::EvalCond(const cEdCond& cond, cChara* subject) {
  switch (cond.m_nKind) {
    case kCondCommonVar:
      return CompareValues(CheckedAt(g_SaveData.vCommonVars, cond.m_sVarIndex), cond.m_nValue,
                           cond.m_nOperator);
    case kCondStageVar:
      return CompareValues(CheckedAt(m_vStageVar, cond.m_sVarIndex), cond.m_nValue,
                           cond.m_nOperator);
    case kCondCharaVar:
      if (subject == nullptr) return 0;
      return CompareValues(CheckedAt(subject->m_vVar, cond.m_sVarIndex), cond.m_nValue,
                           cond.m_nOperator);
    case kCondStatus:
      // The condition keeps the value it fetched; the lists live in the
      // definitions the characters hold, which are never constant objects.
      // Like characters may share one: the value kept is the constant itself
      // or one that is fetched again before every comparison.
      return subject != nullptr ? CheckStatusCond(const_cast<cEdCond&>(cond), *subject) : 0;
    case kCondStatus2:
      return subject != nullptr ? subject->CheckStatusCond2(cond) : 0;
    case kCondStatus3:
      return subject != nullptr ? subject->CheckStateCond(cond) : 0;
    case kCondDistance:
      return subject != nullptr ? subject->CheckDistanceCond(cond) : 0;
    default:
      return 0;
  }
}

int32_t cGameState::CheckBlockConds(cMapTile& tile) {
  return CheckOwner(*this, tile.m_Conds, tile.m_nCondMode, tile.m_bCondOnce, tile.m_bCondPassed,
                    TheHero());
}

int32_t cGameState::CheckCharaConds(cChara& chara) {
  return CheckOwner(*this, chara.m_Def.m_Conds, chara.m_Def.m_nCondMode, chara.m_Def.m_bCondOnce,
                    chara.m_bCondPassed, &chara);
}

int32_t cGameState::CheckItemConds(const cEdItem& def, uint8_t& passed) {
  return CheckOwner(*this, def.m_Conds, def.m_nCondMode, def.m_bCondOnce, passed, TheHero());
}

int32_t cGameState::CheckFlowConds(cRunFlow& flow, cChara& chara) {
  if (flow.m_lpFlow == nullptr) return 1;
  const cEdFlow& def = *flow.m_lpFlow;
  return CheckOwner(*this, def.m_Conds, def.m_nCondMode, def.m_bCondOnce, flow.m_bCondPassed,
                    &chara);
}
