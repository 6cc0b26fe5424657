// Setting a message up: its values, its size in the message font and its
// text surface in the pool.
#include "play/show/message.h"

#include <algorithm>
#include <iterator>

#include "core/sysreport.h"
#include "core/winmsg.h"
#include "media/draw/dd_collections.h"
#include "media/draw/dd_fill.h"
#include "media/draw/dd_globals.h"
#include "media/draw/dd_surface.h"
#include "media/draw/dd_surface_lists.h"
#include "media/text/system_fonts.h"
#include "platform/text_codec.h"

namespace {

constexpr int32_t kMessageFont = 1;
constexpr int32_t kIconSize = 16;
constexpr int32_t kIconFrames = 30;
// Below this share of free video memory a surface goes to system memory.
constexpr int32_t kMessageLowMemoryPercent = 20;

bool LayerRunning() { return DDIsTextureMode() || DDIsSurfaceMode(); }

// Characters of the longest line and the lines of a text, as a fixed
// pitch font counts them.
void CountText(const std::string& text, int64_t& longest, int64_t& lines) {
  longest = 0;
  lines = 1;
  int64_t chars = 0;
  for (size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '\n') {
      ++lines;
      chars = 0;
      ++i;
      continue;
    }
    longest = std::max(longest, ++chars);
    i += text::IsLeadByte(c) && i + 1 < text.size() ? 2 : 1;
  }
}

int32_t Saturate(int64_t v) {
  return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

}  // namespace

void MeasureMessageText(int32_t& width, int32_t& height, const std::string& text) {
  const cFont& font = g_SystemFont[kMessageFont];
  FONTEXTENT e;
  if (font.m_bCreated) {
    e = font.GetTextExtentMultiLine(text);
  } else {
    // Before the fonts exist the table's pitch stands in for the font.
    const FONTDESC& d = g_SystemFontDesc[kMessageFont];
    int64_t longest = 0;
    int64_t lines = 0;
    CountText(text, longest, lines);
    e.cx = Saturate(longest * d.nSpacing);
    e.cy = Saturate(lines * d.nLineHeight);
  }
  width = Saturate(int64_t{e.cx} + 2);
  height = Saturate(int64_t{e.cy} + 2);
}

cMessage::cMessage(int32_t kind, const std::string& text, int32_t iconType, int32_t iconIndex,
                   int32_t iconSub, int32_t posKind, int32_t blockX, int32_t blockY, int32_t ofsX,
                   int32_t ofsY, int32_t clamp, int32_t screenFixed, int32_t showMode,
                   int32_t frames, int32_t countInWait, int32_t charaKey, int32_t noPopIn,
                   int32_t expand, int32_t refresh, int32_t refreshFrames, int32_t framed,
                   int32_t byId, int32_t id) {
  Set(kind, text.c_str(), iconType, iconIndex, iconSub, posKind, blockX, blockY, ofsX, ofsY, clamp,
      screenFixed, showMode, frames, countInWait, charaKey, noPopIn, expand, refresh, refreshFrames,
      framed, byId, id, 0);
}

void cMessage::Set(int32_t kind, const char* text, int32_t iconType, int32_t iconIndex,
                   int32_t iconSub, int32_t posKind, int32_t blockX, int32_t blockY, int32_t ofsX,
                   int32_t ofsY, int32_t clamp, int32_t screenFixed, int32_t showMode,
                   int32_t frames, int32_t countInWait, int32_t charaKey, int32_t noPopIn,
                   int32_t expand, int32_t refresh, int32_t refreshFrames, int32_t framed,
                   int32_t byId, int32_t id, int32_t keepSurface) {
  m_nKind = kind;
  if (text != nullptr) {
    m_strText = text;
    m_strSource = text;
  }
  m_nIconType = iconType;
  m_nIconIndex = iconIndex;
  m_nIconSub = iconSub;
  m_nPosKind = posKind;
  m_nBlockX = blockX;
  m_nBlockY = blockY;
  m_nOfsX = ofsX;
  m_nOfsY = ofsY;
  m_bClamp = clamp;
  m_bScreenFixed = screenFixed;
  m_nShowMode = showMode;
  m_nTimeLeft = frames;
  m_bCountInWait = countInWait;
  m_nCharaKey = charaKey;
  m_bExpand = expand;
  m_bRefresh = refresh;
  m_nRefreshFrames = refreshFrames;
  m_bFramed = framed;
  m_bById = byId;
  m_nId = id;
  m_bPosStored = 0;
  m_dPopIn = 0;
  if (m_bExpand) ExpandText(m_strText);
  if (m_nKind == kMessageText) {
    MeasureMessageText(m_nMsgW, m_nMsgH, m_strText);
  } else {
    m_nMsgW = kIconSize;
    m_nMsgH = kIconSize;
  }
  m_bPopIn = (m_nShowMode == kShowUntilKey && noPopIn == 0) ? 1 : 0;
  if (m_nKind != kMessageText) return;
  if (!keepSurface) MakeSurface(-1);
  RenderText(m_lpSurface);
}

