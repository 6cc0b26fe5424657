#include "engine/objects/hero.h"

#include <algorithm>

#include "content/ed_stage.h"
#include "core/numeric.h"
#include "engine/objects/chara_def.h"
#include "engine/objects/npc.h"
#include "engine/state/game_state.h"

namespace {

// The stage's sizes for the hero (its hit-box values 1 to 24, 41 and 42):
//   1, 2 / 3, 4    character box of a walker / flyer
//   5, 6 / 7, 8    body (collision) box of a walker / flyer
//   9, 10          shot box (also the character box of kind 1)
//   11, 12         item box
//   13 / 14        the character box at the feet for a walker / flyer
//   15 / 16        the body box at the feet for a walker / flyer
//   17 to 20       display mode of the character box, body, shot box and
//                  item box
//   21 to 24       their colour indexes
//   41, 42         the hero's side's shot size (character box of kind 2)
cBoxSize BodySize(int32_t flying) {
  return flying ? g_Stage.HitBoxSize(7, 16) : g_Stage.HitBoxSize(5, 15);
}
cBoxSize CharaBoxSize(int32_t flying) {
  return flying ? g_Stage.HitBoxSize(3, 14) : g_Stage.HitBoxSize(1, 13);
}

// A box centred in the 32-pixel cell, relative to the body's offsets.
void CentreBox(int32_t* box, int32_t w, int32_t h, int32_t ofsX, int32_t ofsY) {
  box[0] = 16 - w / 2 - ofsX;
  box[1] = 16 - h / 2 - ofsY;
  box[2] = w;
  box[3] = h;
  for (int32_t i = 0; i < 4; ++i) box[4 + i] = box[i];
}

int32_t Times(int32_t v, int32_t scale) { return static_cast<int32_t>(int64_t{v} * scale); }

void BoxEdges(double* edge, const int32_t* box, int32_t x, int32_t y) {
  edge[0] = static_cast<double>(x) + box[0];
  edge[1] = static_cast<double>(y) + box[1];
  edge[2] = edge[0] + box[2] - 1;
  edge[3] = edge[1] + box[3] - 1;
}

}  // namespace

int32_t BoxPaletteColour(int32_t index) {
  // Sixteen groups of four palette numbers.
  constexpr int32_t kGroups = 16;
  if (index < 0 || index >= kGroups) index = 0;
  return index * 4;
}

void cHero::GetBodyBox(int32_t flying, int32_t& ofsX, int32_t& ofsY, int32_t& w, int32_t& h) {
  const cBoxSize s = BodySize(flying);
  w = s.w;
  h = s.h;
  ofsX = (32 - w) / 2;
  ofsY = s.align ? 32 - h : (32 - h) / 2;
}

void cHero::Create(int32_t key, const cEdChara& defIn, int32_t place0, int32_t place1,
                   int32_t place2, int32_t place3) {
  cEdChara def = defIn;
  if (def.m_cScale == 0) def.m_cScale = 1;
  Init(&def, place0, place1, place2, place3, 0);
  int32_t ox = 0, oy = 0, w = 0, h = 0;
  GetBodyBox(def.m_nFlying != 0, ox, oy, w, h);
  Setup(key, def.m_nOperation, def.m_nPlayer, DefFaction(def), def.m_sGraphic, nullptr, 0, ox, oy,
        w, h, 32, 32, def.m_nFacing, def.m_nFlying, 0);
  SetFlying(def.m_nFlying, 0);
  SetScale(DefScale(m_Def), 1);
  m_nDir = m_nSavedDir = def.m_nFacing;
  m_nJumpHold = m_bJumpStarted = m_bJumpDone = m_bJumpAirborne = m_bJumpBlocked = 0;
  m_nJumpApex = 0;
  m_bJumpReady = 1;
  m_nBlockEffect = m_nBlockEffectCount = m_nBlockItemTimer = 0;
  m_dBlockEffect = 0;
  const double n = g_Stage.m_dFrameScale;
  m_dBaseSpeed = n > 0 ? 4.0 / n : 0;
  BuildBoxDisplay();
  m_Touching.clear();
  InstallOwnFlows();
}

void cHero::SetFlying(int32_t type, int32_t rescale) {
  const int32_t was = m_bFlying;
  m_Def.m_nFlying = static_cast<uint8_t>(type);
  SetFlyType(type);
  if (m_bFlying != was) {
    m_nFlyChange = 2;
    if (!m_bFlying) m_dVx = m_dVy = m_dMoveVx = m_dMoveVy = 0;
  }
  SetBoxes(rescale);
  BuildBoxDisplay();
}

