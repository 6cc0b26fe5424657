// Carrying a System.dat of an older version forward to today's layout.
//
// Each step applies to files below the version it names, in ascending
// order.  Members a file's version lacked still hold what they held before
// the load; the steps set those that older projects need otherwise, and
// bring the lists back to their expected lengths.  A fixed-length list gains
// an entry by insertion: the entries from the index up move one place, the
// last is lost, and the length stays.
#include <string>
#include <vector>

#include "core/checked.h"
#include "platform/cp932_literal.h"
#include "project/system_data.h"

namespace {

template <class T>
void ResizeTo(std::vector<T>& list, int32_t count, const T& fresh = T{}) {
  list.resize(static_cast<size_t>(count), fresh);
}

template <class T>
void InsertAt(std::vector<T>& list, int32_t index, const T& value) {
  if (index < 0 || static_cast<size_t>(index) >= list.size()) return;
  for (size_t i = list.size() - 1; i > static_cast<size_t>(index); --i) list[i] = list[i - 1];
  list[static_cast<size_t>(index)] = value;
}

// A start-up option inserted as a number: a new entry with its key and value.
void InsertNumberOption(std::vector<cStartOption>& list, int32_t index, const char* name,
                        int32_t value) {
  cStartOption option;
  option.strName = name;
  option.nValue = value;
  InsertAt(list, index, option);
}

// The start-up options: keys added in front and in the middle over time,
// the language last of all.
void UpgradeStartOptions(std::vector<cStartOption>& options, int32_t version) {
  if (version < 286) {
    ResizeTo(options, kStartOptionCount);
    InsertNumberOption(options, kStartDirect3D, "Direct3D", 1);
    // The vertical-sync option, formerly entry 2, knows no value above 2.
    cStartOption& vsync = CheckedAt(options, kStartVSync);
    if (vsync.nValue >= 3) vsync.nValue = 2;
  }
  if (version < 567) {
    ResizeTo(options, kStartOptionCount);
    InsertNumberOption(options, 4, "DD_VideoStretch", 0);
  }
  if (version < 568) {
    ResizeTo(options, kStartOptionCount);
    InsertNumberOption(options, kStartD3DFontCache, "D3D_FontCache", 0);
    InsertNumberOption(options, kStartDDFontCache, "DD_FontCache", 1);
  }
  if (version < 672) {
    ResizeTo(options, kStartOptionCount);
    cStartOption& english = CheckedAt(options, kStartEnglish);
    english.nKind = 0;
    english.strName = "English";
    english.nValue = 0;
  }
}

void UpgradeTexts(std::vector<std::string>& texts, int32_t version) {
  if (version < 169) {
    ResizeTo(texts, kSystemTextCount);
    InsertAt(texts, 12, std::string("保存先が不明です！一度は「セーブ」して下さい！"_sj));
    InsertAt(texts, 12, std::string("オートセーブＯＦＦ"_sj));
    InsertAt(texts, 12, std::string("オートセーブＯＮ"_sj));
  }
  if (version < 181) {
    ResizeTo(texts, kSystemTextCount);
    InsertAt(texts, 8, std::string("残りHP"_sj));
    InsertAt(texts, 9, std::string("残りSP"_sj));
  }
  if (version < 193) {
    ResizeTo(texts, kSystemTextCount);
    InsertAt(texts, 22, std::string("リトライ"_sj));
    InsertAt(texts, 23, std::string("マップへ戻る"_sj));
  }
  if (version < 756) {
    ResizeTo(texts, kSystemTextCount);
    InsertAt(texts, 22, std::string("マップへ戻る"_sj));
  }
}

void UpgradeCarryOver(std::vector<uint8_t>& carry, int32_t version) {
  if (version < 168) {
    ResizeTo(carry, kCarryParamCount);
    InsertAt(carry, 16, uint8_t{1});
  }
  if (version < 201) {
    ResizeTo(carry, kCarryParamCount);
    InsertAt(carry, 14, uint8_t{0});
  }
  if (version < 210) {
    ResizeTo(carry, kCarryParamCount);
    InsertAt(carry, 9, uint8_t{0});
  }
}

}  // namespace

