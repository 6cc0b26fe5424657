// Building a computer character, placing it, and its appearance and
// activation tests.
#include <optional>
#include <utility>

#include "content/ed_stage.h"
#include "core/checked.h"
#include "engine/objects/chara_def.h"
#include "engine/objects/npc.h"
#include "engine/state/game_state.h"

namespace {

// The stage's sizes for computer characters (its hit-box values 25 to 38,
// 45 and 46), each width and height with the feet alignment where it has
// one:
//   25, 26 / 27, 28  character box of walkers / flyers
//   29, 30 / 31, 32  collision box of walkers / flyers
//   33, 34           shot box (also the character box of kind 1)
//   35 / 36          character box of walkers / flyers at the feet
//   37 / 38          collision box of walkers / flyers at the feet
//   45, 46           the computer side's shot size (character box of kind 2)
// The pairs that came later follow the older ones: flyers and both
// collision alignments together, then the character boxes with theirs; a
// walker stands on its feet and a flyer is centred unless the stage says
// otherwise.  Values 41 and 42 are the hero's side's shot size.
cBoxSize CollisionSize(bool flying) {
  return flying ? g_Stage.HitBoxSize(31, 38) : g_Stage.HitBoxSize(29, 37);
}
cBoxSize CharaBoxSize(bool flying) {
  return flying ? g_Stage.HitBoxSize(27, 36) : g_Stage.HitBoxSize(25, 35);
}
cBoxSize ShotBoxSize() { return g_Stage.HitBoxSize(33); }
cBoxSize ShotCharaSize() { return g_Stage.HitBoxSize(45); }

}  // namespace

void cNpc::Create(int32_t key, const cEdChara& defIn, const cEdItem* item, int32_t place0,
                  int32_t place1, int32_t place2, int32_t place3, int16_t clone,
                  std::shared_ptr<std::vector<cEdFlow>> flows) {
  // The definition is copied only to mend a zero scale; the callers' own
  // definitions outlive the call and this character never writes to them.
  std::optional<cEdChara> mended;
  if (defIn.m_cScale == 0) {
    mended.emplace(defIn);
    mended->m_cScale = 1;
  }
  const cEdChara& def = mended ? *mended : defIn;
  Init(&def, place0, place1, place2, place3, clone);
  const bool block = DefIsBlockChara(def) != 0;
  const bool flying = def.m_nFlying != 0;
  int32_t w = 32, h = 32, ox = 0, oy = 0;
  if (!block) {
    const cBoxSize c = CollisionSize(flying);
    w = c.w;
    h = c.h;
    ox = (32 - w) / 2;
    oy = c.align ? 32 - h : (32 - h) / 2;
  }
  Setup(key, def.m_nOperation, def.m_nPlayer, DefFaction(def), def.m_sGraphic, nullptr, 0, ox, oy,
        w, h, 32, 32, def.m_nFacing, def.m_nFlying, clone);
  if (block) {
    for (int32_t i = 0; i < 8; ++i) m_CharaBox[i] = m_ShotBox[i] = (i % 4 < 2) ? 0 : 32;
  } else {
    switch (def.m_nHitBox) {
      case kHitBoxCharaChara: {
        const cBoxSize b = CharaBoxSize(flying);
        SetHitBoxes(b.align, b.w, b.h);
        break;
      }
      case kHitBoxCharaShot: {
        const cBoxSize b = ShotBoxSize();
        SetHitBoxes(0, b.w, b.h);
        break;
      }
      case kHitBoxShotChara: {
        const cBoxSize b = ShotCharaSize();
        SetHitBoxes(0, b.w, b.h);
        break;
      }
      default:
        SetHitBoxes(0, m_nDrawW, m_nDrawH);
        break;
    }
    const cBoxSize s = ShotBoxSize();
    m_ShotBox[0] = 16 - s.w / 2 - ox;
    m_ShotBox[1] = 16 - s.h / 2 - oy;
    m_ShotBox[2] = s.w;
    m_ShotBox[3] = s.h;
    for (int32_t i = 0; i < 4; ++i) m_ShotBox[4 + i] = m_ShotBox[i];
  }
  SetScale(DefScale(m_Def), 1);
  m_bActiveNow = 0;
  m_nBadgeBlink = 0;
  // The character is new or blank: its carried item is the blank one it
  // came with until an item is given.
  if (item != nullptr) m_Item.SetDefinition(key, *item, 1);
  // The badge is the item's pick-up display byte: an item that shows
  // itself when taken blinks its icon above the character that carries it.
  m_bBadgeIcon = item != nullptr && item->m_bPickupDisplay != 0 ? 1 : 0;
  const int32_t mode = def.m_nActivity;
  m_bAppearSkipX = (mode == 2 || mode == 3) ? 1 : 0;
  m_bAppearSkipY = (mode == 1 || mode == 3) ? 1 : 0;
  m_bActivated = m_nActivatedAfter = 0;
  m_Anime.Start(m_bFlying ? 0 : 1, 1);
  if (flows != nullptr) {
    m_Def.m_Flows.clear();
    InstallSharedFlows(std::move(flows));
  } else {
    InstallOwnFlows();
  }
}

