// The carried item's badge above a computer character.
#include "engine/objects/npc.h"
#include "play/show/small_icon.h"

// While the badge shows, the item's small icon: its left edge a quarter of
// the item's drawn width left of the rectangle's centre, its top half the
// item's drawn height above the rectangle (a 32 x 32 item: centred, 16
// pixels above).
void cNpc::DrawBadgeIcon(DDSURFACEDATA* dst) {
  if (StepBadge() == 0 || dst == nullptr) return;
  const cEdItem& item = m_Item.m_Def;
  const int32_t x = m_rcDraw.left + m_nDrawW / 2 - m_Item.m_nDrawW / 4;
  const int32_t y = m_rcDraw.top - m_Item.m_nDrawH / 2;
  DrawSmallIcon(dst, x, y, item.m_nGraphicKind, item.m_sGraphic, item.m_sPattern);
}
