#include "content/shot_param_desc.h"

#include "platform/cp932_literal.h"

namespace {

constexpr SHOTPARAMDESC kNone = {"", 0, 0, 0};
constexpr SHOTPARAMDESC kInterval = {"間隔(hbl)"_sj, 0, 40, 0};
constexpr SHOTPARAMDESC kCourse = {"軌道変更(hbl)"_sj, 0, 40, 0};
constexpr SHOTPARAMDESC kSide = {"対象勢力"_sj, 0, 7, 0};
constexpr SHOTPARAMDESC kHomingStart = {"誘導開始(hbl)"_sj, 0, 40, 0};
constexpr SHOTPARAMDESC kHomingEnd = {"誘導終了(hbl)"_sj, 0, 999, 999};

}  // namespace

constexpr SHOTPARAMDESC g_ShotFormationParams[kShotFormationCount][kShotParamValues] = {
    {kInterval, kNone, kNone},                                                  // 直進A
    {kInterval, kNone, kNone},                                                  // 直進B
    {{"角度"_sj, 0, 180, 30}, kNone, kNone},                                       // 拡散
    {kInterval, {"列の数"_sj, 1, 50, 1}, {"列の間隔(hbl)"_sj, 0, 40, 0}},             // 落雷
    {kNone, kNone, kNone},                                                      // 爆発
    {{"距離(hbl)"_sj, 0, 40, 6}, kNone, kNone},                                    // 包囲
};

constexpr SHOTPARAMDESC g_ShotMoveTypeParams[kShotMoveTypeCount][kShotParamValues] = {
    {kNone, kNone, kNone},                     // 直進
    {kCourse, kNone, kNone},                   // 主人公を狙う
    {kCourse, kSide, kNone},                   // 近いキャラを狙う
    {kCourse, kNone, kNone},                   // ターゲットを狙う
    {kHomingStart, kHomingEnd, kNone},         // 主人公へ誘導
    {kHomingStart, kHomingEnd, kSide},         // 近いキャラへ誘導（対象死亡時、誘導を無効化）
    {kHomingStart, kHomingEnd, kNone},         // ターゲットへ誘導
    {kHomingStart, kHomingEnd, kSide},         // 近いキャラへ誘導（対象死亡時、対象を変更）
    {{"波の最大(hbl)"_sj, 0, 100, 4}, {"波の速度"_sj, 0, 100, 4}, {"開始角度"_sj, 0, 359, 0}},  // ウェーブ
    {kCourse, kNone, kNone},                   // 落下
};

const SHOTPARAMDESC& FormationParamDesc(int32_t formation, int32_t value) {
  if (formation < 0 || formation >= kShotFormationCount || value < 0 || value >= kShotParamValues)
    return kNone;
  return g_ShotFormationParams[formation][value];
}

const SHOTPARAMDESC& MoveTypeParamDesc(int32_t moveType, int32_t value) {
  if (moveType < 0 || moveType >= kShotMoveTypeCount || value < 0 || value >= kShotParamValues)
    return kNone;
  return g_ShotMoveTypeParams[moveType][value];
}
