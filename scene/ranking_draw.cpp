// The drawing of the rankings.
#include "scene/ranking_draw.h"

#include <algorithm>
#include <string>

#include "content/ed_stage.h"
#include "core/strings.h"
#include "engine/state/program_flags.h"
#include "media/draw/dd_blit.h"
#include "media/draw/dd_system_surfaces.h"
#include "media/text/system_fonts.h"
#include "platform/cp932_literal.h"
#include "project/ranking.h"
#include "project/ranking_text.h"
#include "project/save_data.h"
#include "project/system_data.h"
#include "project/system_ini.h"
#include "scene/scene_manager.h"

namespace {

constexpr int32_t kRankFont = 1;
constexpr int32_t kRankRow = 16;
constexpr int32_t kRankTableWidth = 270;
constexpr int32_t kRankTableHeight = 350;
// The value column of the clear time counts this many digits.
constexpr int32_t kTimeDigits = 8;
// Interface texts: the labels of the kinds from 5, the switch hint.
constexpr int32_t kKindLabelText = 5;
constexpr int32_t kSwitchHintText = 25;

// Names drawn with the project's letter icons on stay letters.
int32_t NamesAsLetters() { return g_SystemData.bFontIcons != 0 ? 1 : 0; }

void DrawPlaceSymbol(DDSURFACEDATA* surface, int32_t x, int32_t y) {
  DDBlt(surface, x, y, kRankRow, kRankRow, &g_SystemSurface[kSysRowAccessory], kPlaceSymbolX,
        kPlaceSymbolY, 1);
}

// The ranking kinds the game mode keeps: 0 for a mode the project does
// not list.
int32_t KindsOfMode(int32_t mode) {
  if (mode < 0 || static_cast<size_t>(mode) >= g_SystemData.vRankings.size()) return 0;
  return g_SystemData.CountEnabledItems(mode);
}

// Result row r shows: the stage shows it, and the game mode keeps its kind
// unless the game started straight in the stage.
bool ResultRowShown(int32_t r) {
  const std::vector<int32_t>& stage = g_Stage.m_RankingSwitches;
  const auto k = static_cast<size_t>(r);
  if (k >= stage.size() || stage[k] == 0) return false;
  if (g_bDirectStart != 0) return true;
  const int32_t mode = g_SceneManager.m_nGameMode;
  if (mode < 0 || static_cast<size_t>(mode) >= g_SystemData.vRankings.size()) return false;
  const std::vector<uint8_t>& items = g_SystemData.vRankings[static_cast<size_t>(mode)].vItems;
  return k < items.size() && items[k] != 0;
}

// The run's total of ranking kind r.
int32_t RunTotal(int32_t r) {
  switch (r) {
    case 0:
      return g_SaveData.nScoreTotal;
    case 1:
      return g_SaveData.nSumTime;
    case 2:
      return g_SaveData.nSumPlayTime;
    case 3:
      return g_SaveData.nSumHp;
    default:
      return g_SaveData.nSumSp;
  }
}

}  // namespace

void DrawRankList(const cRankList& list, DDSURFACEDATA* surface, int32_t x, int32_t y, int32_t kind,
                  int32_t highlighted) {
  if (surface == nullptr) return;
  cFont& font = g_SystemFont[kRankFont];
  font.DrawFrame(surface, x + 1, y + 1, kRankTableWidth, kRankTableHeight);
  const std::string& label = SystemText(kKindLabelText + kind);
  if (g_SystemIni.English != 0)
    font.Draw(surface, x, y, "Ranking     " + label, NamesAsLetters());
  else
    font.Draw(surface, x, y, "ランキング    "_sj + label, 0);
  const int32_t digits = kind == kRankingClearTimeKind ? kTimeDigits
                         : list.vEntry.empty()         ? 1
                                                       : CountDigits(list.vEntry[0].nValue);
  const auto entries = static_cast<int32_t>(list.vEntry.size());
  for (int32_t i = 0; i < entries; ++i) {
    const cRankEntry& entry = list.vEntry[static_cast<size_t>(i)];
    if (entry.bUse == 0) continue;
    const int32_t rowY = y + kRankRow * (i + 1);
    font.DrawF(surface, x + 16, rowY, "%d", i + 1);
    font.Draw(surface, x + 64, rowY, entry.strName, NamesAsLetters());
    if (kind == kRankingClearTimeKind) {
      std::string time;
      FormatTime(time, entry.nValue);
      font.Draw(surface, x + 144, rowY, time, 0);
    } else {
      const int32_t own = CountDigits(entry.nValue);
      font.DrawF(surface, x + kRankRow * (digits - own + 9), rowY, "%d", entry.nValue);
    }
  }
  if (KindsOfMode(g_SceneManager.m_nGameMode) >= 2) {
    const std::string& hint = SystemText(kSwitchHintText);
    font.Draw(surface, x + 136 - 8 * CountChars(hint), y + kRankRow * (entries + 1), hint, 0);
  }
  if (highlighted != -1) DrawPlaceSymbol(surface, x, y + kRankRow * (highlighted + 1));
}

void DrawRanking(const cRanking& ranking, DDSURFACEDATA* surface, int32_t x, int32_t y,
                 int32_t kind, int32_t highlighted) {
  if (kind < 0 || static_cast<size_t>(kind) >= ranking.vList.size()) return;
  DrawRankList(ranking.vList[static_cast<size_t>(kind)], surface, x, y, kind, highlighted);
}

void DrawStageResult(DDSURFACEDATA* surface, int32_t x, int32_t y,
                     const std::vector<int32_t>& places) {
  if (surface == nullptr) return;
  bool shown[kRankingKindCount] = {};
  int32_t rows = 0;
  int32_t labelWidth = 1;
  for (int32_t r = 0; r < kRankingKindCount; ++r) {
    shown[r] = ResultRowShown(r);
    if (!shown[r]) continue;
    ++rows;
    labelWidth = std::max(labelWidth, CountChars(SystemText(kKindLabelText + r)));
  }
  if (rows == 0) return;
  int32_t digits = shown[0] ? CountDigits(RunTotal(0)) : 1;
  for (int32_t r = 1; r < kRankingKindCount; ++r) {
    if (!shown[r]) continue;
    digits = std::max(digits, r == kRankingClearTimeKind ? kTimeDigits : CountDigits(RunTotal(r)));
  }
  cFont& font = g_SystemFont[kRankFont];
  font.DrawFrame(surface, x, y, (digits + labelWidth + 3) * kRankRow, kRankRow * rows);
  int32_t rowY = y;
  for (int32_t r = 0; r < kRankingKindCount; ++r) {
    if (!shown[r]) continue;
    font.Draw(surface, x + 16, rowY, SystemText(kKindLabelText + r), 0);
    const int32_t valueX = x + 32 + kRankRow * labelWidth;
    if (r == kRankingClearTimeKind) {
      std::string time;
      FormatTime(time, RunTotal(r));
      font.Draw(surface, valueX, rowY, time, 0);
    } else {
      font.DrawF(surface, valueX, rowY, "%d", RunTotal(r));
    }
    rowY += kRankRow;
  }
  int32_t symbolY = y;
  for (int32_t place : places) {
    if (place == -1) continue;
    DrawPlaceSymbol(surface, x, symbolY);
    symbolY += kRankRow;
  }
}
