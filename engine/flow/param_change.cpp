#include "engine/flow/param_change.h"

#include "content/cmd_kinds.h"
#include "content/ed_cmd.h"
#include "content/ed_shot.h"
#include "content/shot_param_desc.h"
#include "core/checked.h"
#include "engine/flow/param_ranges.h"
#include "engine/flow/status_ops.h"
#include "engine/objects/chara.h"
#include "engine/objects/hero.h"
#include "engine/state/game_state.h"
#include "project/save_data.h"

namespace {

int32_t Slot(const cParamChange& c, int32_t i) {
  return i < static_cast<int32_t>(c.vParams.size()) ? c.vParams[i] : 0;
}

// The operand from the change's source; false for an index outside its
// list.
bool Operand(const cParamChange& c, cChara* chara, int32_t& out) {
  const int32_t source = Slot(c, 3);
  const int32_t v = Slot(c, 4);
  const std::vector<int32_t>* list = nullptr;
  int32_t first = 1;
  if (source == 0) {
    list = &g_SaveData.vCommonVars;
  } else if (source == 1) {
    if (g_lpSceneGame == nullptr) return false;
    list = &g_lpSceneGame->m_vStageVar;
  } else if (source == 2) {
    if (chara == nullptr) return false;
    list = &chara->m_vVar;
    first = 0;
  } else {
    out = v;
    return true;
  }
  if (v < first || v >= static_cast<int32_t>(list->size())) return false;
  out = (*list)[v];
  return true;
}

// Which formation value (0 to 2) parameter `n` of `kind` is, or -1.
int32_t FormationValue(int32_t kind, int32_t n) {
  int32_t first = -1;
  if (kind == 11 || kind == 14) first = 2;
  if (kind == 13) first = 0;
  if (kind == 15) first = 1;
  if (first < 0 || n < first || n > first + 2) return -1;
  return n - first;
}

}  // namespace

void ApplyParamChange(cEdCmd& cmd, const cParamChange& change, cChara* chara) {
  const int32_t kind = cmd.m_nKind + (cmd.m_nCategory == kCmdCategoryItem ? 15 : 0);
  if (kind != Slot(change, 0) || kind >= kCmdKindCount) return;
  if (ParamSetTable[kind] == nullptr) return;
  if (kind >= static_cast<int32_t>(ParamRangeTable.size()) || ParamRangeTable[kind].empty()) return;
  const int32_t n = Slot(change, 1);
  const PARAMRANGE& range = CheckedAt(ParamRangeTable[kind], n);
  int32_t value = 0;
  if (ParamGetTable[kind] != nullptr) ParamGetTable[kind](&value, n, cmd);
  int32_t operand = 0;
  if (!Operand(change, chara, operand)) return;
  int32_t lo = range.nMin;
  int32_t hi = range.nMax;
  if (cmd.m_pShot) {
    const int32_t f = FormationValue(kind, n);
    if (f >= 0) {
      const SHOTPARAMDESC& d = FormationParamDesc(cmd.m_pShot->m_nFormation, f);
      lo = d.nMin;
      hi = d.nMax;
    }
    if (kind == 11 && n >= 15 && n <= 17) {
      const SHOTPARAMDESC& d = MoveTypeParamDesc(cmd.m_pShot->m_nMoveType, n - 15);
      lo = d.nMin;
      hi = d.nMax;
    }
  }
  // Sums and products are worked out wide and clamped, as statuses are.
  ApplyStatusOp(value, operand, Slot(change, 2), lo, hi);
  ParamSetTable[kind](value, n, cmd);
}

void ApplyFlowParamChanges(cEdCmd& cmd, cChara* chara, cRunFlow& flow) {
  for (const cParamChange& c : flow.m_ParamChanges) ApplyParamChange(cmd, c, chara);
}

void ApplyHeroParamChanges(cEdCmd& cmd, cHero& hero) {
  for (const cParamChange& c : hero.m_ParamChanges) ApplyParamChange(cmd, c, &hero);
  hero.m_ParamChanges.clear();
}
