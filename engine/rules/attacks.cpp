// Once per hit-check sub-step: shots hit the characters of other sides,
// characters of different sides that touch strike each other, and shots
// that can be shot down cancel each other.  The faction lists are walked
// while flows run, characters die and shots go, so every walk keeps its
// next element before anything may take the current one away.
#include <iterator>
#include <list>

#include "content/ed_item.h"
#include "content/ed_stage.h"
#include "engine/objects/chara.h"
#include "engine/objects/chara_def.h"
#include "engine/objects/chara_lists.h"
#include "engine/objects/item.h"
#include "engine/shots/shot.h"
#include "engine/state/engine_hooks.h"
#include "engine/state/game_state.h"

namespace {

constexpr int32_t kTriggerTouchedChara = 4;
constexpr int32_t kTriggerHitByShot = 7;
constexpr int32_t kTriggerLandedAttack = 20;
constexpr int32_t kSoundHit = 7;
constexpr int32_t kSoundKill = 9;

bool BoxesMeet(const double* a, const double* b) {
  return a[0] <= b[2] && b[0] <= a[2] && a[1] <= b[3] && b[1] <= a[3];
}

bool Shown(const cObject& o) { return !g_bSearchOnScreen || o.m_bOnScreen; }

void PlaySound(int32_t sound) { EngineHooks().requestSound(sound); }

// Takes `shot` out of its faction list and the shot list at once.
void RemoveShotAt(std::list<cShot>& list, const cShot* shot) {
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (&*it != shot) continue;
    RemoveShotNow(list, it);
    return;
  }
}

bool ShotCarriesHit(const cShot& s) {
  return s.m_Def.m_nPower != 0 || s.m_Def.m_cImpact != 0 || s.m_Def.m_nDropSource != 0;
}

bool InHitList(const cShot& s, const cChara* c) {
  for (const cChara* h : s.m_HitList)
    if (h == c) return true;
  return false;
}

// Ends the check early: the shot list is free again and the shots erased
// meanwhile go.
int32_t Leave(cGameState& g, int32_t r) {
  g.m_bShotListBusy = 0;
  SweepErasedShots(g.m_ShotList);
  return r;
}

bool AttackSubStep(const cGameState& g) {
  if (g_Stage.m_nAttackChecks == 0) return true;
  const int64_t i = int64_t{g.m_nHitStep} - 1;
  if (i < 0 || i >= static_cast<int64_t>(g.m_vAttackStep.size())) return true;
  return g.m_vAttackStep[static_cast<size_t>(i)] != 0;
}

// Shot `r` against every character of `charas`; sets `vanish` when the
// shot is to go, and returns a non-zero result that ends the check.
int32_t ShotMeetsCharas(cGameState& g, cShot& r, std::list<cChara*>& charas, bool& vanish) {
  const cEngineRules& rules = g.m_Rules;
  for (auto it = charas.begin(); it != charas.end();) {
    cChara& s = **it;
    ++it;
    if (!Shown(s) || !s.m_bActive || s.m_bDead || DefInvincible(s.m_Def) == 2) continue;
    const double hit[4] = {r.m_dHitL, r.m_dHitT, r.m_dHitR, r.m_dHitB};
    if (!BoxesMeet(s.m_ShotBoxEdge, hit) || InHitList(r, &s)) continue;
    const bool strong = ShotCarriesHit(r);
    if (strong && s.IsInvincible()) continue;
    const bool damage = strong || !rules.bWeakShots;
    cChara* owner = r.m_lpParent;
    s.FireTrigger(kTriggerHitByShot, owner, 0);
    if (owner != nullptr && r.m_bCreditOwner)
      owner->FireTrigger(kTriggerLandedAttack, &s, r.m_cCreditGroup);
    if (damage) {
      const int32_t died = s.TakeShotDamage(r);
      s.OnHitByShot(r);
      if (died) {
        if (s.m_nOperation == 1) PlaySound(kSoundKill);
        const int32_t k = g.KillCheck(s);
        if (k == 1 || k == 2) return k;
      } else {
        PlaySound(kSoundHit);
        if (rules.bWeakShots || strong) s.SetInvincible();
      }
    }
    const bool pierce =
        !r.m_bShot || (s.IsBlockChara() ? r.m_Def.m_nPierceSpecial : r.m_Def.m_nPierce) == 1;
    if (pierce)
      r.m_HitList.push_back(&s);
    else
      vanish = true;
    if (r.m_Def.m_nDropSource != 0) {
      const cEdItem* def = GetPaletteItem(r.m_Def.m_nDropSource, r.m_Def.m_wDropIndex);
      cHero* hero = TheHero();
      if (def != nullptr && hero != nullptr) {
        cItem item;
        item.SetDefinition(0, *def, 0);
        item.m_bActive = 1;  // a passing item is applied as a live one
        const int32_t k = EngineHooks().applyItem(item, *hero);
        if (k != 0) return k;
      }
    }
  }
  return 0;
}

