// One drawn frame of a message: its time, the refresh of its codes, its
// place on the screen and its picture.
#include <cmath>

#include "core/numeric.h"
#include "engine/objects/chara_lists.h"
#include "engine/state/game_state.h"
#include "media/draw/dd_blit.h"
#include "media/draw/dd_collections.h"
#include "media/draw/dd_surface_lists.h"
#include "media/draw/dd_system_surfaces.h"
#include "media/text/system_fonts.h"
#include "play/show/message.h"
#include "play/show/small_icon.h"

namespace {

constexpr int32_t kUpdateMessageFont = 1;
constexpr int32_t kExtraLifeX = 48;
constexpr int32_t kItemIconSize = 16;
constexpr int32_t kItemIconFrames = 30;
constexpr double kPopInFrames = 10;


// The scroll positions, cut to whole pixels, and the axes.
struct cView {
  double sx = 0;
  double sy = 0;
  int32_t marginX = 0;
  int32_t marginY = 0;
};

cView CurrentView() {
  cView v;
  if (g_lpSceneGame == nullptr) return v;
  v.sx = g_lpSceneGame->m_ScrollX.m_dPos;
  v.sy = g_lpSceneGame->m_ScrollY.m_dPos;
  v.marginX = g_lpSceneGame->m_ScrollX.m_nMargin;
  v.marginY = g_lpSceneGame->m_ScrollY.m_nMargin;
  return v;
}

}  // namespace

bool cMessage::Position(int32_t& x, int32_t& y) const {
  const cView view = CurrentView();
  switch (m_nPosKind) {
    case kPosScreenCentre:
      x = m_nOfsX - m_nMsgW / 2 + 320;
      y = m_nOfsY - m_nMsgH / 2 + 240;
      return true;
    case kPosScreen:
      x = m_nOfsX + m_nBlockX * 32;
      y = m_nOfsY + m_nBlockY * 32;
      return true;
    case kPosStage:
      x = DoubleToInt32((static_cast<double>(m_nBlockX) + view.marginX) * 32 + m_nOfsX - view.sx);
      y = DoubleToInt32((static_cast<double>(m_nBlockY) + view.marginY) * 32 + m_nOfsY - view.sy);
      return true;
    default:
      break;
  }
  const cChara* c = FindCharaByKey(m_nCharaKey);
  if (c == nullptr) return false;
  const int32_t cx = DoubleToInt32(c->m_dX - std::trunc(view.sx));
  const int32_t cy = DoubleToInt32(c->m_dY - std::trunc(view.sy));
  x = cx + c->m_nDrawW / 2 + m_nOfsX - m_nMsgW / 2 - c->m_nDrawOfsX;
  switch (m_nPosKind) {
    case kPosAboveChara:
    case kPosAboveHero:
      y = cy - c->m_nDrawOfsY - m_nMsgH + m_nOfsY;
      break;
    case kPosBelowChara:
    case kPosBelowHero:
      y = cy + c->m_nDrawH - c->m_nDrawOfsY + 1 + m_nOfsY;
      break;
    default:  // on its centre
      y = cy + c->m_nDrawH / 2 - m_nMsgH / 2 - c->m_nDrawOfsY + m_nOfsY;
      break;
  }
  return true;
}

void cMessage::Anchor(int32_t& x, int32_t& y) {
  const bool onScreen = m_nPosKind == kPosScreenCentre || m_nPosKind == kPosScreen;
  if (!onScreen) {
    if (!m_bScreenFixed) return;
    if (!m_bPosStored) {
      m_nStoredX = x;
      m_nStoredY = y;
      m_bPosStored = 1;
    }
    x = m_nStoredX;
    y = m_nStoredY;
    return;
  }
  if (m_bScreenFixed) return;
  // Kept in stage coordinates: the message scrolls with the map.
  const cView view = CurrentView();
  const int32_t sx = DoubleToInt32(view.sx);
  const int32_t sy = DoubleToInt32(view.sy);
  if (!m_bPosStored) {
    m_nStoredX = x + sx;
    m_nStoredY = y + sy;
    m_bPosStored = 1;
  }
  x = m_nStoredX - sx;
  y = m_nStoredY - sy;
}

