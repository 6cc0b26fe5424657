// The status bar (scores, the hero's gauges and the lives), the remaining
// time, and the caption that names how the stage was started.
#include <cstdint>
#include <string>
#include <vector>

#include "content/ed_stage.h"
#include "core/frame_timing.h"
#include "core/strings.h"
#include "engine/objects/chara_lists.h"
#include "engine/state/engine_hooks.h"
#include "engine/state/program_flags.h"
#include "media/draw/dd_blit.h"
#include "media/draw/dd_system_surfaces.h"
#include "media/text/dd_digits.h"
#include "media/text/system_fonts.h"
#include "play/draw/scr_effect_work.h"
#include "play/scene_game.h"
#include "project/save_data.h"
#include "project/system_data.h"

namespace {

constexpr int32_t kAccessory = 49;  // status icons, gauge frames and fills
constexpr int32_t kIcon = 16;
constexpr int32_t kGaugeWidth = 50;
constexpr int32_t kTextY = 3;
constexpr int32_t kTimeWarnSound = 13;
constexpr int32_t kEditorText = 26;
constexpr int32_t kDirectStartText = 27;

enum : int32_t { kTotalScore, kStageScore, kHp, kSp, kLives, kItems };

cFont& TextFont() { return g_SystemFont[1]; }
cFont& SmallFont() { return g_SystemFont[0]; }

// The width an item takes: its icon or label, then its gauge or number.
int32_t ItemWidth(int32_t item, const cStatusItem& s) {
  const int32_t head = s.bIcon ? kIcon : kIcon * CountChars(s.strName);
  return head + (item == kHp || item == kSp ? kGaugeWidth : kIcon * s.nDigits);
}

void Icon(DDSURFACEDATA* dst, int32_t x, int32_t item) {
  DDBlt(dst, x, kTextY, kIcon, kIcon, &g_SystemSurface[kAccessory], item * kIcon, 32, 1);
}

// A gauge of the value out of its maximum behind its icon or label.
void DrawGauge(DDSURFACEDATA* dst, int32_t x, int32_t item, const cStatusItem& s, int32_t value,
               int32_t maximum) {
  int32_t d = x + kIcon;
  if (s.bIcon) {
    Icon(dst, x, item);
  } else {
    TextFont().DrawF(dst, x, kTextY, "%s", s.strName.c_str());
    d = x + kIcon * CountChars(s.strName);
  }
  const int32_t sheetX = item == kHp ? 0 : 64;
  DDSURFACEDATA* acc = &g_SystemSurface[kAccessory];
  DDBlt(dst, d, kTextY, kGaugeWidth, kIcon, acc, sheetX, 128, 1);
  const int64_t fill =
      maximum == 0 ? 0 : static_cast<int64_t>(value) * kGaugeWidth / static_cast<int64_t>(maximum);
  const int32_t row = IsStatusAtThreshold(item, value, maximum) ? 160 : 144;
  if (fill > 0)
    DDBlt(dst, d, kTextY, static_cast<int32_t>(fill > kGaugeWidth ? kGaugeWidth : fill), kIcon, acc,
          sheetX, row, 1);
  if (s.bShowValue) SmallFont().DrawF(dst, d, 6, "%d", value);
}

// A number behind its icon or label; the lives' unlimited value reads "-".
void DrawCounter(DDSURFACEDATA* dst, int32_t x, int32_t item, const cStatusItem& s, int32_t value) {
  const bool unlimited = item == kLives && value == kUnlimitedLives;
  if (s.bIcon) {
    Icon(dst, x, item);
    if (unlimited)
      TextFont().DrawF(dst, x + kIcon, kTextY, "-");
    else
      TextFont().DrawF(dst, x + kIcon, kTextY, "%d", value);
  } else if (unlimited) {
    TextFont().DrawF(dst, x, kTextY, "%s-", s.strName.c_str());
  } else {
    TextFont().DrawF(dst, x, kTextY, "%s%d", s.strName.c_str(), value);
  }
}

}  // namespace

void cSceneGame::DrawHud(DDSURFACEDATA* surface) {
  if (surface == nullptr || !m_bShowHud) return;
  const std::vector<cStatusItem>& items = g_SystemData.vStatusItems;
  const int32_t count = items.size() < kItems ? static_cast<int32_t>(items.size()) : kItems;
  int32_t shown = 0;
  int32_t widths = 0;
  for (int32_t i = 0; i < count; ++i) {
    const cStatusItem& s = items[static_cast<size_t>(i)];
    if (!s.bShow) continue;
    ++shown;
    widths += ItemWidth(i, s);
  }
  if (shown == 0) return;
  const int32_t gap = (638 - widths) / (shown + 1);
  DDBlt(surface, 0, 0, kScreenWidth, 20, &g_SystemSurface[kSysRowStatusBar], 0, 0, 1);
  const cHero* hero = TheHero();
  int32_t x = gap;
  for (int32_t i = 0; i < count; ++i) {
    const cStatusItem& s = items[static_cast<size_t>(i)];
    if (!s.bShow) continue;
    switch (i) {
      case kTotalScore:
        DrawCounter(surface, x, i, s, g_SaveData.nScoreTotal);
        break;
      case kStageScore:
        DrawCounter(surface, x, i, s, g_SaveData.nStageScore);
        break;
      case kHp:
        DrawGauge(surface, x, i, s, hero ? hero->m_nHp : 0, hero ? hero->m_Def.m_nMaxHp : 0);
        break;
      case kSp:
        DrawGauge(surface, x, i, s, hero ? hero->m_nSp : 0, hero ? hero->m_Def.m_nMaxSp : 0);
        break;
      default:
        DrawCounter(surface, x, i, s, g_SaveData.nLives);
        break;
    }
    x += ItemWidth(i, s) + gap;
  }
}

void cSceneGame::DrawTimeLimit(DDSURFACEDATA* surface, int32_t warn) {
  if (m_bNoTimeLimit) return;
  if (surface != nullptr)
    DDDrawNumber(surface, 272, 24, 32, 32, &g_SystemSurface[kSysRowWord], 0, 160, 1, m_nTime, 3, 0);
  if (!warn || m_nTime < 1 || m_nTime > g_Stage.m_nTimeWarning) return;
  if (FrameSkipCount(2, 0)) EngineSound(kTimeWarnSound);
}

void cSceneGame::DrawCaption(DDSURFACEDATA* surface) {
  if (surface == nullptr || (!g_bDirectStart && !g_bFromEditor)) return;
  const std::string& text = SystemText(g_bDirectStart ? kDirectStartText : kEditorText);
  if (text.empty()) return;
  TextFont().Draw(surface, 320 - CountChars(text) * 8, 456, text);
}