void cMessage::MakeSurface(int32_t index) {
  auto place = [&](auto& list) {
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return list.end();
    return std::next(list.begin(), index);
  };
  if (!LayerRunning()) {
    // The pool keeps its places even with nothing to draw on.
    auto desc = g_MsgBmpDesc.emplace(place(g_MsgBmpDesc));
    auto surface = Off_Msg.emplace(place(Off_Msg));
    m_lpSurface = &*surface;
    m_lpSurfaceDesc = &*desc;
    return;
  }
  int32_t memoryType = 0;
  if (DDIsSurfaceMode()) {
    int32_t total = 0;
    int32_t free = 0;
    GetVideoMemoryMB(&total, &free);
    if (total > 0 && int64_t{free} * 100 / total < kMessageLowMemoryPercent) memoryType = 1;
  }
  const int32_t at = index < 0 ? static_cast<int32_t>(Off_Msg.size())
                               : std::min(index, static_cast<int32_t>(Off_Msg.size()));
  const bool made = DDInsertSurfaceToList(Off_Msg, g_MsgBmpDesc, at, m_nMsgW, m_nMsgH, 1,
                                          memoryType, DTMEMORYTYPE_VIDEO_RT, 0);
  m_lpSurface = &*std::next(Off_Msg.begin(), at);
  m_lpSurfaceDesc = &*std::next(g_MsgBmpDesc.begin(), at);
  if (!made) PostCloseRequest(RunEnd::kFailure);
}

void cMessage::RenderText(DDSURFACEDATA* surface) {
  if (surface == nullptr || !LayerRunning() || surface->nWidth <= 0) return;
  cFont& font = g_SystemFont[kMessageFont];
  if (m_bFramed) {
    font.DrawInBox(surface, 1, 1, 0, 0, m_strText, 0);
    return;
  }
  DDFillSurfaceTransparent(surface);
  font.Draw(surface, 1, 1, m_strText);
}

int32_t cMessage::PoolIndex() const {
  if (m_lpSurface == nullptr) return -1;
  int32_t i = 0;
  for (DDSURFACEDATA& s : Off_Msg) {
    if (&s == m_lpSurface) return i;
    ++i;
  }
  return -1;
}

void cMessage::ReleaseSurface() {
  if (m_lpSurface != nullptr) DDRemoveSurfaceFromList(Off_Msg, g_MsgBmpDesc, m_lpSurface);
  m_lpSurface = nullptr;
  m_lpSurfaceDesc = nullptr;
}

cMessage MakeItemIconMessage(int32_t heroKey, int32_t type, int32_t index, int32_t sub) {
  cMessage m;
  m.Set(kMessageIcon, nullptr, type, index, sub, kPosAboveHero, 0, 0, 0, 0, 0, 1, kShowForTime,
        kIconFrames, 0, heroKey, 0, 0, 0, 0, 0, 0, 0, 0);
  return m;
}

cMessage MakeExtraLifeMessage(int32_t heroKey) {
  cMessage m;
  m.Set(kMessageExtraLife, nullptr, 0, 0, 0, kPosAboveHero, 0, 0, 0, 0, 0, 1, kShowForTime,
        kIconFrames, 1, heroKey, 0, 0, 0, 0, 0, 0, 0, 0);
  return m;
}