void cHero::SetBoxes(int32_t rescale) {
  int32_t ox = 0, oy = 0, w = 0, h = 0;
  GetBodyBox(m_bFlying, ox, oy, w, h);
  m_nWidth = m_nBaseWidth = w;
  m_nHeight = m_nBaseHeight = h;
  m_nDrawW = m_nBaseDrawW = 32;
  m_nDrawH = m_nBaseDrawH = 32;
  m_nDrawOfsX = m_nBaseDrawOfsX = ox;
  m_nDrawOfsY = m_nBaseDrawOfsY = oy;
  switch (m_Def.m_nHitBox) {
    case kHitBoxCharaChara: {
      const cBoxSize b = CharaBoxSize(m_bFlying);
      SetHitBoxes(b.align, b.w, b.h);
      break;
    }
    case kHitBoxCharaShot:
      SetHitBoxes(0, g_Stage.HitBox(9), g_Stage.HitBox(10));
      break;
    case kHitBoxShotChara:
      SetHitBoxes(0, g_Stage.HitBox(41), g_Stage.HitBox(42));
      break;
    case kHitBoxFixed32:
      SetHitBoxes(0, 32, 32);
      break;
    default:
      break;
  }
  CentreBox(m_ShotBox, g_Stage.HitBox(9), g_Stage.HitBox(10), ox, oy);
  CentreBox(m_ItemBox, g_Stage.HitBox(11), g_Stage.HitBox(12), ox, oy);
  if (!rescale) return;
  const int32_t s = DefScale(m_Def);
  for (int32_t* v : {&m_nWidth, &m_nHeight, &m_nDrawW, &m_nDrawH, &m_nDrawOfsX, &m_nDrawOfsY})
    *v = Times(*v, s);
  for (int32_t i = 0; i < 4; ++i) {
    m_CharaBox[i] = Times(m_CharaBox[i], s);
    m_ShotBox[i] = Times(m_ShotBox[i], s);
    m_ItemBox[i] = Times(m_ItemBox[i], s);
  }
}

void cHero::OnScaleChanged(int32_t scale) {
  for (int32_t i = 0; i < 4; ++i) {
    m_CharaBox[i] = Times(m_CharaBox[4 + i], scale);
    m_ShotBox[i] = Times(m_ShotBox[4 + i], scale);
    m_ItemBox[i] = Times(m_ItemBox[4 + i], scale);
  }
}

void cHero::BuildBoxDisplay() {
  m_BoxDisplay.clear();
  const auto add = [&](int32_t type, int32_t setting, const int32_t* box) {
    cBoxShow e;
    e.nType = type;
    e.nMode = g_Stage.HitBox(17 + setting);
    e.nColour = BoxPaletteColour(g_Stage.HitBox(21 + setting));
    e.x = box[0];
    e.y = box[1];
    e.w = box[2];
    e.h = box[3];
    m_BoxDisplay.push_back(e);
  };
  const int32_t body[4] = {m_nDrawOfsX, m_nDrawOfsY, m_nWidth, m_nHeight};
  add(0, 1, body);
  add(1, 0, m_CharaBox);
  add(3, 2, m_ShotBox);
  add(2, 3, m_ItemBox);
  std::stable_sort(
      m_BoxDisplay.begin(), m_BoxDisplay.end(),
      [](const cBoxShow& a, const cBoxShow& b) { return int64_t{a.w} * a.h > int64_t{b.w} * b.h; });
}

void cHero::UpdateRectX() {
  const int32_t x = DoubleToInt32(m_dX);
  const int32_t y = DoubleToInt32(m_dY);
  BoxEdges(m_CharaBoxEdge, m_CharaBox, x, y);
  BoxEdges(m_ShotBoxEdge, m_ShotBox, x, y);
  BoxEdges(m_ItemBoxEdge, m_ItemBox, x, y);
}

void cHero::UpdateRectY() { UpdateRectX(); }

void cHero::OnMovedX() {
  m_dRight = m_dX + m_nWidth - 1;
  UpdateRectX();
}

void cHero::OnMovedY() {
  m_dBottom = m_dY + m_nHeight - 1;
  UpdateRectY();
}

int32_t cHero::IsNotTouching(int32_t key) const {
  return std::find(m_Touching.begin(), m_Touching.end(), key) == m_Touching.end() ? 1 : 0;
}

void cHero::RemoveTouching(int32_t key) { m_Touching.remove(key); }

void cHero::UpdateScreenRect() {
  const cScrollAxis& sx = g_lpSceneGame->m_ScrollX;
  const cScrollAxis& sy = g_lpSceneGame->m_ScrollY;
  const auto cut = [](double pos, double scroll, int32_t automatic) {
    return automatic ? DoubleToInt32(pos) - DoubleToInt32(scroll) : DoubleToInt32(pos - scroll);
  };
  m_rcDraw.left = cut(m_dX, sx.m_dPos, sx.m_bAuto) - m_nDrawOfsX;
  m_rcDraw.right = m_rcDraw.left + m_nDrawW - 1;
  m_rcDraw.top = cut(m_dY, sy.m_dPos, sy.m_bAuto) - m_nDrawOfsY;
  m_rcDraw.bottom = m_rcDraw.top + m_nDrawH - 1;
}
