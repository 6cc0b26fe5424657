#include "engine/objects/chara.h"

#include <algorithm>

#include "content/ed_stage.h"
#include "core/checked.h"
#include "core/version.h"
#include "engine/objects/chara_def.h"
#include "engine/objects/chara_lists.h"
#include "engine/state/engine_hooks.h"
#include "engine/state/game_state.h"
#include "project/database.h"

bool LinkEqual(const cCharaLink& a, const cCharaLink& b) {
  return a.lpChara == b.lpChara && a.nSlot == b.nSlot;
}

namespace {

// A blank definition, made once: a character starts as a copy of it rather
// than clearing every member of a definition of its own.  Its values do
// not depend on the data version it was made at (every member it does not
// clear has its default).
const cEdChara& BlankCharaDef() {
  static const cEdChara blank;
  return blank;
}

}  // namespace

cCharaBuilt::cCharaBuilt() : m_Def(BlankCharaDef()) { m_Def.UseLayout(kCurrentDataVersion); }

int32_t cChara::Faction() const { return DefFaction(m_Def); }
bool cChara::IsBlockChara() const { return DefIsBlockChara(m_Def) != 0; }

void cChara::AdjustForScale(int32_t scale, int32_t old) {
  if (scale == old) return;
  const double d = static_cast<double>(int64_t{scale} - old);
  if (g_lpSceneGame->m_Rules.bScaleFromBox) {
    m_dY -= m_nBaseHeight * d;
  } else {
    m_dY -= m_nBaseDrawH * d;
    m_dY += m_nBaseDrawOfsY * d;
  }
  OnMovedY();
}

void cChara::SetCenter(int32_t x, int32_t y) {
  SetCenterX(x);
  SetCenterY(y);
}

void cChara::SetCenterClear(int32_t x, int32_t y, int32_t* hits) {
  SetCenter(x, y);
  if (hits != nullptr) std::fill(hits, hits + 4, 0);
}

void cChara::SetCenterX(int32_t x) {
  const int32_t c = m_rcDraw.left + m_nDrawW / 2;
  m_dX += static_cast<double>(int64_t{x} - c);
  OnMovedX();
}

void cChara::SetCenterXClear(int32_t x, int32_t* hits) {
  SetCenterX(x);
  if (hits != nullptr) std::fill(hits, hits + 4, 0);
}

void cChara::SetCenterY(int32_t y) {
  const int32_t c = m_rcDraw.top + m_nDrawH / 2;
  m_dY += static_cast<double>(int64_t{y} - c);
  OnMovedY();
}

void cChara::SetCenterYClear(int32_t y, int32_t* hits) {
  SetCenterY(y);
  if (hits != nullptr) std::fill(hits, hits + 4, 0);
}

void cChara::CopyFrom(const cChara& other) {
  // The running records are copied and then pointed at this character's
  // own copies of the flows.
  *this = other;
  CopyRunFlows(other);
}