void cMessage::Refresh() {
  if (m_nKind != kMessageText || !m_bExpand || !m_bRefresh || m_nRefreshFrames <= 0) return;
  const int32_t frame = g_lpSceneGame != nullptr ? g_lpSceneGame->m_nFrame : 0;
  if (ModInt32(frame, m_nRefreshFrames) != 0) return;
  std::string text = m_strSource;
  ExpandText(text);
  if (text == m_strText) return;
  m_strText = text;
  int32_t w = 0;
  int32_t h = 0;
  MeasureMessageText(w, h, m_strText);
  if (w != m_nMsgW || h != m_nMsgH) {
    m_nMsgW = w;
    m_nMsgH = h;
    const int32_t index = PoolIndex();
    ReleaseSurface();
    MakeSurface(index);
  }
  RenderText(m_lpSurface);
}

void cMessage::DrawText(DDSURFACEDATA* target, int32_t x, int32_t y) {
  if (m_lpSurface != nullptr && m_lpSurface->bLost) {
    RenderText(m_lpSurface);
    m_lpSurface->bLost = 0;
  }
  if (m_strText.empty()) return;
  if (m_bPopIn && m_dPopIn < kPopInFrames) {
    m_dPopIn += 1;
    if (m_dPopIn < kPopInFrames) {
      if (!m_bFramed || target == nullptr) return;
      const double z = m_dPopIn * 0.1;
      const double w = m_nMsgW;
      const double h = m_nMsgH;
      g_SystemFont[kUpdateMessageFont].DrawFrame(target, DoubleToInt32(x + w / 2 - z * w / 2),
                                           DoubleToInt32(y + h / 2 - z * h / 2), DoubleToInt32(z * w),
                                           DoubleToInt32(z * h));
      return;
    }
  }
  if (target == nullptr || m_lpSurface == nullptr) return;
  DDBlt(target, x, y, m_nMsgW, m_nMsgH, m_lpSurface, 0, 0, 1);
}

bool cMessage::Locate(int32_t& x, int32_t& y) {
  x = 0;
  y = 0;
  if (!Position(x, y)) return false;
  Anchor(x, y);
  if (!m_bClamp) return true;
  if (x < 0)
    x = 0;
  else if (int64_t{x} + m_nMsgW > 638)
    x = 640 - m_nMsgW;
  if (y <= 19)
    y = 20;
  else if (int64_t{y} + m_nMsgH > 478)
    y = 480 - m_nMsgH;
  return true;
}

int32_t cMessage::Update(DDSURFACEDATA* target, int32_t frozen) {
  if (m_nShowMode == kShowForTime && !(frozen && !m_bCountInWait)) {
    if (--m_nTimeLeft < 0) {
      ReleaseSurface();
      return 1;
    }
  }
  Refresh();
  int32_t x = 0;
  int32_t y = 0;
  // A text or an icon ends with the character it belongs to; a timer runs
  // on.
  if (!Locate(x, y) && m_nKind != kMessageTimer) {
    ReleaseSurface();
    return 1;
  }
  const int32_t rise = (kItemIconFrames - m_nTimeLeft) / 4;
  switch (m_nKind) {
    case kMessageText:
      DrawText(target, x, y);
      break;
    case kMessageIcon:
      if (target != nullptr)
        DrawSmallIcon(target, x, y - rise, m_nIconType, m_nIconIndex, m_nIconSub);
      break;
    case kMessageExtraLife:
      if (target != nullptr)
        DDBlt(target, x, y - rise, kItemIconSize, kItemIconSize, &g_SystemSurface[kSysRowAccessory], kExtraLifeX,
              0, 1);
      break;
    default:
      break;
  }
  return 0;
}
