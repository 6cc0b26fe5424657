// The sword: a shot glued to the character that swings it, playing the
// frames of its sword type.
#include "content/ed_stage.h"
#include "core/checked.h"
#include "engine/objects/chara.h"
#include "engine/objects/chara_lists.h"
#include "engine/shots/shot.h"
#include "engine/state/game_state.h"
#include "project/database.h"

namespace {
const cDbSwordType* SwordType(int32_t type) {
  auto& list = g_Database.m_SwordType;
  if (list.empty()) return nullptr;
  return &CheckedAt(list, type);
}
}  // namespace

const cDbSwordFrame* SwordFrame(int32_t type, int32_t frame) {
  const cDbSwordType* t = SwordType(type);
  if (t == nullptr || frame < 0 || static_cast<size_t>(frame) >= t->m_Frames.size()) return nullptr;
  return &t->m_Frames[static_cast<size_t>(frame)];
}

int32_t SwordFrameCount(int32_t type) {
  const cDbSwordType* t = SwordType(type);
  return t == nullptr ? 0 : static_cast<int32_t>(t->m_Frames.size());
}

int32_t cShot::MoveSword() {
  cChara* owner = FindCharaByKey(m_nOwnerKey);
  if (owner == nullptr) return 1;
  owner->UpdateRect();
  m_nDir = owner->m_nDir;
  const cDbSwordFrame* f = SwordFrame(m_Def.m_nMoveType, m_nSwordFrame);
  if (f == nullptr) return 1;
  const int32_t scale = m_Def.m_cSize;
  if (m_nMoveCount == 0) {
    m_nBaseDrawW = m_nBaseWidth = m_nBaseHitW = f->m_nWidth;
    m_nBaseDrawH = m_nBaseHeight = m_nBaseHitH = f->m_nHeight;
    m_nDrawW = m_nWidth = m_nHitW = scale * f->m_nWidth;
    m_nDrawH = m_nHeight = m_nHitH = scale * f->m_nHeight;
  }
  // The owner's drawn rectangle is on the screen; the scroll positions
  // make it stage pixels.
  const cDrawRect& r = owner->m_rcDraw;
  const int32_t ow = owner->m_nDrawW;
  const int32_t oh = owner->m_nDrawH;
  int32_t x = 0;
  int32_t y = 0;
  const auto front = [&] {
    x = m_nDir == 1 ? r.right + 1 : r.left - m_nDrawW;
    y = r.top + (oh >> 1) - (m_nDrawH >> 1);
  };
  switch (f->m_nPosition) {
    case kSwordBehind:
      m_nDir = m_nDir == 1 ? 0 : 1;
      front();
      break;
    case kSwordAbove:
      x = r.left + (ow >> 1) - (m_nDrawW >> 1);
      y = r.top - m_nDrawH;
      break;
    case kSwordBelow:
      x = r.left + (ow >> 1) - (m_nDrawW >> 1);
      y = r.bottom + 1;
      break;
    default:
      front();
      break;
  }
  if (owner->m_nDir == 1) {
    x += f->m_bMirrorX ? -scale * f->m_nOffsetX : scale * f->m_nOffsetX;
    y += f->m_bMirrorY ? -scale * f->m_nOffsetY : scale * f->m_nOffsetY;
  } else {
    x += scale * f->m_nOffsetX;
    y += scale * f->m_nOffsetY;
  }
  m_dX = x + g_lpSceneGame->m_ScrollX.m_dPos;
  m_dY = y + g_lpSceneGame->m_ScrollY.m_dPos;
  LimitX();
  cObject::LimitY(2);
  m_nMoveCount += 1;
  if (f->m_nTime * g_Stage.m_nFrameScale * 6 >= m_nMoveCount) return 0;
  m_nMoveCount = 0;
  m_nSwordFrame += 1;
  return m_nSwordFrame >= SwordFrameCount(m_Def.m_nMoveType) ? 1 : 0;
}