void cNpc::OnScaleChanged(int32_t scale) {
  if (IsBlockChara()) {
    for (int32_t i = 0; i < 4; ++i) {
      m_CharaBox[i] = m_ShotBox[i] = i < 2 ? 0 : (i == 2 ? m_nWidth : m_nHeight);
    }
    return;
  }
  for (int32_t i = 0; i < 4; ++i) {
    m_CharaBox[i] = static_cast<int32_t>(int64_t{m_CharaBox[4 + i]} * scale);
    m_ShotBox[i] = static_cast<int32_t>(int64_t{m_ShotBox[4 + i]} * scale);
  }
}

void cNpc::PlaceAtTile(int32_t col, int32_t row) {
  const cGameState& game = *g_lpSceneGame;
  m_dX = (static_cast<double>(col) + game.m_ScrollX.m_nMargin) * 32 + m_nBaseDrawOfsX + 0.5;
  m_dY = (static_cast<double>(row) + game.m_ScrollY.m_nMargin) * 32 + m_nBaseDrawOfsY;
  RecentreForScale(DefScale(m_Def), 1);
  OnMovedX();
  OnMovedY();
}

int32_t cNpc::CheckAppear(std::vector<uint8_t>& groups) {
  m_bAppeared = IsOnScreenAxes(m_bAppearSkipX, m_bAppearSkipY);
  if (m_bAppeared && m_Def.m_bGroupMember) CheckedAt(groups, m_Def.m_sGroup) = 1;
  return m_bAppeared;
}

int32_t cNpc::CheckActive(std::vector<uint8_t>& groups) {
  const bool group = m_Def.m_bGroupMember && CheckedAt(groups, m_Def.m_sGroup) != 0;
  const bool air = !m_bFlying && ((m_bJump && m_dVy < 0) || (m_bActivated && m_bInAir));
  // Rules 0 and 2 both hold on screen or by the group; rule 1 the same and
  // then for good (see the note at the rule's labels).
  if (!(m_bAppeared || group || air)) return 0;
  m_bActivated = 1;
  if (m_Def.m_nAppear == 1) m_bAppearSkipX = m_bAppearSkipY = 1;
  UpdateRect();
  return 1;
}

int32_t cNpc::StepBadge() {
  if (!m_bBadgeIcon || !m_bOnScreen || m_Def.m_bTransparent || m_Item.m_Def.m_bHidden) return 0;
  ++m_nBadgeBlink;
  const int32_t shown = m_nBadgeBlink >= 64 ? 1 : 0;
  if (m_nBadgeBlink >= 96) m_nBadgeBlink = 0;
  return shown;
}