void cChara::Init(const cEdChara* def, int32_t place0, int32_t place1, int32_t place2,
                  int32_t place3, int16_t clone) {
  m_sClone = clone;
  m_vLinkFrom.clear();
  m_vLinkFrom2.clear();
  m_vTarget.fill(nullptr);
  m_lpParent = nullptr;
  m_vIdRunning.fill(0);
  m_vIdEnded.fill(0);
  m_vIdStarted.fill(0);
  m_dImpactVx = m_dImpactVy = m_dPrevImpactVy = 0;
  m_bLanded = m_bInAir = m_bJump = m_bJump2 = m_bJumpRequest = m_bHitCeiling = 0;
  m_bImpact = m_bContact = m_bOnBlockChara = m_bGravityOff = m_bMoved = m_bNotDrawn = 0;
  m_bLandedByJumpEnd = m_bDecelX = m_bDecelY = 0;
  std::fill(std::begin(m_PrevPos), std::end(m_PrevPos), 0.0);
  ClearHitFlags();
  m_nPlace[0] = place0;
  m_nPlace[1] = place1;
  m_nPlace[2] = place2;
  m_nPlace[3] = place3;
  m_HpGauge = cGaugeAnim{};
  m_SpGauge = cGaugeAnim{};
  m_vVar.assign(kCharaVarCount, 0);
  if (def != nullptr) {
    NoteNpcsChanged();  // the definition says whether it is a block character
    m_Def = *def;
    m_nHp = m_Def.m_nMaxHp;
    m_nSp = m_Def.m_nMaxSp;
  }
  m_bRideScroll = DefRideScroll(m_Def);
  m_nJumpHeight = DefJumpHeightHbl(m_Def) * 16;
  const double n2 = g_Stage.m_dFrameScale2;
  m_dDecel = n2 > 0 ? DefDecel(m_Def) * 0.01 / n2 : 0;
  m_CharaEffect = cCharaEffectState{};
  m_nAfterEffect = 0;
  m_bDeathDone = 0;
  if (m_Def.m_sCharaEffect1 != 0)
    EngineHooks().startCharaEffect(*this, m_Def.m_sCharaEffect1, m_Def.m_nCharaEffect1Type,
                                   m_Def.m_nCharaEffect1Start);
  m_nInvincible = 0;
  m_InvincibleFrom.clear();
  SetAnimeSet(m_Def.m_sAnimeSet, 1);
  m_AnimeList.clear();
  m_cAttackGroup = 0;
}

namespace {

// The steps last made from an anime set and the table the sequencer made
// of them: characters of one set, placed one after another, take that
// table again.
struct cPostureTables {
  cAnimSteps last;
  cAnimTable table;
  bool valid = false;
};

// The step a posture's frame makes, and the loop step that ends it.
cAnimStep PostureStep(const cDbAnimeFrame& f) { return cAnimStep{f.m_nPicture, f.m_nDuration * 6, 1}; }
constexpr cAnimStep kPostureLoop{kAnimLoop, 0, 1};

// Whether `steps` are the steps the set's first `postures` postures make.
bool StepsOfSet(const cAnimSteps& steps, const cDbAnimeSet& rec, size_t postures) {
  if (steps.size() != postures) return false;
  for (size_t p = 0; p < postures; ++p) {
    const std::vector<cDbAnimeFrame>& frames = rec.m_Postures[p].m_Frames;
    const std::vector<cAnimStep>& made = steps[p];
    if (made.size() != frames.size() + 1) return false;
    for (size_t i = 0; i < frames.size(); ++i)
      if (made[i] != PostureStep(frames[i])) return false;
    if (made.back() != kPostureLoop) return false;
  }
  return true;
}

}  // namespace

void cChara::SetAnimeSet(int32_t set, int32_t force) {
  if (set == m_nAnimeSet && force == 0) return;
  m_nAnimeSet = set;
  const cDbAnimeSet& rec = CheckedAt(g_Database.m_AnimeSet, set);
  thread_local cPostureTables cache;
  const size_t postures = std::min(rec.m_Postures.size(), static_cast<size_t>(kAnimePostureCount));
  const int32_t anime = m_Anime.m_nAnime;
  if (cache.valid && StepsOfSet(cache.last, rec, postures)) {
    m_Anime.m_Table = cache.table;
  } else {
    cAnimSteps& table = cache.last;
    table.resize(postures);
    for (size_t p = 0; p < postures; ++p) {
      std::vector<cAnimStep>& steps = table[p];
      steps.clear();
      for (const cDbAnimeFrame& f : rec.m_Postures[p].m_Frames) steps.push_back(PostureStep(f));
      steps.push_back(kPostureLoop);
    }
    m_Anime.SetTable(&table);
    cache.table = m_Anime.m_Table;
    cache.valid = true;
  }
  m_Anime.m_nAnime = anime;
  m_Anime.m_nStep = 0;
  m_Anime.m_nTick = 0;
}

void cChara::LinkHeroAndParent(cChara* parent, bool newToHero) {
  cChara* hero = TheHero();
  m_vTarget[0] = hero;
  const auto enter = [](cChara* into, cCharaLink link) {
    for (const cCharaLink& l : into->m_vLinkFrom)
      if (LinkEqual(l, link)) return;
    into->m_vLinkFrom.push_back(link);
  };
  if (hero != nullptr && newToHero)
    hero->m_vLinkFrom.push_back(cCharaLink{this, 0});
  else if (hero != nullptr)
    enter(hero, cCharaLink{this, 0});
  m_lpParent = parent;
  if (parent != nullptr) enter(parent, cCharaLink{this, 4});
}

