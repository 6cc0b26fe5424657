#include "play/show/effect.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/checked.h"
#include "core/numeric.h"
#include "core/random.h"
#include "engine/state/game_state.h"
#include "media/draw/dd_blit.h"
#include "media/draw/dd_globals.h"
#include "media/draw/dd_surface_lists.h"
#include "project/database.h"
#include "project/frame_tables.h"
#include "project/system_ini.h"

namespace {

constexpr int32_t kInvalidBit = 0x8000;
constexpr int32_t kJitter = 4;

// The record an effect number names: its index, and whether the number is
// bad (then record 0 stands in).
int32_t EffectIndex(int32_t number, bool& bad) {
  const int32_t index = number & 0xFFFF;
  const auto count = static_cast<int32_t>(g_Database.m_Effect.size());
  bad = (number & kInvalidBit) != 0 || index >= count;
  return bad ? 0 : index;
}

const cDbEffect& EffectRecord(int32_t index) {
  static const cDbEffect kNone = [] {
    cDbEffect e;
    e.m_Frames.clear();
    return e;
  }();
  const std::vector<cDbEffect>& list = g_Database.m_Effect;
  if (index < 0 || static_cast<size_t>(index) >= list.size()) return kNone;
  return list[static_cast<size_t>(index)];
}

// Looks the record up as the effect's makers do: a bad number is reported
// (the window is asked to close) and record 0 is used.
const cDbEffect& CheckedEffectRecord(int32_t number, int32_t& index) {
  bool bad = false;
  index = EffectIndex(number, bad);
  if (bad)
    checked_detail::ReportBadIndex('V', number & 0xFFFF,
                                   static_cast<int32_t>(g_Database.m_Effect.size()),
                                   cDbEffect::kOriginalSize);
  return EffectRecord(index);
}

DDSURFACEDATA* EffectSheet(int32_t sheet) {
  if (sheet < 0 || static_cast<size_t>(sheet) >= g_EffectBmp.size()) return nullptr;
  return &g_EffectBmp[static_cast<size_t>(sheet)];
}

void ScrollPos(double& sx, double& sy) {
  sx = g_lpSceneGame != nullptr ? g_lpSceneGame->m_ScrollX.m_dPos : 0;
  sy = g_lpSceneGame != nullptr ? g_lpSceneGame->m_ScrollY.m_dPos : 0;
}

}  // namespace

void cEffect::Set(const cEffectBlock& block) {
  m_nEffectNo = block.nEffect;
  m_dEffX = block.dX;
  m_dEffY = block.dY;
  m_nEffW = block.nWidth;
  m_nEffH = block.nHeight;
  m_bAlwaysAnimate = block.bAlwaysAnimate;
  int32_t index = 0;
  const cDbEffect& rec = CheckedEffectRecord(m_nEffectNo, index);
  m_bStretch = m_nEffW != rec.m_nCellWidth ? 1 : 0;
  SetupAnim(m_nEffectNo);
}

void cEffect::Start(int32_t number, const double* boxA, const double* boxB, int32_t scale) {
  m_Anime = cAnimSeq{};
  m_bAlwaysAnimate = 0;
  m_nEffectNo = number;
  int32_t index = 0;
  const cDbEffect& rec = CheckedEffectRecord(number, index);
  int32_t jitter = 1;
  if (rec.m_bScalable && scale > 1) {
    m_nEffW = scale * rec.m_nCellWidth;
    m_nEffH = scale * rec.m_nCellHeight;
    m_bStretch = 1;
  } else {
    m_nEffW = rec.m_nCellWidth;
    m_nEffH = rec.m_nCellHeight;
    m_bStretch = 0;
  }
  if (rec.m_bScalable) jitter = scale;
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
  if (boxA != nullptr && boxB != nullptr && boxA[0] <= boxB[2] && boxB[0] <= boxA[2] &&
      boxA[1] <= boxB[3] && boxB[1] <= boxA[3]) {
    left = std::max(boxA[0], boxB[0]);
    top = std::max(boxA[1], boxB[1]);
    right = std::min(boxA[2], boxB[2]);
    bottom = std::min(boxA[3], boxB[3]);
  }
  m_dEffX = left + (DoubleToInt32(right - left + 1) >> 1) - (m_nEffW >> 1);
  m_dEffY = top + (DoubleToInt32(bottom - top + 1) >> 1) - (m_nEffH >> 1);
  const int32_t reach = kJitter * jitter;
  m_dEffX += RandomRange(-reach, reach);
  m_dEffY += RandomRange(-reach, reach);
  SetupAnim(number);
}

