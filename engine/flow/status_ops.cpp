#include "engine/flow/status_ops.h"

#include <algorithm>

#include "content/ed_cmd.h"
#include "content/ed_cond.h"
#include "content/ed_stage.h"
#include "core/checked.h"
#include "core/random.h"
#include "engine/flow/compare.h"
#include "engine/objects/chara.h"
#include "engine/objects/chara_def.h"
#include "engine/state/game_state.h"
#include "platform/cp932_literal.h"
#include "project/save_data.h"

const cStatusInfo g_StatusInfo[kStatusCount] = {
    {"キャラ変数"_sj, 32, -999999, 999999},
    {"HP", 32, 0, 999999},
    {"SP", 32, 0, 999999},
    {"最大HP"_sj, 32, 0, 999999},
    {"最大SP"_sj, 32, 0, 999999},
    {"キャラID"_sj, 8, 0, 99},
    {"Z座標"_sj, 8, 0, 7},
    {"マーク番号"_sj, 16, 0, 119},
    {"視界範囲(hbl)"_sj, 8, 0, 40},
    {"体当たりの威力"_sj, 32, -999999, 999999},
    {"体当たりの衝撃"_sj, 8, -20, 20},
    {"防御力"_sj, 32, 0, 999999},
    {"衝撃耐性"_sj, 8, 0, 20},
    {"止まりやすさ"_sj, 16, 0, 200},
    {"倒したら獲得するスコア"_sj, 32, -999999, 999999},
};

const cStatusInfo g_SystemValueInfo[kSystemValueCount] = {
    {"時間"_sj, 32, 0, 999},
    {"横スクロール速度"_sj, 32, -480, 480},
    {"縦スクロール速度"_sj, 32, -480, 480},
    {"スコア"_sj, 32, 0, 999999},
    {"", 32, 0, 99},  // the lives
};

