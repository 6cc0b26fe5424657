// The two validation passes of a command: database indexes and the
// parameter vector's length after loading and before saving; palette
// entries once the palettes are loaded.
#include <climits>

#include "content/database_view.h"
#include "content/ed_chara.h"
#include "content/ed_cmd.h"
#include "content/ed_flow.h"
#include "core/numeric.h"

int16_t SwordDuration(const std::vector<int32_t>& frameTimes) {
  constexpr int32_t kLongest = 9999;
  int32_t sum = 0;
  for (int32_t time : frameTimes) {
    sum += static_cast<int16_t>(time);
    if (sum >= kLongest) return kLongest;
  }
  return static_cast<int16_t>(sum < SHRT_MIN ? SHRT_MIN : sum);
}

void cEdCmd::ValidateSword() {
  // A sword without shot parameters names no sword type: nothing to keep.
  if (!m_pShot) return;
  uint8_t& swordType = m_pShot->m_nMoveType;
  if (!IsDatabaseIndex(kDbSwordType, swordType)) swordType = 0;
  // Without any sword type the duration stays as it is.
  if (!IsDatabaseIndex(kDbSwordType, swordType)) return;
  m_sDuration = SwordDuration(DatabaseView().SwordFrameTimes(swordType));
}

namespace {

constexpr int32_t kSystemSubject = 5;

// A character's variable named by parameter `index`: kept inside the
// character's variables.
void KeepCharaVar(std::vector<int32_t>& params, size_t index) {
  if (index < params.size()) KeepValueIn(params[index], 0, kCondCharaVars - 1);
}

// The status operation: its left side (p0 1 a variable, else status p4 of
// subject p3, status 0 the character variable p2) and its right side (p6 2
// status p13 of subject p12, status 0 the character variable p11).
void KeepStatusOpVars(std::vector<int32_t>& p) {
  if (p.size() < 14) return;
  if (p[0] != 1 && p[3] != kSystemSubject && p[4] == 0) KeepCharaVar(p, 2);
  if (p[6] == 2 && p[12] != kSystemSubject && p[13] == 0) KeepCharaVar(p, 11);
}

// The side that the movement types aiming or homing at the nearest
// character look among: value 2 of type 2, value 3 of types 5 and 7.
void KeepShotSides(cEdShot& shot) {
  constexpr uint8_t kAimNearest = 2, kHomeNearest = 5, kHomeNearestAgain = 7;
  int16_t* side = nullptr;
  if (shot.m_nMoveType == kAimNearest) side = &shot.m_sMoveTypeValue[1];
  if (shot.m_nMoveType == kHomeNearest || shot.m_nMoveType == kHomeNearestAgain)
    side = &shot.m_sMoveTypeValue[2];
  if (side != nullptr) KeepValueIn(*side, 0, kCharaSides - 1);
}

}  // namespace

void cEdCmd::Validate() {
  if (!IsDatabaseIndex(kDbAnime, m_wAnime)) m_wAnime = 0;
  if (!IsDatabaseIndex(kDbSound, m_wSound)) m_wSound = 0;
  const size_t params = static_cast<size_t>(ParamCount());
  if (m_Params.size() != params) m_Params.resize(params, 0);

  // The database index in parameter 0 of some kinds, and what an index
  // outside the database becomes.
  const auto keepIndex = [this](eDatabaseList list, int32_t fallback) {
    if (!m_Params.empty() && !IsDatabaseIndex(list, m_Params[0])) m_Params[0] = fallback;
  };
  switch (ActionKindOf(m_nCategory, m_nKind)) {
    case kCmdSword: ValidateSword(); break;
    case kCmdChangeAnimeSet: keepIndex(kDbAnimeSet, 0); break;
    case kCmdPlayAnime: keepIndex(kDbAnime, 1); break;
    case kCmdEffect: keepIndex(kDbEffect, 1); break;
    case kCmdCharaEffect: keepIndex(kDbCharaEffect, 1); break;
    case kCmdScrEffect: keepIndex(kDbScrEffect, 1); break;
    case kCmdPicture: keepIndex(kDbPicture, 1); break;
    case kCmdPlaySound: keepIndex(kDbSound, 1); break;
    case kCmdPlayBgm: keepIndex(kDbBgm, 1); break;
    case kCmdShot:
      if (m_pShot) KeepShotSides(*m_pShot);
      break;
    case kCmdStatusOp: KeepStatusOpVars(m_Params); break;
    // The parameter the arrange command changes (p1) of kind p0.
    case kCmdArrange:
      if (m_Params.size() >= 2) {
        const int32_t count = ArrangeParamCount(m_Params[0]);
        if (count > 0) KeepValueIn(m_Params[1], 0, count - 1);
      }
      break;
    // The target filter by a character variable (p11) names it in p12.
    case kCmdSetTarget:
      if (m_Params.size() > 12 && m_Params[11] != 0) KeepCharaVar(m_Params, 12);
      break;
    default: break;
  }
  if (m_pCondList)
    for (cEdCond& cond : m_pCondList->m_Conds) cond.Validate();
  for (cEdFlow& flow : m_Flows) flow.Validate();
}

namespace {

bool InList(int64_t index, int32_t count) { return index >= 0 && index < count; }

// A palette choice of 0 is the common palette, any other the stage's.
int32_t PaletteOf(int64_t source) { return source == 0 ? kPaletteCommon : kPaletteStage; }

}  // namespace

void cEdCmd::ValidateRefs(const cPaletteCounts& palettes) {
  if (m_nCategory == kCmdCategoryAction && m_pShot) {
    cEdShot& shot = *m_pShot;
    switch (m_nKind) {
      case kCmdShot:
      case kCmdSword:
        // The dropped item: 1 the common palette, 2 the stage's.
        if ((shot.m_nDropSource == 1 || shot.m_nDropSource == 2) &&
            !InList(shot.m_wDropIndex, palettes.nItems[shot.m_nDropSource - 1])) {
          shot.m_nDropSource = 0;
          shot.m_wDropIndex = 0;
        }
        break;
      case kCmdBlockSummon:
        if (!InList(shot.m_wSummonIndex, palettes.nBlocks[PaletteOf(shot.m_nSummonSource)]))
          shot.m_wSummonIndex = 1;
        break;
      case kCmdCharaSummon:
        if (!InList(shot.m_wSummonIndex, palettes.nCharas[PaletteOf(shot.m_nSummonSource)]))
          shot.m_wSummonIndex = 1;
        break;
      case kCmdItemSummon:
        if (!InList(shot.m_wSummonIndex, palettes.nItems[PaletteOf(shot.m_nSummonSource)]))
          shot.m_wSummonIndex = 1;
        break;
      default: break;
    }
  }
  if (ActionKindOf(m_nCategory, m_nKind) == kCmdGetItem && m_Params.size() >= 2 &&
      !InList(m_Params[1], palettes.nItems[PaletteOf(m_Params[0])]))
    m_Params[1] = 1;
  for (cEdFlow& flow : m_Flows) flow.ValidateCmdRefs(palettes);
}
