// The player parameters carried from one stage to the next: which members
// of the character definition each carry-over kind holds.
#include "core/checked.h"
#include "project/save_data.h"
#include "project/system_data.h"

namespace {

bool Enabled(int32_t kind) { return CheckedAt(g_SystemData.vCarryOver, kind) != 0; }

// Copies the members of `kind` from one definition to another; the carried
// values (kinds 11, 12 and 22 to 24) are not members and copy nothing.
void CopyKind(int32_t kind, cEdChara& to, const cEdChara& from) {
  switch (kind) {
    case kCarryGraphic:
      to.m_sGraphic = from.m_sGraphic;
      to.m_nGraphicKind = from.m_nGraphicKind;
      to.m_sPattern = from.m_sPattern;
      break;
    case kCarryAnimeSet:
      to.m_sAnimeSet = from.m_sAnimeSet;
      break;
    case kCarryZ:
      to.m_nZ = from.m_nZ;
      break;
    case kCarryTransparent:
      to.m_bTransparent = from.m_bTransparent;
      break;
    case kCarryCharaEffect:
      to.m_sCharaEffect1 = from.m_sCharaEffect1;
      to.m_nCharaEffect1Type = from.m_nCharaEffect1Type;
      to.m_nCharaEffect1Start = from.m_nCharaEffect1Start;
      break;
    case kCarryFacingLock:
      to.m_bFacingLock = from.m_bFacingLock;
      break;
    case kCarryFlying:
      to.m_nFlying = from.m_nFlying;
      break;
    case kCarryInvincible:
      to.m_nInvincible = from.m_nInvincible;
      break;
    case kCarryScale:
      to.m_cScale = from.m_cScale;
      break;
    case kCarryScrollSync:
      to.m_bScrollSync = from.m_bScrollSync;
      break;
    case kCarryView:
      to.m_bViewLimit = from.m_bViewLimit;
      to.m_nViewRange = from.m_nViewRange;
      break;
    case kCarryMaxHp:
      to.m_nMaxHp = from.m_nMaxHp;
      break;
    case kCarryMaxSp:
      to.m_nMaxSp = from.m_nMaxSp;
      break;
    case kCarryHitBox:
      to.m_nHitBox = from.m_nHitBox;
      break;
    case kCarryRamPower:
      to.m_nRamPower = from.m_nRamPower;
      break;
    case kCarryRamImpact:
      to.m_cRamImpact = from.m_cRamImpact;
      break;
    case kCarryDefence:
      to.m_nDefence = from.m_nDefence;
      break;
    case kCarryImpactResist:
      to.m_nImpactResist = from.m_nImpactResist;
      break;
    case kCarryStopEase:
      to.m_sStopEase = from.m_sStopEase;
      break;
    case kCarryFlows:
      to.m_Flows = from.m_Flows;
      break;
    default:
      break;
  }
}

}  // namespace

void cSaveData::StoreCarryOver(int32_t entry, const cEdChara& chara, int32_t value11,
                               int32_t value12, int32_t effect, int32_t effectMode,
                               int32_t effectLoop, int32_t time, int32_t lives, int32_t bgm) {
  bCarryActive = 1;
  cSaveChara& slot = CheckedAt(vChara, entry);
  for (int32_t kind = 0; kind < kSaveCarryKindCount; ++kind) {
    if (!Enabled(kind)) continue;
    switch (kind) {
      case kCarryValue11:
        slot.nValue11 = value11;
        break;
      case kCarryValue12:
        slot.nValue12 = value12;
        break;
      case kCarryTime:
        slot.nTime = time;
        break;
      case kCarryLives:
        slot.nLives = lives;
        break;
      case kCarryBgm:
        slot.nBgm = bgm;
        break;
      case kCarryCharaEffect:
        // The effect running on the character, not the one it starts with.
        slot.m_Chara.m_sCharaEffect1 = static_cast<int16_t>(effect);
        slot.m_Chara.m_nCharaEffect1Type = static_cast<uint8_t>(effectMode);
        slot.m_Chara.m_nCharaEffect1Start = static_cast<uint8_t>(effectLoop);
        break;
      default:
        CopyKind(kind, slot.m_Chara, chara);
        break;
    }
    CheckedAt(vCarryStored, kind) = 1;
  }
}

void cSaveData::ApplyCarryOver(int32_t entry, cEdChara& chara) const {
  const cSaveChara& slot = CheckedAt(vChara, entry);
  for (int32_t kind = 0; kind < kSaveCarryKindCount; ++kind)
    if (Enabled(kind) && CheckedAt(vCarryStored, kind) != 0) CopyKind(kind, chara, slot.m_Chara);
}

int32_t cSaveData::GetCarriedValue(int32_t entry, int32_t kind, int32_t& value) const {
  const int32_t cSaveChara::*member = nullptr;
  switch (kind) {
    case kCarryValue11:
      member = &cSaveChara::nValue11;
      break;
    case kCarryValue12:
      member = &cSaveChara::nValue12;
      break;
    case kCarryTime:
      member = &cSaveChara::nTime;
      break;
    case kCarryLives:
      member = &cSaveChara::nLives;
      break;
    case kCarryBgm:
      member = &cSaveChara::nBgm;
      break;
    default:
      return 0;
  }
  if (!Enabled(kind) || CheckedAt(vCarryStored, kind) == 0) return 0;
  value = CheckedAt(vChara, entry).*member;
  return 1;
}

void cSaveData::GetCarriedPair(int32_t entry, int32_t& value11, int32_t& value12) const {
  if (bCarryActive == 0) return;
  GetCarriedValue(entry, kCarryValue11, value11);
  GetCarriedValue(entry, kCarryValue12, value12);
}

void cSaveData::ClearCarryFlags() {
  for (int32_t kind = 0; kind < kSaveCarryKindCount; ++kind)
    if (CheckedAt(g_SystemData.vCarryReset, kind) != 0) CheckedAt(vCarryStored, kind) = 0;
}