namespace {

constexpr int32_t kVarMin = -999999;
constexpr int32_t kVarMax = 999999;

int64_t Clamp64(int64_t v, int32_t lo, int32_t hi) {
  if (v < lo) return lo;
  if (v > hi) return hi;
  return v;
}

// The operator on a field and an operand already cut to the field's width.
int64_t Operate(int64_t field, int64_t operand, int32_t op, int32_t (*percent)(int32_t, int32_t)) {
  switch (op) {
    case 0:
      return operand;
    case 1:
      return field + operand;
    case 2:
      return field - operand;
    case 3:
      return field * operand;
    case 4:
      if (operand == 0) return field;
      if (field == INT32_MIN && operand == -1) return INT32_MIN;
      return field / operand;
    case 5:
      if (operand == 0) return field;
      if (operand == -1) return 0;
      return field % operand;
    case 6:
      return percent(static_cast<int32_t>(field), static_cast<int32_t>(operand));
    default:
      return field;
  }
}

int8_t& AsByte(uint8_t& b) { return reinterpret_cast<int8_t&>(b); }

cChara* StatusOpsSubject(cChara& chara, int32_t subject) {
  if (subject == 0) return &chara;
  if (subject >= 1 && subject <= 4) return chara.m_vTarget[subject - 1];
  return nullptr;
}

int32_t IsComputerChara(const cChara& c) { return c.m_nOperation != 0; }

std::vector<int32_t>* VarList(int32_t scope) {
  if (scope == 0) return &g_SaveData.vCommonVars;
  if (scope == 1 && g_lpSceneGame != nullptr) return &g_lpSceneGame->m_vStageVar;
  return nullptr;
}

// Variable `index` of a scope; null for a variable that is not there (a
// damaged file's or arranged index).
int32_t* VarAt(int32_t scope, int32_t index) {
  std::vector<int32_t>* list = VarList(scope);
  if (list == nullptr || index < 0 || static_cast<size_t>(index) >= list->size()) return nullptr;
  return &(*list)[static_cast<size_t>(index)];
}

struct cSource {
  int32_t kind;
  int32_t constant;
  int32_t lo;
  int32_t hi;
  int32_t subject;
  int32_t status;
  int32_t scope;
  int32_t index;
};

// The operand from its source; false when its subject cannot be read.
bool Fetch(cChara& chara, const cSource& s, int32_t& out) {
  switch (s.kind) {
    case 0:
      out = s.constant;
      return true;
    case 1:
      out = RandomRange(std::min(s.lo, s.hi), std::max(s.lo, s.hi));
      return true;
    case 2: {
      if (s.subject == 5) {
        out = GetSystemValue(s.status);
        return true;
      }
      cChara* c = StatusOpsSubject(chara, s.subject);
      if (c == nullptr) return false;
      if (s.status == 8 && IsComputerChara(*c)) return false;
      out = GetCharaStatus(*c, s.status, s.index);
      if (s.status == 13) RefreshDecel(*c);
      return true;
    }
    case 3: {
      const int32_t* v = VarAt(s.scope, s.index);
      out = v != nullptr ? *v : 0;
      return true;
    }
    default:
      out = 0;
      return true;
  }
}

int32_t Cut(int32_t v, int32_t width) {
  if (width == 8) return static_cast<int8_t>(v);
  if (width == 16) return static_cast<int16_t>(v);
  return v;
}

void MarkIfDown(cChara& target, const cChara& self) {
  if (&target != &self && target.m_nHp < 1 && g_lpSceneGame != nullptr)
    g_lpSceneGame->m_bStatusChanged = 1;
}

int32_t Diff(int32_t a, int32_t b) {
  return static_cast<int32_t>(Clamp64(int64_t{a} - b, INT32_MIN, INT32_MAX));
}

void SystemOp(int32_t n, int32_t operand, int32_t op, int32_t percent) {
  if (n < 0 || n >= kSystemValueCount || g_lpSceneGame == nullptr) return;
  cGameState& game = *g_lpSceneGame;
  const cStatusInfo& info = g_SystemValueInfo[n];
  int32_t* field = nullptr;
  switch (n) {
    case 0:
      field = &game.m_nTime;
      break;
    case 1:
      field = &g_Stage.m_nXAutoSpeed;
      break;
    case 2:
      field = &g_Stage.m_nYAutoSpeed;
      break;
    case 3:
      field = &g_SaveData.nStageScore;
      break;
    default:
      if (g_SaveData.nLives == kUnlimitedLives) return;
      field = &g_SaveData.nLives;
      break;
  }
  if (percent) operand = PercentRound(operand, *field);
  ApplyStatusOp(*field, operand, op, info.min, info.max);
  if (n == 1) game.m_ScrollX.SetAutoScroll(g_Stage.m_nXAutoScroll, g_Stage.m_nXAutoSpeed);
  if (n == 2) game.m_ScrollY.SetAutoScroll(g_Stage.m_nYAutoScroll, g_Stage.m_nYAutoSpeed);
}

void CharaOp(cChara& self, cChara& c, const cEdCmd& cmd, int32_t operand) {
  const int32_t status = cmd.ParamOrZero(4);
  const int32_t op = cmd.ParamOrZero(5);
  const int32_t percent = cmd.ParamOrZero(14);
  const int32_t mode = cmd.ParamOrZero(15);
  const int32_t gauge = cmd.ParamOrZero(16);
  cEdChara& d = c.m_Def;
  switch (status) {
    case 1:
    case 2: {
      if (status == 2 && mode > 2) return;
      const int32_t maximum = status == 1 ? d.m_nMaxHp : d.m_nMaxSp;
      int32_t& cur = status == 1 ? c.m_nHp : c.m_nSp;
      if (mode == 1) operand = PercentRound(operand, maximum);
      if (mode == 2) operand = PercentRound(operand, cur);
      int32_t v = cur;
      ApplyStatusOp(v, operand, op, 0, kVarMax);
      if (status == 1) {
        c.ChangeHp(Diff(v, cur), 1, gauge);
        MarkIfDown(c, self);
      } else {
        c.ChangeSp(Diff(v, cur), gauge);
      }
      return;
    }
    case 3:
    case 4: {
      int32_t& maximum = status == 3 ? d.m_nMaxHp : d.m_nMaxSp;
      if (percent) operand = PercentRound(operand, maximum);
      ApplyStatusOp(maximum, operand, op, 0, kVarMax);
      int32_t& cur = status == 3 ? c.m_nHp : c.m_nSp;
      if (cur > maximum) cur = maximum;
      MarkIfDown(c, self);
      return;
    }
    default:
      break;
  }
  if (status < 0 || status >= kStatusCount) return;
  if (status == 8 && IsComputerChara(c)) return;
  const cStatusInfo& info = g_StatusInfo[status];
  if (percent)
    operand = PercentRound(Cut(operand, info.width), GetCharaStatus(c, status, cmd.ParamOrZero(2)));
  switch (status) {
    case 0:
      ApplyStatusOp(CheckedAt(c.m_vVar, cmd.ParamOrZero(2)), operand, op, info.min, info.max);
      break;
    case 5:
      ApplyStatusOp8(AsByte(d.m_nCharaId), operand, op, info.min, info.max);
      break;
    case 6:
      ApplyStatusOp8(AsByte(d.m_nZ), operand, op, info.min, info.max);
      break;
    case 7:
      ApplyStatusOp16(d.m_sSymbol, operand, op, info.min, info.max);
      break;
    case 8:
      ApplyStatusOp8(AsByte(d.m_nViewRange), operand, op, info.min, info.max);
      if (g_lpSceneGame != nullptr) {
        g_lpSceneGame->m_nViewRadius = d.m_nViewRange * 16;
        g_lpSceneGame->CreateViewMask();
      }
      break;
    case 9:
      ApplyStatusOp(d.m_nRamPower, operand, op, info.min, info.max);
      break;
    case 10:
      ApplyStatusOp8(d.m_cRamImpact, operand, op, info.min, info.max);
      break;
    case 11:
      ApplyStatusOp(d.m_nDefence, operand, op, info.min, info.max);
      break;
    case 12:
      ApplyStatusOp8(AsByte(d.m_nImpactResist), operand, op, info.min, info.max);
      break;
    case 13:
      ApplyStatusOp16(d.m_sStopEase, operand, op, info.min, info.max);
      RefreshDecel(c);
      break;
    default:
      ApplyStatusOp(d.m_nScore, operand, op, info.min, info.max);
      break;
  }
}

}  // namespace

