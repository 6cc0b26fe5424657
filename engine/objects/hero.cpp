#include "engine/objects/hero.h"

#include "engine/objects/npc.h"

void cHero::OnMovedX() {
  m_dRight = m_dX + m_nWidth - 1;
  UpdateBoxEdges(*this);
}

void cHero::OnMovedY() {
  m_dBottom = m_dY + m_nHeight - 1;
  UpdateBoxEdges(*this);
}

int32_t cHero::RunItemCmds(std::vector<cEdCmd>&) { return 0; }

void cHero::SetFlying(int32_t, int32_t) {}

void cHero::BuildBoxDisplay() {}
