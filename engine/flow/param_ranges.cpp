#include "engine/flow/param_ranges.h"

#include "content/ed_cmd.h"
#include "content/ed_move.h"
#include "content/ed_shot.h"
#include "core/checked.h"
#include "platform/cp932_literal.h"

std::vector<std::vector<PARAMRANGE>> ParamRangeTable;

void PARAMRANGE::Set(const std::string& caption, int32_t lo, int32_t hi) {
  strCaption = caption;
  nMin = lo;
  nMax = hi;
}

namespace {

enum Where : uint8_t { kMove, kShot, kParam };
enum Width : uint8_t { kS8, kS16, kS32 };

// Fields of the movement and shot records a parameter can name.
enum FieldId : uint8_t {
  kTargetBlockX,
  kTargetDotX,
  kTargetBlockY,
  kTargetDotY,
  kMoveAngle,
  kMoveAngleStep,
  kHoming,
  kHomingStep,
  kDistance,
  kDistanceStep,
  kParamRangesGraphic,
  kShotZ,
  kForm1,
  kForm2,
  kForm3,
  kCount,
  kClones,
  kShotAngle,
  kShotAngleStep,
  kSpread,
  kOfsX,
  kOfsXStep,
  kOfsY,
  kOfsYStep,
  kSide,
  kMoveType1,
  kMoveType2,
  kMoveType3,
  kSpeed,
  kSpeedStep,
  kAccel,
  kAccelStep,
  kRange,
  kRangeStep,
  kLife,
  kLifeStep,
  kVanish,
  kPower,
  kImpact,
};

struct Field {
  const char* caption;
  int32_t lo;
  int32_t hi;
  Where where;
  Width width;
  int32_t slot;  // a FieldId, or the parameter slot
};

constexpr int32_t kBig = kParamPlaceholderMax;

// Captions shared by several kinds.
const char* const kCapTBX = "目標X(bl)"_sj;
const char* const kCapTDX = "目標X(dot)"_sj;
const char* const kCapTBY = "目標Y(bl)"_sj;
const char* const kCapTDY = "目標Y(dot)"_sj;
const char* const kCapForm[3] = {"フォーメーション固有1"_sj, "フォーメーション固有2"_sj,
                                 "フォーメーション固有3"_sj};
const char* const kCapSide = "勢力"_sj;
const char* const kCapZ = "Z座標"_sj;
const char* const kCapPower = "威力"_sj;
const char* const kCapImpact = "衝撃"_sj;
const char* const kCapCount = "数"_sj;
const char* const kCapSumX = "召喚位置のズレX(dot)"_sj;
const char* const kCapSumY = "召喚位置のズレY(dot)"_sj;
const char* const kCapLife = "存在時間(1/10s)"_sj;
const char* const kCapPosX = "座標X(bl)"_sj;
const char* const kCapPosY = "座標Y(bl)"_sj;
const char* const kCapOfsX = "表示位置のズレX(dot)"_sj;
const char* const kCapOfsY = "表示位置のズレY(dot)"_sj;
const char* const kCapScale = "表示倍率(%)"_sj;

const std::vector<Field>& KindFields(int32_t kind) {
  static const std::vector<Field> kLinear = {
      {kCapTBX, -640, 640, kMove, kS16, kTargetBlockX},
      {kCapTDX, -640, 640, kMove, kS16, kTargetDotX},
      {kCapTBY, -640, 640, kMove, kS16, kTargetBlockY},
      {kCapTDY, -640, 640, kMove, kS16, kTargetDotY},
      {"角度"_sj, -7200, 7200, kMove, kS16, kMoveAngle},
      {"分身値による増加角度"_sj, -7200, 7200, kMove, kS16, kMoveAngleStep},
  };
  static const std::vector<Field> kTable[kCmdKindCount] = {
      {},
      {},
      kLinear,
      {},
      {},
      kLinear,
      {
          {"誘導性能の悪さ"_sj, 0, 10, kMove, kS16, kHoming},
          {"分身値による増加誘導性能の悪さ"_sj, 0, 10, kMove, kS16, kHomingStep},
          {kCapTBX, -640, 640, kMove, kS16, kTargetBlockX},
          {kCapTDX, -640, 640, kMove, kS16, kTargetDotX},
          {kCapTBY, -640, 640, kMove, kS16, kTargetBlockY},
          {kCapTDY, -640, 640, kMove, kS16, kTargetDotY},
      },
      {},
      {},
      {},
      {},
      {
          {"グラフィック"_sj, 1, 120, kShot, kS16, kParamRangesGraphic},
          {kCapZ, 0, 7, kShot, kS8, kShotZ},
          {kCapForm[0], 0, kBig, kShot, kS16, kForm1},
          {kCapForm[1], 0, kBig, kShot, kS16, kForm2},
          {kCapForm[2], 0, kBig, kShot, kS16, kForm3},
          {"発射数"_sj, 1, 127, kShot, kS8, kCount},
          {"発射数に対する分身数"_sj, 0, 20, kShot, kS8, kClones},
          {"角度のズレ"_sj, -7200, 7200, kShot, kS16, kShotAngle},
          {"分身値による角度のズレ"_sj, -7200, 7200, kShot, kS16, kShotAngleStep},
          {"分散角度"_sj, 0, 180, kShot, kS16, kSpread},
          {"発射位置のズレX(dot)"_sj, -640, 640, kShot, kS16, kOfsX},
          {"分身値による発射位置のズレX(dot)"_sj, -640, 640, kShot, kS16, kOfsXStep},
          {"発射位置のズレY(dot)"_sj, -640, 640, kShot, kS16, kOfsY},
          {"分身値による発射位置のズレY(dot)"_sj, -640, 640, kShot, kS16, kOfsYStep},
          {kCapSide, 0, 7, kShot, kS8, kSide},
          {"移動タイプ固有1"_sj, 0, kBig, kShot, kS16, kMoveType1},
          {"移動タイプ固有2"_sj, 0, kBig, kShot, kS16, kMoveType2},
          {"移動タイプ固有3"_sj, 0, kBig, kShot, kS16, kMoveType3},
          {"速度"_sj, -200, 200, kShot, kS16, kSpeed},
          {"分身値による増加速度"_sj, -200, 200, kShot, kS16, kSpeedStep},
          {"加速度"_sj, -200, 200, kShot, kS16, kAccel},
          {"分身値による増加加速度"_sj, -200, 200, kShot, kS16, kAccelStep},
          {"飛距離(hbl)"_sj, 0, 64, kShot, kS16, kRange},
          {"分身値による増加飛距離"_sj, -40, 40, kShot, kS16, kRangeStep},
          {kCapLife, 1, 999, kShot, kS16, kLife},
          {"分身値よる増加存在時間"_sj, -99, 99, kShot, kS16, kLifeStep},
          {"消滅値"_sj, 1, 9, kShot, kS8, kVanish},
          {kCapPower, -999999, 999999, kShot, kS32, kPower},
          {kCapImpact, -20, 20, kShot, kS8, kImpact},
      },
      {
          {kCapSide, 0, 7, kShot, kS8, kSide},
          {kCapZ, 0, 7, kShot, kS8, kShotZ},
          {kCapPower, -999999, 999999, kShot, kS32, kPower},
          {kCapImpact, -20, 20, kShot, kS8, kImpact},
      },
      {
          {kCapForm[0], 0, kBig, kShot, kS16, kForm1},
          {kCapForm[1], 0, kBig, kShot, kS16, kForm2},
          {kCapForm[2], 0, kBig, kShot, kS16, kForm3},
          {kCapCount, 1, 127, kShot, kS8, kCount},
          {kCapSumX, -640, 640, kShot, kS16, kOfsX},
          {kCapSumY, -640, 640, kShot, kS16, kOfsY},
      },
      {
          {kCapLife, 1, 9999, kShot, kS16, kRange},
          {kCapSide, 0, 7, kShot, kS8, kSide},
          {kCapForm[0], 0, kBig, kShot, kS16, kForm1},
          {kCapForm[1], 0, kBig, kShot, kS16, kForm2},
          {kCapForm[2], 0, kBig, kShot, kS16, kForm3},
          {kCapCount, 1, 127, kShot, kS8, kCount},
          {kCapSumX, -640, 640, kShot, kS16, kOfsX},
          {kCapSumY, -640, 640, kShot, kS16, kOfsY},
      },
      {
          {kCapLife, 1, 9999, kShot, kS16, kRange},
          {kCapForm[0], 0, kBig, kShot, kS16, kForm1},
          {kCapForm[1], 0, kBig, kShot, kS16, kForm2},
          {kCapForm[2], 0, kBig, kShot, kS16, kForm3},
          {kCapCount, 1, 127, kShot, kS8, kCount},
          {kCapSumX, -640, 640, kShot, kS16, kOfsX},
          {kCapSumY, -640, 640, kShot, kS16, kOfsY},
      },
      {},
      {
          {"次のステージの番号"_sj, 1, 99, kParam, kS32, 1},
          {"次のステージの初期位置X(bl)"_sj, 0, 999, kParam, kS32, 6},
          {"次のステージの初期位置Y(bl)"_sj, 0, 999, kParam, kS32, 7},
          {"クリア後のワールドマップの位置X"_sj, 0, 999, kParam, kS32, 3},
          {"クリア後のワールドマップの位置Y"_sj, 0, 999, kParam, kS32, 4},
      },
      {},
      {
          {"メッセージID"_sj, 0, 999, kParam, kS32, 13},
          {kCapPosX, 0, 20, kParam, kS32, 1},
          {kCapPosY, 0, 15, kParam, kS32, 2},
          {kCapOfsX, -999, 999, kParam, kS32, 3},
          {kCapOfsY, -999, 999, kParam, kS32, 4},
      },
      {
          {"距離(hbl)"_sj, 0, 64, kMove, kS16, kDistance},
          {"分身値による増加距離(hbl)"_sj, -40, 40, kMove, kS16, kDistanceStep},
          {kCapTBX, -640, 640, kMove, kS16, kTargetBlockX},
          {kCapTBY, -640, 640, kMove, kS16, kTargetBlockY},
          {"目標Xのズレ(dot)"_sj, -640, 640, kMove, kS16, kTargetDotX},
          {"目標Yのズレ(dot)"_sj, -640, 640, kMove, kS16, kTargetDotY},
      },
      {
          {"対象勢力"_sj, 0, 7, kParam, kS32, 2},
          {"対象キャラID"_sj, 0, 99, kParam, kS32, 10},
          {"キャラ変数と比較する数値"_sj, -999999, 999999, kParam, kS32, 13},
      },
      {
          {"乱数の最小値"_sj, -999999, 999999, kParam, kS32, 8},
          {"乱数の最大値"_sj, -999999, 999999, kParam, kS32, 9},
      },
      {},
      {
          {"対象勢力"_sj, 0, 7, kParam, kS32, 1},
      },
      {},
      {
          {"グラフィック"_sj, 1, 119, kParam, kS32, 1},
          {"ズレ"_sj, -999, 999, kParam, kS32, 2},
      },
      {},
      {},
      {
          {kCapPosX, 0, 511, kParam, kS32, 2},
          {kCapPosY, 0, 511, kParam, kS32, 3},
          {kCapOfsX, -999, 999, kParam, kS32, 4},
          {kCapOfsY, -999, 999, kParam, kS32, 5},
          {kCapScale, 1, 1000, kParam, kS32, 6},
      },
      {},
      {},
      {
          {"ピクチャーID"_sj, 0, 999, kParam, kS32, 13},
          {kCapPosX, 0, 511, kParam, kS32, 2},
          {kCapPosY, 0, 511, kParam, kS32, 3},
          {kCapOfsX, -999, 999, kParam, kS32, 4},
          {kCapOfsY, -999, 999, kParam, kS32, 5},
          {kCapScale, 1, 1000, kParam, kS32, 7},
      },
      {
          {"R", 0, 255, kParam, kS32, 0},
          {"G", 0, 255, kParam, kS32, 1},
          {"B", 0, 255, kParam, kS32, 2},
          {"%", 0, 100, kParam, kS32, 3},
      },
      {
          {"背景番号"_sj, 1, 8, kParam, kS32, 0},
      },
      {},
      {},
      {},
      {},
      {},
  };
  return kTable[kind];
}

void* MoveField(cEdMove& m, int32_t id) {
  switch (id) {
    case kTargetBlockX:
      return &m.m_sTargetBlockX;
    case kTargetDotX:
      return &m.m_sTargetDotX;
    case kTargetBlockY:
      return &m.m_sTargetBlockY;
    case kTargetDotY:
      return &m.m_sTargetDotY;
    case kMoveAngle:
      return &m.m_sAngle;
    case kMoveAngleStep:
      return &m.m_sAngleStep;
    case kHoming:
      return &m.m_sHoming;
    case kHomingStep:
      return &m.m_sHomingStep;
    case kDistance:
      return &m.m_sDistance;
    default:
      return &m.m_sDistanceStep;
  }
}

void* ShotField(cEdShot& s, int32_t id) {
  switch (id) {
    case kParamRangesGraphic:
      return &s.m_wGraphic;
    case kShotZ:
      return &s.m_nZ;
    case kForm1:
      return &s.m_sFormationValue[0];
    case kForm2:
      return &s.m_sFormationValue[1];
    case kForm3:
      return &s.m_sFormationValue[2];
    case kCount:
      return &s.m_nCount;
    case kClones:
      return &s.m_nCloneCount;
    case kShotAngle:
      return &s.m_sAngle;
    case kShotAngleStep:
      return &s.m_sAngleStep;
    case kSpread:
      return &s.m_sSpread;
    case kOfsX:
      return &s.m_sOffsetX;
    case kOfsXStep:
      return &s.m_sOffsetXStep;
    case kOfsY:
      return &s.m_sOffsetY;
    case kOfsYStep:
      return &s.m_sOffsetYStep;
    case kSide:
      return &s.m_nSide;
    case kMoveType1:
      return &s.m_sMoveTypeValue[0];
    case kMoveType2:
      return &s.m_sMoveTypeValue[1];
    case kMoveType3:
      return &s.m_sMoveTypeValue[2];
    case kSpeed:
      return &s.m_sSpeed;
    case kSpeedStep:
      return &s.m_sSpeedStep;
    case kAccel:
      return &s.m_sAccel;
    case kAccelStep:
      return &s.m_sAccelStep;
    case kRange:
      return &s.m_sRange;
    case kRangeStep:
      return &s.m_sRangeStep;
    case kLife:
      return &s.m_sLife;
    case kLifeStep:
      return &s.m_sLifeStep;
    case kVanish:
      return &s.m_nVanishValue;
    case kPower:
      return &s.m_nPower;
    default:
      return &s.m_cImpact;
  }
}

// The storage of parameter `n` of `kind`, with its width; null when the
// number is outside the list or the command lacks the record.
void* FieldOf(int32_t kind, int32_t n, cEdCmd& cmd, Width& width) {
  const std::vector<Field>& fields = KindFields(kind);
  if (n < 0 || n >= static_cast<int32_t>(fields.size())) return nullptr;
  const Field& f = fields[n];
  width = f.width;
  switch (f.where) {
    case kMove:
      return cmd.m_pMove ? MoveField(*cmd.m_pMove, f.slot) : nullptr;
    case kShot:
      return cmd.m_pShot ? ShotField(*cmd.m_pShot, f.slot) : nullptr;
    default:
      return f.slot < static_cast<int32_t>(cmd.m_Params.size()) ? &cmd.m_Params[f.slot] : nullptr;
  }
}

template <int32_t Kind>
void GetParam(int32_t* out, int32_t n, const cEdCmd& cmd) {
  Width w = kS32;
  // The getter only reads through the address.
  const void* p = FieldOf(Kind, n, const_cast<cEdCmd&>(cmd), w);
  if (p == nullptr) return;
  if (w == kS8)
    *out = *static_cast<const int8_t*>(p);
  else if (w == kS16)
    *out = *static_cast<const int16_t*>(p);
  else
    *out = *static_cast<const int32_t*>(p);
}

template <int32_t Kind>
void SetParam(int32_t value, int32_t n, cEdCmd& cmd) {
  Width w = kS32;
  void* p = FieldOf(Kind, n, cmd, w);
  if (p == nullptr) return;
  if (w == kS8)
    *static_cast<int8_t*>(p) = static_cast<int8_t>(value);
  else if (w == kS16)
    *static_cast<int16_t*>(p) = static_cast<int16_t>(value);
  else
    *static_cast<int32_t*>(p) = value;
}

void GetNothing(int32_t*, int32_t, const cEdCmd&) {}
void SetNothing(int32_t, int32_t, cEdCmd&) {}

}  // namespace