int32_t PercentRound16(int32_t a, int32_t b) { return PercentRound(static_cast<int16_t>(a), b); }
int32_t PercentRound8(int32_t a, int32_t b) { return PercentRound(static_cast<int8_t>(a), b); }

int32_t CompareValues16(int32_t a, int32_t b, int32_t op) {
  return CompareValues(static_cast<int16_t>(a), static_cast<int16_t>(b), op);
}
int32_t CompareValues8(int32_t a, int32_t b, int32_t op) {
  return CompareValues(static_cast<int8_t>(a), static_cast<int8_t>(b), op);
}

int32_t CompareStatusPercent(int32_t field, int32_t base, const cEdCond& cond, int32_t lo,
                             int32_t hi) {
  int32_t value = cond.m_nValue;
  if (cond.m_bPercent) value = static_cast<int32_t>(Clamp64(PercentRound(base, value), lo, hi));
  return CompareValues(field, value, cond.m_nOperator);
}

int32_t CompareStatusPercent16(int32_t field, int32_t base, const cEdCond& cond, int32_t lo,
                               int32_t hi) {
  int32_t value = cond.m_nValue;
  if (cond.m_bPercent) value = static_cast<int32_t>(Clamp64(PercentRound(base, value), lo, hi));
  return CompareValues16(field, value, cond.m_nOperator);
}

void ApplyStatusOp(int32_t& field, int32_t operand, int32_t op, int32_t lo, int32_t hi) {
  field = static_cast<int32_t>(Clamp64(Operate(field, operand, op, PercentRound), lo, hi));
}

void ApplyStatusOp16(int16_t& field, int32_t operand, int32_t op, int32_t lo, int32_t hi) {
  const int64_t r = Operate(field, static_cast<int16_t>(operand), op, PercentRound16);
  field = static_cast<int16_t>(Clamp64(r, lo, hi));
}

void ApplyStatusOp8(int8_t& field, int32_t operand, int32_t op, int32_t lo, int32_t hi) {
  const int64_t r = Operate(field, static_cast<int8_t>(operand), op, PercentRound8);
  field = static_cast<int8_t>(Clamp64(r, lo, hi));
}

void Clamp8(int8_t& field, int32_t lo, int32_t hi) {
  field = static_cast<int8_t>(Clamp64(field, lo, hi));
}

int32_t GetCharaStatus(cChara& c, int32_t status, int32_t index) {
  const cEdChara& d = c.m_Def;
  switch (status) {
    case 0:
      return CheckedAt(c.m_vVar, index);
    case 1:
      return c.m_nHp;
    case 2:
      return c.m_nSp;
    case 3:
      return d.m_nMaxHp;
    case 4:
      return d.m_nMaxSp;
    case 5:
      return static_cast<int8_t>(d.m_nCharaId);
    case 6:
      return static_cast<int8_t>(d.m_nZ);
    case 7:
      return d.m_sSymbol;
    case 8:
      return static_cast<int8_t>(d.m_nViewRange);
    case 9:
      return d.m_nRamPower;
    case 10:
      return d.m_cRamImpact;
    case 11:
      return d.m_nDefence;
    case 12:
      return static_cast<int8_t>(d.m_nImpactResist);
    case 13:
      return d.m_sStopEase;
    case 14:
      return d.m_nScore;
    default:
      return 0;
  }
}

