// The HP and SP gauges above a character, shown for a while after a
// change, the changed part shrinking away.
#include <algorithm>
#include <cstdlib>

#include "core/numeric.h"
#include "engine/objects/chara.h"
#include "media/draw/dd_blit.h"
#include "media/draw/dd_system_surfaces.h"
#include "project/system_data.h"

namespace {

constexpr int32_t kBarWidth = 50;
constexpr int32_t kBarHeight = 2;
constexpr int32_t kShrinkFrom = 60;  // the difference shrinks while the timer is at least this
// Status items of the HP and SP gauges (warning thresholds).
constexpr int32_t kHpItem = 2;
constexpr int32_t kSpItem = 3;

}  // namespace

void cChara::DrawGauge(DDSURFACEDATA* dst, cGaugeAnim& gauge, int32_t which) {
  if (gauge.nCount == 0 || m_bDead) return;
  if (dst != nullptr) {
    DDSURFACEDATA* sheet = &g_SystemSurface[kSysRowAccessory];
    const int32_t x = m_rcDraw.left + m_nDrawW / 2 - kBarWidth / 2;
    const int32_t y = m_rcDraw.top - (which == 0 ? 3 : 7);
    const int32_t col = which == 0 ? 0 : 64;
    const bool tall = sheet->nHeight > 208;
    const int32_t base = tall ? 208 : 128;
    const int32_t step = tall ? 2 : 16;
    const auto row = [&](int32_t n) { return base + n * step; };
    DDBlt(dst, x, y, kBarWidth, kBarHeight, sheet, col, row(0), 1);
    const int32_t length = std::clamp(gauge.nLength, 0, kBarWidth);
    const int32_t value = which == 0 ? m_nHp : m_nSp;
    const int32_t maximum = which == 0 ? m_Def.m_nMaxHp : m_Def.m_nMaxSp;
    const int32_t warn = IsStatusAtThreshold(which == 0 ? kHpItem : kSpItem, value, maximum);
    DDBlt(dst, x, y, length, kBarHeight, sheet, col, row(warn ? 2 : 1), 1);
    // The change: a loss in row 4, a gain in row 3, right of the value.
    const int32_t change = DoubleToInt32(gauge.dChange);
    const int32_t size = std::min(change < 0 ? -change : change, kBarWidth);
    if (change != 0 && size > 0)
      DDBlt(dst, x + length, y, size, kBarHeight, sheet, col + length, row(change < 0 ? 4 : 3), 1);
  }
  --gauge.nCount;
  if (gauge.nCount >= kShrinkFrom)
    gauge.dChange -= gauge.dStep;
  else
    gauge.dChange = 0;
}