#define PARAM_GET(k) &GetParam<k>
#define PARAM_SET(k) &SetParam<k>

ParamGetFn ParamGetTable[kCmdKindCount] = {
    nullptr,       nullptr,       PARAM_GET(2),  GetNothing,    GetNothing,    PARAM_GET(5),
    PARAM_GET(6),  GetNothing,    nullptr,       nullptr,       nullptr,       PARAM_GET(11),
    PARAM_GET(12), PARAM_GET(13), PARAM_GET(14), PARAM_GET(15), nullptr,       PARAM_GET(17),
    nullptr,       PARAM_GET(19), PARAM_GET(20), PARAM_GET(21), PARAM_GET(22), nullptr,
    PARAM_GET(24), nullptr,       PARAM_GET(26), nullptr,       nullptr,       PARAM_GET(29),
    nullptr,       nullptr,       PARAM_GET(32), PARAM_GET(33), PARAM_GET(34), nullptr,
    nullptr,       nullptr,       nullptr,       nullptr,
};

ParamSetFn ParamSetTable[kCmdKindCount] = {
    nullptr,       nullptr,       PARAM_SET(2),  SetNothing,    SetNothing,    PARAM_SET(5),
    PARAM_SET(6),  SetNothing,    nullptr,       nullptr,       nullptr,       PARAM_SET(11),
    PARAM_SET(12), PARAM_SET(13), PARAM_SET(14), PARAM_SET(15), nullptr,       PARAM_SET(17),
    nullptr,       PARAM_SET(19), PARAM_SET(20), PARAM_SET(21), PARAM_SET(22), nullptr,
    PARAM_SET(24), nullptr,       PARAM_SET(26), nullptr,       nullptr,       PARAM_SET(29),
    nullptr,       nullptr,       PARAM_SET(32), PARAM_SET(33), PARAM_SET(34), nullptr,
    nullptr,       nullptr,       nullptr,       nullptr,
};

#undef PARAM_GET
#undef PARAM_SET

void InitCmdParamRanges() {
  SetArrangeParamCounter([](int32_t kind) {
    if (kind < 0 || kind >= static_cast<int32_t>(ParamRangeTable.size())) return 0;
    return static_cast<int32_t>(ParamRangeTable[static_cast<size_t>(kind)].size());
  });
  ParamRangeTable.assign(kCmdKindCount, {});
  for (int32_t kind = 0; kind < kCmdKindCount; ++kind) {
    const std::vector<Field>& fields = KindFields(kind);
    std::vector<PARAMRANGE>& list = CheckedAt(ParamRangeTable, kind);
    list.resize(fields.size());
    for (size_t n = 0; n < fields.size(); ++n)
      CheckedAt(list, static_cast<int32_t>(n)).Set(fields[n].caption, fields[n].lo, fields[n].hi);
  }
}
