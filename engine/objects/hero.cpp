#include "engine/objects/hero.h"

#include "core/numeric.h"
#include "engine/objects/npc.h"
#include "engine/state/game_state.h"

void cHero::OnMovedX() {
  m_dRight = m_dX + m_nWidth - 1;
  UpdateBoxEdges(*this);
}

void cHero::OnMovedY() {
  m_dBottom = m_dY + m_nHeight - 1;
  UpdateBoxEdges(*this);
}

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

void cHero::SetFlying(int32_t, int32_t) {}

void cHero::BuildBoxDisplay() {}
