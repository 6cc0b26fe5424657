// Invincibility after a hit, the HP a body attack or a shot takes away,
// and the flows a hit starts on both sides.
#include "engine/rules/damage.h"

#include <algorithm>

#include "content/ed_stage.h"
#include "engine/objects/chara.h"
#include "engine/objects/chara_def.h"
#include "engine/shots/shot.h"
#include "engine/state/engine_hooks.h"

namespace {

int32_t IsPlayerOperated(const cChara& c) { return c.m_nOperation == 0 ? 1 : 0; }

// The HP change of a hit of `power` against `defence`: a positive power
// less the defence, between 0 and the largest damage; a power of 0 or less
// is used unchanged, so a negative power heals.  Worked out wide, and the
// heal held to the 32-bit range (the HP change cuts it to the missing HP).
int32_t HpChangeOfHit(int32_t power, int32_t defence) {
  int64_t d = power;
  if (d > 0) d = std::clamp(d - defence, int64_t{0}, kMaxDamage);
  return static_cast<int32_t>(std::clamp(-d, int64_t{INT32_MIN}, int64_t{INT32_MAX}));
}

}  // namespace

void cChara::SetInvincible() {
  const int64_t frames =
      IsPlayerOperated(*this) ? g_Stage.m_nInvinciblePlayer : g_Stage.m_nInvincibleCom;
  m_nInvincible = static_cast<int32_t>(
      std::clamp(frames * FrameScale(), int64_t{INT32_MIN}, int64_t{INT32_MAX}));
}

void cChara::SetInvincibleFrom(int32_t key) {
  SetInvincible();
  const int64_t frames =
      IsPlayerOperated(*this) ? g_Stage.m_nRepeatGuardPlayer : g_Stage.m_nRepeatGuardCom;
  const int64_t steps = std::clamp(frames * FrameScale(), int64_t{INT32_MIN}, int64_t{INT32_MAX});
  m_InvincibleFrom.emplace_back(key, static_cast<int32_t>(steps));
}

void cChara::TickInvincible() {
  m_nInvincible = m_nInvincible > 1 ? m_nInvincible - 1 : 0;
  for (auto it = m_InvincibleFrom.begin(); it != m_InvincibleFrom.end();) {
    if (it->second <= 1) {
      it = m_InvincibleFrom.erase(it);
    } else {
      --it->second;
      ++it;
    }
  }
}

int32_t cChara::IsInvincible() const { return m_nInvincible > 0 ? 1 : 0; }

int32_t cChara::IsInvincibleTo(int32_t key) const {
  if (m_nInvincible > 0) return 1;
  for (const auto& [k, left] : m_InvincibleFrom)
    if (k == key) return 1;
  return 0;
}

int32_t cChara::TakeCharaDamage(cChara& attacker) {
  const int32_t died = ChangeHp(HpChangeOfHit(attacker.m_Def.m_nRamPower, m_Def.m_nDefence), 0, 1);
  const int16_t effect = attacker.m_Def.m_sEffect;
  if (effect != 0)
    EngineHooks().startHitEffect(effect, m_CharaBoxEdge, attacker.m_CharaBoxEdge,
                                 DefScale(attacker.m_Def));
  // The knock-back goes the attacker's way; its vertical part only for a
  // flyer or a fall of at least eight frames' worth of gravity.
  const bool vertical =
      DefFlyType(attacker.m_Def) != 0 || attacker.m_dVy >= 8 * FrameScale() * GravityStep();
  SetImpact(static_cast<int8_t>(DefImpact(attacker.m_Def)), attacker.m_dVx,
            vertical ? attacker.m_dVy : 0);
  return died;
}

int32_t cChara::TakeShotDamage(const cShotHit& shot) {
  const int32_t died = ChangeHp(HpChangeOfHit(shot.nPower, m_Def.m_nDefence), 0, 1);
  const int16_t effect = static_cast<int16_t>(shot.nEffect);
  if (effect != 0) EngineHooks().startHitEffect(effect, m_ShotBoxEdge, shot.box, shot.nSize);
  SetImpact(shot.cImpact, shot.dImpactDx, shot.dImpactDy);
  return died;
}

void cChara::OnHitByChara(cChara& attacker) {
  cChara* parent = attacker.m_lpParent;
  const bool credit = parent != nullptr && attacker.m_bCreditOwner != 0;
  const auto hit = [&](int32_t victimTrigger, int32_t parentTrigger) {
    if (credit) {
      StartFlows(victimTrigger, parent, 0);
      parent->StartFlows(parentTrigger, this, attacker.m_cAttackGroup);
    } else {
      StartFlows(victimTrigger, &attacker, 0);
    }
  };
  if (attacker.m_Def.m_nRamPower != 0) hit(kTriggerDamaged, kTriggerDealtDamage);
  if (DefImpact(attacker.m_Def) != 0) hit(kTriggerImpacted, kTriggerDealtImpact);
}

void cChara::OnHitByShot(const cShotHit& shot) {
  cChara* owner = shot.lpOwner;
  const auto hit = [&](int32_t victimTrigger, int32_t ownerTrigger) {
    StartFlows(victimTrigger, owner, 0);
    if (owner != nullptr && shot.bCreditOwner != 0)
      owner->StartFlows(ownerTrigger, this, shot.cCreditGroup);
  };
  if (shot.nPower != 0) hit(kTriggerDamaged, kTriggerDealtDamage);
  if (shot.cImpact != 0) hit(kTriggerImpacted, kTriggerDealtImpact);
}

cShotHit ShotHitOf(const cShot& shot) {
  cShotHit hit;
  hit.nPower = shot.m_Def.m_nPower;
  hit.cImpact = shot.m_Def.m_cImpact;
  hit.nEffect = shot.m_Def.m_wEffect;
  hit.nSize = shot.m_Def.m_cSize;
  hit.lpOwner = shot.m_lpParent;
  hit.bCreditOwner = shot.m_bCreditOwner;
  hit.cCreditGroup = shot.m_cCreditGroup;
  hit.box[0] = shot.m_dHitL;
  hit.box[1] = shot.m_dHitT;
  hit.box[2] = shot.m_dHitR;
  hit.box[3] = shot.m_dHitB;
  if (shot.m_dShotVx != 0 || shot.m_dShotVy != 0) {
    hit.dImpactDx = shot.m_dShotVx;
    hit.dImpactDy = shot.m_dShotVy;
  } else {
    hit.dImpactDx = shot.DirSign();
  }
  return hit;
}

int32_t cChara::TakeShotDamage(const cShot& shot) { return TakeShotDamage(ShotHitOf(shot)); }
void cChara::OnHitByShot(const cShot& shot) { OnHitByShot(ShotHitOf(shot)); }