int32_t GetSystemValue(int32_t n) {
  switch (n) {
    case 0:
      if (g_lpSceneGame == nullptr || g_lpSceneGame->m_bNoTimeLimit) return 0;
      return g_lpSceneGame->m_nTime;
    case 1:
      return g_Stage.m_nXAutoSpeed;
    case 2:
      return g_Stage.m_nYAutoSpeed;
    case 3:
      return g_SaveData.nStageScore;
    case 4:
      return g_SaveData.nLives == kUnlimitedLives ? 0 : g_SaveData.nLives;
    default:
      return 0;
  }
}

void RefreshDecel(cChara& c) {
  const double n2 = g_Stage.m_dFrameScale2;
  c.m_dDecel = n2 > 0 ? DefDecel(c.m_Def) * 0.01 / n2 : 0;
}

int32_t CheckStatusCond(cEdCond& cond, cChara& chara) {
  const cSource src{cond.m_nRightSource, cond.m_nValue,        cond.m_nRandMin,
                    cond.m_nRandMax,     cond.m_nRightSubject, cond.m_nRightStatus,
                    cond.m_nRightScope,  cond.m_sRightVarIndex};
  int32_t value = 0;
  if (!Fetch(chara, src, value)) return 0;
  cond.m_nValue = value;
  if (cond.m_nLeftSource == 1) {
    const int32_t* v = VarAt(cond.m_nLeftScope, cond.m_sVarIndex);
    if (v == nullptr) return 0;
    return CompareStatusPercent(*v, 0, cond, kVarMin, kVarMax);
  }
  const int32_t n = cond.m_nStatus;
  if (cond.m_nSubject == 5) {
    if (n >= kSystemValueCount) return 0;
    if (n == 4 && g_SaveData.nLives == kUnlimitedLives) return 0;
    const cStatusInfo& info = g_SystemValueInfo[n];
    return CompareStatusPercent(GetSystemValue(n), 0, cond, info.min, info.max);
  }
  cChara* c = StatusOpsSubject(chara, cond.m_nSubject);
  if (c == nullptr) return 0;
  if (n >= kStatusCount) return 1;
  const cStatusInfo& info = g_StatusInfo[n];
  const int32_t base = n == 1 ? c->m_Def.m_nMaxHp : n == 2 ? c->m_Def.m_nMaxSp : 0;
  const int32_t field = GetCharaStatus(*c, n, cond.m_sVarIndex);
  if (info.width == 16) return CompareStatusPercent16(field, base, cond, info.min, info.max);
  if (info.width == 32) return CompareStatusPercent(field, base, cond, info.min, info.max);
  int32_t v = cond.m_nValue;
  if (cond.m_bPercent)
    v = static_cast<int32_t>(Clamp64(PercentRound8(base, v), info.min, info.max));
  return CompareValues8(field, v, cond.m_nOperator);
}

int32_t CmdStatusOp(cChara& chara, const cEdCmd& cmd) {
  const cSource src{cmd.ParamOrZero(6),  cmd.ParamOrZero(7),  cmd.ParamOrZero(8),
                    cmd.ParamOrZero(9),  cmd.ParamOrZero(12), cmd.ParamOrZero(13),
                    cmd.ParamOrZero(10), cmd.ParamOrZero(11)};
  int32_t operand = 0;
  if (!Fetch(chara, src, operand)) return 0;
  const int32_t op = cmd.ParamOrZero(5);
  if (cmd.ParamOrZero(0) == 1) {
    int32_t* v = VarAt(cmd.ParamOrZero(1), cmd.ParamOrZero(2));
    if (v == nullptr) return 0;
    if (cmd.ParamOrZero(14)) operand = PercentRound(operand, *v);
    ApplyStatusOp(*v, operand, op, kVarMin, kVarMax);
    return 0;
  }
  const int32_t subject = cmd.ParamOrZero(3);
  if (subject == 5) {
    SystemOp(cmd.ParamOrZero(4), operand, op, cmd.ParamOrZero(14));
    return 0;
  }
  cChara* c = StatusOpsSubject(chara, subject);
  if (c == nullptr) return 0;
  if (cmd.ParamOrZero(17) && DefInvincible(c->m_Def) != 0) return 0;
  CharaOp(chara, *c, cmd, operand);
  return 0;
}