void cSystemData::Upgrade(int32_t version) {
  if (version < 113) bKeepTestFlows = 0;
  if (version < 157) bTitleMenuBitmap = 0;
  if (version < 167) bMapOption = bMapMenuTotal = bChallengeHighScore = bChallengeTotal = 1;
  UpgradeCarryOver(vCarryOver, version);
  if (version < 169) {
    ResizeTo(vMapMenu, kMapMenuCount, cNamedValue());
    InsertAt(vMapMenu, 1, cNamedValue(1, "オートセーブ"_sj));
  }
  if (version < 170) bFontCentre = 0;
  if (version < 181) {
    // Those versions knew only the first three ranking kinds.
    for (int32_t mode = 0; mode < 2 && static_cast<size_t>(mode) < vRankings.size(); ++mode) {
      std::vector<uint8_t>& items = CheckedAt(vRankings, mode).vItems;
      ResizeTo(items, kRankingKindCount);
      CheckedAt(items, 3) = 0;
      CheckedAt(items, 4) = 0;
    }
  }
  UpgradeTexts(vTexts, version);
  if (version < 184) bReplaySave = 1;
  if (version < 185) bExtraLife = 1;
  if (version < 187) {
    nColourMode = 0;
    rgbTransparent[0] = 0;
    rgbTransparent[1] = 177;
    rgbTransparent[2] = 0;
  }
  if (version < 188) bRestoreVarsStory = bRestoreVarsChallenge = bRestoreVarsFree = 1;
  if (version < 191) {
    vInfiniteLives = {0, 0, 0, 1};
    bMissMenu = 0;
    bMapLives = 0;
  }
  if (version < 192) bRestoreVarsDirect = 1;
  if (version < 202) vSceneBgmLoop.assign(kSceneBgmCount, 1);
  if (version < 205) nFontIndex = 60;
  if (version < 214) nCompat214 = 1;
  if (version < 224) bStoryRetry = bChallengeRetry = 0;
  if (version < 261) nCompat261 = 1;
  if (version < 272) bOption272 = 0;
  UpgradeStartOptions(vStartOptions, version);
  if (version < 287) bOption287 = 0;
  if (version < 289) bPaletteAnim = nColourMode == 0 ? 1 : 0;
  if (version < 501) vCarryReset.assign(kCarryParamCount, 0);
  if (version < 515) nPaletteAnimStep = 16;
  if (version < 525) nCompat525 = 1;
  if (version < 555) nCompat555 = 1;
  if (version < 587) {
    ResizeTo(vStatusItems, kStatusItemCount);
    for (int32_t item : {2, 3}) {
      CheckedAt(vStatusItems, item).nThreshold = 33;
      CheckedAt(vStatusItems, item).bPercent = 1;
    }
  }
  if (version < 637) nCompat637 = version <= 616 ? 1 : 0;
  if (version < 669) nCompat669 = 1;
  if (version < 670) {
    nD3DDepth = 0;
    nDDDepth = 2;
  }
  // The switches of later versions: 1 keeps the behaviour older projects
  // had; the map entry of the pause menu is new to them.
  struct Switch {
    int32_t below;
    int32_t cSystemData::*member;
    int32_t value;
  };
  static constexpr Switch kSwitches[] = {
      {677, &cSystemData::nCompat677, 1},      {695, &cSystemData::nCompat695, 1},
      {696, &cSystemData::nCompat696, 1},      {697, &cSystemData::nCompat697, 1},
      {721, &cSystemData::nCompat721, 1},      {728, &cSystemData::nCompat728, 1},
      {733, &cSystemData::nCompat733, 1},      {744, &cSystemData::nCompat744, 1},
      {749, &cSystemData::nCompat749, 1},      {752, &cSystemData::nCompat752, 1},
      {757, &cSystemData::bStoryBackToMap, 0}, {763, &cSystemData::nCompat763a, 1},
      {763, &cSystemData::nCompat763b, 1},     {768, &cSystemData::nCompat768, 1},
      {773, &cSystemData::nCompat773, 1},      {781, &cSystemData::nCompat781, 1},
      {782, &cSystemData::nCompat782, 1},      {783, &cSystemData::nCompat783, 1},
      {793, &cSystemData::nCompat793, 1},      {805, &cSystemData::nCompat805, 1},
      {808, &cSystemData::nCompat808, 1},
  };
  for (const Switch& s : kSwitches)
    if (version < s.below) this->*s.member = s.value;
}