int32_t ShotPass(cGameState& g) {
  for (size_t i = 0; i < g.m_ShotFaction.size(); ++i) {
    std::list<cShot*>& shots = g.m_ShotFaction[i];
    for (size_t j = 0; j < g.m_CharaFaction.size(); ++j) {
      std::list<cChara*>& charas = g.m_CharaFaction[j];
      if (j == i || charas.empty()) continue;
      for (auto it = shots.begin(); it != shots.end();) {
        cShot* r = *it;
        ++it;
        if (it != shots.end()) PrefetchShotHits(**it);
        if (r->m_bErased || !Shown(*r)) continue;
        bool vanish = false;
        if (const int32_t k = ShotMeetsCharas(g, *r, charas, vanish); k != 0) return k;
        if (vanish && !r->m_bErased) RemoveShotAt(g.m_ShotList, r);
      }
    }
  }
  return 0;
}

// One side of a body hit: `victim` struck by `striker` (the victim's
// flows, or the striker's parent's when it takes the credit).
void TouchFlows(cChara& victim, cChara& striker) {
  cChara* parent = striker.m_lpParent;
  if (parent != nullptr && striker.m_bCreditOwner) {
    victim.FireTrigger(kTriggerTouchedChara, parent, 0);
    parent->FireTrigger(kTriggerLandedAttack, &victim, striker.m_cAttackGroup);
  } else {
    victim.FireTrigger(kTriggerTouchedChara, &striker, 0);
  }
}

bool Strikes(const cChara& c) { return c.m_Def.m_nRamPower != 0 || DefImpact(c.m_Def) != 0; }

bool Touchable(const cChara& c) {
  return c.m_bActive && !c.m_bDead && !c.IsBlockChara() && Shown(c);
}

int32_t CharaPair(cGameState& g, cChara& v, cChara& x) {
  const bool early = g.m_Rules.bEarlyHitTrigger != 0;
  const bool a = !v.IsInvincibleTo(x.m_nKey);
  const bool b = !x.IsInvincibleTo(v.m_nKey);
  if (a) TouchFlows(v, x);
  if (b) TouchFlows(x, v);
  bool hitV = false, hitX = false;
  int32_t diedV = 0, diedX = 0;
  if (a && Strikes(x)) {
    hitV = true;
    diedV = v.TakeCharaDamage(x);
    if (early) v.OnHitByChara(x);
  }
  if (b && Strikes(v)) {
    hitX = true;
    diedX = x.TakeCharaDamage(v);
    if (early) x.OnHitByChara(v);
  }
  if (!early) {
    if (hitV) v.OnHitByChara(x);
    if (hitX) x.OnHitByChara(v);
  }
  if (hitV || hitX) PlaySound(kSoundHit);
  const auto settle = [&](cChara& c, cChara& other, int32_t died) {
    if (!died) {
      c.SetInvincibleFrom(other.m_nKey);
      return 0;
    }
    if (c.m_nOperation == 1) PlaySound(kSoundKill);
    const int32_t k = g.KillCheck(c);
    return k == 1 || k == 2 ? k : 0;
  };
  if (hitV)
    if (const int32_t k = settle(v, x, diedV); k != 0) return k;
  if (hitX)
    if (const int32_t k = settle(x, v, diedX); k != 0) return k;
  return 0;
}

