#include "engine/objects/item.h"

#include "content/ed_stage.h"
#include "core/version.h"
#include "engine/commands/cmd_table.h"
#include "engine/state/game_state.h"

namespace {

// The blank definition of an item object, made once: an item starts as a
// copy of it rather than clearing every member of a definition of its own.
const cEdItem& BlankItemDef() {
  static const cEdItem blank = [] {
    cEdItem def;
    def.m_InheritFlags.assign(13, 0);
    def.m_nGraphicKind = 2;
    def.m_sGraphic = 0;
    def.m_bPickupDisplay = 1;
    def.m_cScale = 1;
    def.m_nSpare = 6;
    return def;
  }();
  return blank;
}

}  // namespace

cItemBuilt::cItemBuilt() : m_Def(BlankItemDef()) { m_Def.UseLayout(kCurrentDataVersion); }

void cItem::AdjustForScale(int32_t scale, int32_t old) {
  if (scale == old) return;
  m_dY -= static_cast<double>(int64_t{scale} - old) * (int64_t{m_nBaseHeight} + m_nBaseDrawOfsY);
  LimitY(2);
}

void cItem::SetDefinition(int32_t key, const cEdItem& def, int32_t carried) {
  m_Def = def;
  const int32_t w = g_Stage.HitBox(39);
  const int32_t h = g_Stage.HitBox(40);
  Setup(key, 1, 0, 0, m_Def.m_sGraphic, nullptr, 0, 16 - w / 2, 16 - h / 2, w, h, 32, 32, 0, 1, 0);
  m_bRideScroll = 0;
  m_bCarried = carried;
  if (carried)
    m_bAlive = 1;
  else
    SetScale(m_Def.m_cScale, 1);
  ExpandRepeats(m_Def.m_Cmds);
}

void cItem::PlaceAtTile(int32_t col, int32_t row) {
  const cGameState& game = *g_lpSceneGame;
  m_dX = (static_cast<double>(col) + game.m_ScrollX.m_nMargin) * 32 + m_nBaseDrawOfsX + 0.5;
  m_dY = (static_cast<double>(row) + game.m_ScrollY.m_nMargin) * 32 + m_nBaseDrawOfsY;
  RecentreForScale(m_Def.m_cScale, 1);
  LimitX(2);
  LimitY(2);
}

void cItem::CopyFrom(const cItem& other) {
  CopyBase(other);
  m_Def = other.m_Def;
  m_bCarried = other.m_bCarried;
  m_bAlive = other.m_bAlive;
  m_bCondPassed = other.m_bCondPassed;
}