void cChara::SetHitBoxes(int32_t bottomAlign, int32_t w, int32_t h) {
  m_CharaBox[0] = 16 - m_nDrawOfsX - w / 2;
  m_CharaBox[1] = bottomAlign ? 32 - m_nDrawOfsY - h : 16 - m_nDrawOfsY - h / 2;
  m_CharaBox[2] = w;
  m_CharaBox[3] = h;
  for (int i = 0; i < 4; ++i) m_CharaBox[4 + i] = m_CharaBox[i];
}

void cChara::SetTilePos(int32_t col, int32_t row) {
  const cGameState& game = *g_lpSceneGame;
  const int32_t scale = DefScale(m_Def);
  m_dX = (static_cast<double>(col) + game.m_ScrollX.m_nMargin) * 32 + m_nBaseDrawOfsX + 0.5;
  m_dX -= static_cast<double>(int64_t{scale} - 1) * (m_nWidth / 2);
  LimitX(2);
  OnMovedX();
  m_dY = (static_cast<double>(row) + game.m_ScrollY.m_nMargin) * 32 + m_nBaseDrawOfsY;
  AdjustForScale(scale, 1);
}

int32_t cChara::ChangeHp(int32_t delta, int32_t force, int32_t gauge) {
  if (force == 0 && delta <= 0 && DefInvincible(m_Def) != 0) return 0;
  int64_t d = delta;
  const int64_t maxHp = m_Def.m_nMaxHp;
  if (d > 0) d = std::min(d, maxHp - m_nHp);
  int64_t hp = int64_t{m_nHp} + d;
  if (hp > maxHp) hp = maxHp;
  if (hp < 0) hp = 0;
  m_nHp = static_cast<int32_t>(hp);
  if (m_nHp <= 0) {
    m_nHp = 0;
    return 1;
  }
  if (gauge) StartHpGauge(static_cast<int32_t>(d));
  return 0;
}

int32_t cChara::ChangeSp(int32_t delta, int32_t gauge) {
  int64_t d = delta;
  const int64_t maxSp = m_Def.m_nMaxSp;
  if (d > 0) d = std::min(d, maxSp - m_nSp);
  int64_t sp = int64_t{m_nSp} + d;
  if (sp > maxSp) sp = maxSp;
  if (sp < 0) sp = 0;
  m_nSp = static_cast<int32_t>(sp);
  if (maxSp <= 0) return 1;
  if (gauge) StartSpGauge(static_cast<int32_t>(d));
  return 0;
}

namespace {
void StartGauge(cGaugeAnim& g, int32_t value, int32_t maximum, int32_t delta) {
  if (delta == 0) return;
  g.nCount = 120;
  if (maximum <= 0) {
    // No maximum to measure against: an empty gauge that does not move.
    g.nLength = 0;
    g.dChange = 0;
    g.dStep = 0;
    return;
  }
  g.nLength = static_cast<int32_t>(int64_t{value} * 50 / maximum);
  g.dChange = static_cast<double>(delta) * 50 / maximum;
  g.dStep = g.dChange / 60;
}
}  // namespace

void cChara::StartHpGauge(int32_t delta) { StartGauge(m_HpGauge, m_nHp, m_Def.m_nMaxHp, delta); }
void cChara::StartSpGauge(int32_t delta) { StartGauge(m_SpGauge, m_nSp, m_Def.m_nMaxSp, delta); }

void cChara::SavePrevPos() {
  m_PrevPos[0] = m_dX;
  m_PrevPos[1] = m_dY;
  m_PrevPos[2] = m_dRight;
  m_PrevPos[3] = m_dBottom;
}

void cChara::RestorePrevPos() {
  m_dX = m_PrevPos[0];
  m_dY = m_PrevPos[1];
  m_dRight = m_PrevPos[2];
  m_dBottom = m_PrevPos[3];
}