int32_t ContactPass(cGameState& g) {
  for (size_t i = 0; i < g.m_CharaFaction.size(); ++i) {
    std::list<cChara*>& li = g.m_CharaFaction[i];
    for (size_t j = i + 1; j < g.m_CharaFaction.size(); ++j) {
      std::list<cChara*>& lj = g.m_CharaFaction[j];
      for (auto vi = li.begin(); vi != li.end();) {
        cChara& v = **vi;
        ++vi;
        // Only a pair that meets (its flows and damage) can change whether
        // v can be touched: looked at again after each such pair.
        if (!Touchable(v)) continue;
        for (auto xi = lj.begin(); xi != lj.end();) {
          cChara& x = **xi;
          ++xi;
          if (!Touchable(x)) continue;
          if (!BoxesMeet(v.m_CharaBoxEdge, x.m_CharaBoxEdge)) continue;
          if (const int32_t k = CharaPair(g, v, x); k != 0) return k;
          if (!Touchable(v)) break;
        }
      }
    }
  }
  return 0;
}

bool ShotBoxesMeet(const cShot& a, const cShot& b) {
  const double ba[4] = {a.m_dX, a.m_dY, a.m_dRight, a.m_dBottom};
  const double bb[4] = {b.m_dX, b.m_dY, b.m_dRight, b.m_dBottom};
  return BoxesMeet(ba, bb);
}

void ShotVsShotPass(cGameState& g) {
  for (size_t j = 0; j < g.m_ShotFaction.size(); ++j) {
    std::list<cShot*>& lj = g.m_ShotFaction[j];
    for (size_t k = j + 1; k < g.m_ShotFaction.size(); ++k) {
      std::list<cShot*>& lk = g.m_ShotFaction[k];
      for (auto xi = lj.begin(); xi != lj.end();) {
        cShot* x = *xi;
        ++xi;
        bool eraseX = false;
        for (auto yi = lk.begin(); yi != lk.end();) {
          cShot* y = *yi;
          ++yi;
          const bool cx = x->m_Def.m_bShotVsShot != 0, cy = y->m_Def.m_bShotVsShot != 0;
          if (!(cx || cy) || !ShotBoxesMeet(*x, *y)) continue;
          bool eraseY = false;
          if (cx && cy) {
            const int8_t sx = static_cast<int8_t>(x->m_Def.m_nVanishValue);
            const int8_t sy = static_cast<int8_t>(y->m_Def.m_nVanishValue);
            eraseX = eraseX || sx <= sy;
            eraseY = sy <= sx;
          } else {
            eraseX = eraseX || cx;
            eraseY = cy;
          }
          if (eraseY) RemoveShotAt(g.m_ShotList, y);
        }
        if (eraseX) RemoveShotAt(g.m_ShotList, x);
      }
    }
  }
}

}  // namespace

int32_t cGameState::KillCheck(cChara& c) {
  if (c.m_nOperation == 0) return 2;
  if (c.m_bDead) return 0;
  return c.Die() == 1 ? 1 : 0;
}

int32_t cGameState::CheckAttacks() {
  m_bShotListBusy = 1;
  if (AttackSubStep(*this))
    if (const int32_t k = ShotPass(*this); k != 0) return Leave(*this, k);
  SweepErasedShots(m_ShotList);
  if (const int32_t k = ContactPass(*this); k != 0) return Leave(*this, k);
  ShotVsShotPass(*this);
  m_bShotListBusy = 0;
  return 0;
}