void cEffect::SetupAnim(int32_t number) {
  bool bad = false;
  const int32_t index = EffectIndex(number, bad);
  std::vector<std::vector<cAnimStep>> table(1);
  if (g_EffectFrameTables.empty()) {
    // No prebuilt lists: the effect is over at its first frame.
    table[0].push_back(cAnimStep{kAnimStepEnd, 0, 0});
  } else {
    for (const ANIMSTEP& s : CheckedAt(g_EffectFrameTables, index))
      table[0].push_back(cAnimStep{s.nPicture, s.nDuration, s.bLock});
  }
  m_Anime.SetTable(&table);
  m_Anime.Start(0, 1);
}

int32_t cEffect::Draw(DDSURFACEDATA* target, int32_t frozen) {
  bool bad = false;
  const int32_t index = EffectIndex(m_nEffectNo, bad);
  const cDbEffect& rec = EffectRecord(index);
  if (rec.m_Frames.empty()) return 1;
  int32_t k = 0;
  if (m_bAlwaysAnimate || !frozen) {
    k = m_Anime.Tick();
    if (k == kAnimStepEnd) return 1;
  } else {
    k = m_Anime.GetFrame();
  }
  if (target == nullptr) return 0;
  double sx = 0;
  double sy = 0;
  ScrollPos(sx, sy);
  const int32_t x = DoubleToInt32(m_dEffX - sx);
  const int32_t y = DoubleToInt32(m_dEffY - sy);
  if (m_bStretch) {
    const bool videoStretch = DDIsSurfaceMode() && g_SystemIni.DD_VideoStretch != 0;
    DDSURFACEDATA* sheet = EffectSheet(videoStretch ? 2 * index - 2 : 2 * index - 1);
    if (sheet != nullptr)
      DDStretchBlt(target, x, y, m_nEffW, m_nEffH, sheet, k * rec.m_nCellWidth, 0, rec.m_nCellWidth,
                   rec.m_nCellHeight, 1);
  } else {
    DDSURFACEDATA* sheet = EffectSheet(2 * index - 2);
    if (sheet != nullptr) DDBlt(target, x, y, m_nEffW, m_nEffH, sheet, k * m_nEffW, 0, 1);
  }
  return 0;
}

void cPicture::Set(int32_t number, double x, double y, int32_t width, int32_t height,
                   int32_t screenFixed, int32_t layer, int32_t zoom, int32_t showMode,
                   int32_t frames, int32_t countInWait, int32_t byId, int32_t id) {
  m_nPictureNo = number;
  m_dX = x;
  m_dY = y;
  m_nWidth = width;
  m_nHeight = height;
  m_bPicScreenFixed = screenFixed;
  m_nLayer = layer;
  m_bStretch = zoom != 100 ? 1 : 0;
  m_nPicShowMode = showMode;
  m_nPicTimeLeft = frames;
  m_bPicCountInWait = countInWait;
  m_bPicById = byId;
  m_nPicId = id;
  m_bPosStored = 0;
  if (!m_bPicScreenFixed) return;
  double sx = 0;
  double sy = 0;
  ScrollPos(sx, sy);
  m_bPosStored = 1;
  m_nStoredX = DoubleToInt32(m_dX) - DoubleToInt32(sx);
  m_nStoredY = DoubleToInt32(m_dY) - DoubleToInt32(sy);
}

int32_t cPicture::Draw(DDSURFACEDATA* target, DDSURFACEDATA* picture, int32_t frozen) {
  constexpr int32_t kForTime = 2;
  if (m_nPicShowMode == kForTime && !(frozen && !m_bPicCountInWait)) {
    if (--m_nPicTimeLeft < 0) return 1;
  }
  if (target == nullptr || picture == nullptr) return 0;
  int32_t x = m_nStoredX;
  int32_t y = m_nStoredY;
  if (!m_bPicScreenFixed) {
    double sx = 0;
    double sy = 0;
    ScrollPos(sx, sy);
    x = DoubleToInt32(m_dX) - DoubleToInt32(sx);
    y = DoubleToInt32(m_dY) - DoubleToInt32(sy);
  }
  if (m_bStretch)
    DDStretchBlt(target, x, y, m_nWidth, m_nHeight, picture, 0, 0, picture->nWidth,
                 picture->nHeight, 1);
  else
    DDBlt(target, x, y, m_nWidth, m_nHeight, picture, 0, 0, 1);
  return 0;
}
