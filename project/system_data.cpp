#include "project/system_data.h"

#include "core/checked.h"
#include "project/database.h"

cSystemData g_SystemData;

namespace {

// The plain lists of texts: an int32 count, then each text as a record
// string (length + 1, then the text and its zero unless it is empty).
// Their carriage returns stay: only registered strings lose them.
bool LoadStringList(cRecordFile& file, std::vector<std::string>& list) {
  int32_t count = 0;
  if (!file.ReadCount(count, 4)) return false;
  list.resize(static_cast<size_t>(count));
  for (std::string& text : list) {
    if (RecordReadStops(file)) return false;
    int32_t length = 0;
    if (!file.ReadInt32(length)) return false;
    // Below 1 is never written, and nothing sensible follows it.
    if (length < 1 || (length > 1 && static_cast<size_t>(length) > file.Remaining())) {
      file.MarkDamaged();
      return false;
    }
    if (length == 1) {
      text.clear();
      continue;
    }
    std::string read(static_cast<size_t>(length), '\0');
    if (!file.Read(read.data(), read.size())) return false;
    text = read.substr(0, read.find('\0'));
  }
  return true;
}

void SaveStringList(cRecordFile& file, std::vector<std::string>& list) {
  file.WriteInt32(static_cast<int32_t>(list.size()));
  for (std::string& text : list) {
    // Cut at an embedded zero, in memory too, as every saved string is.
    if (const size_t zero = text.find('\0'); zero != std::string::npos) text.resize(zero);
    file.WriteInt32(static_cast<int32_t>(text.size()) + 1);
    if (!text.empty()) file.Write(text.c_str(), text.size() + 1);
  }
}

std::vector<cNamedValue> MenuDefaults(const char* const* labels, int32_t count) {
  std::vector<cNamedValue> menu;
  for (int32_t i = 0; i < count; ++i) menu.emplace_back(1, labels[i]);
  return menu;
}

cStatusItem StatusItem(const char* name, int32_t digits) {
  cStatusItem item;
  item.bShow = 1;
  item.bIcon = 1;
  item.strName = name;
  item.nDigits = digits;
  return item;
}

cMenuFlags Rankings(int32_t use) {
  cMenuFlags flags;
  flags.bUse = use;
  flags.vItems.assign(kRankingKindCount, static_cast<uint8_t>(use));
  return flags;
}

}  // namespace

cSystemData::cSystemData() {
  UseLayout(nDataVersion);
  SetDefaults();
}

void cSystemData::SetDefaults() {
  Clear();
  vCarryOver.assign(kCarryParamCount, 0);
  for (int32_t i : {0, 1, 13, 14, 16, 17, 19, 20, 21}) CheckedAt(vCarryOver, i) = 1;
  vCarryReset.assign(kCarryParamCount, 0);
  CheckedAt(vCarryReset, 11) = 1;
  CheckedAt(vCarryReset, 12) = 1;
  nExtraLifeScore = 100;
  bPauseHidesStage = 1;
  nFontIndex = 60;
  bReplaySave = 1;
  vStatusItems = {StatusItem(g_DefaultStatusNames[0], 4), StatusItem(g_DefaultStatusNames[1], 3),
                  StatusItem(g_DefaultStatusNames[2], 0), StatusItem(g_DefaultStatusNames[3], 0),
                  StatusItem(g_DefaultStatusNames[4], 2)};
  bTitleMenuBitmap = 1;
  vTitleMenu = MenuDefaults(g_DefaultTitleMenu, kTitleMenuCount);
  vMapMenu = MenuDefaults(g_DefaultMapMenu, kMapMenuCount);
  vOptionMenu = MenuDefaults(g_DefaultOptionMenu, kOptionMenuCount);
  vRankingModeTexts.assign(g_DefaultRankingModeTexts,
                           g_DefaultRankingModeTexts + kRankingModeCount);
  bCarryLives = 1;
  bMissMenu = 1;
  bMapLives = 1;
  nChallengeStages = 40;
  bChallengeAllOpen = 1;
  vStartLives = {5, 5, 5, 99};
  vInfiniteLives = {1, 1, 1, 1};
  vRankings = {Rankings(1), Rankings(1), Rankings(1), Rankings(0)};
  bMapOption = 1;
  bMapMenuTotal = 1;
  bRestoreVarsStory = 1;
  bStoryRetry = 1;
  bStoryBackToMap = 1;
  bChallengeHighScore = 1;
  bChallengeTotal = 1;
  bRestoreVarsChallenge = 1;
  bChallengeRetry = 1;
  bRestoreVarsFree = 1;
  vSystemSounds.assign(kSystemSoundCount, std::string());
  vSceneBgm.assign(kSceneBgmCount, 0);
  vSceneBgmLoop.assign(kSceneBgmCount, 1);
  vTexts.assign(g_DefaultSystemTexts, g_DefaultSystemTexts + kSystemTextCount);
  vStartOptions.clear();
  for (const START_OPTION_DEFAULT& d : g_DefaultStartOptions) {
    cStartOption option;
    option.nKind = d.kind;
    option.strName = d.name;
    option.nValue = d.value;
    option.strText = d.text;
    vStartOptions.push_back(option);
  }
  nPaletteAnimStep = 16;
  nDDDepth = 2;
}

void cSystemData::RegisterFields(int32_t version) {
  ClearFields();
  if (version >= 185) AddField(bExtraLife);
  AddField(nExtraLifeScore);
  AddField(bPauseHidesStage);
  AddField(bFontIcons);
  if (version >= 205) AddField(nFontIndex);
  if (version >= 170) AddField(bFontCentre);
  // These two are stored in the order they were added, not in member order.
  if (version >= 113) AddField(bKeepTestFlows);
  if (version >= 184) AddField(bReplaySave);
  if (version >= 157) AddField(bTitleMenuBitmap);
  AddField(bCarryLives);
  if (version >= 191) {
    AddField(bMissMenu);
    AddField(bMapLives);
  }
  AddField(nChallengeStages);
  AddField(bChallengeAllOpen);
  if (version >= 167) {
    AddField(bMapOption);
    AddField(bMapMenuTotal);
  }
  if (version >= 188) AddField(bRestoreVarsStory);
  if (version >= 224) AddField(bStoryRetry);
  if (version >= 167) {
    AddField(bChallengeHighScore);
    AddField(bChallengeTotal);
  }
  if (version >= 188) AddField(bRestoreVarsChallenge);
  if (version >= 224) AddField(bChallengeRetry);
  if (version >= 188) AddField(bRestoreVarsFree);
  if (version >= 192) AddField(bRestoreVarsDirect);
  if (version >= 187) {
    AddField(nColourMode);
    // Three fields of one byte each, not one array field.
    AddFieldArray(&rgbTransparent[0], 1);
    AddFieldArray(&rgbTransparent[1], 1);
    AddFieldArray(&rgbTransparent[2], 1);
  }
  if (version >= 214) AddField(nCompat214);
  if (version >= 221 && version <= 259) AddDiscard(4);  // a value of those versions only
  if (version >= 261) AddField(nCompat261);
  if (version >= 272) AddField(bOption272);
  if (version >= 287) AddField(bOption287);
  if (version >= 515) AddField(nPaletteAnimStep);
  if (version >= 289) AddField(bPaletteAnim);
  if (version >= 757) AddField(bStoryBackToMap);
  struct Switch {
    int32_t from;
    int32_t cSystemData::*member;
  };
  static constexpr Switch kSwitches[] = {
      {525, &cSystemData::nCompat525},  {555, &cSystemData::nCompat555},
      {637, &cSystemData::nCompat637},  {669, &cSystemData::nCompat669},
      {677, &cSystemData::nCompat677},  {695, &cSystemData::nCompat695},
      {696, &cSystemData::nCompat696},  {697, &cSystemData::nCompat697},
      {721, &cSystemData::nCompat721},  {728, &cSystemData::nCompat728},
      {733, &cSystemData::nCompat733},  {744, &cSystemData::nCompat744},
      {749, &cSystemData::nCompat749},  {752, &cSystemData::nCompat752},
      {763, &cSystemData::nCompat763a}, {763, &cSystemData::nCompat763b},
      {768, &cSystemData::nCompat768},  {773, &cSystemData::nCompat773},
      {781, &cSystemData::nCompat781},  {782, &cSystemData::nCompat782},
      {783, &cSystemData::nCompat783},  {793, &cSystemData::nCompat793},
      {805, &cSystemData::nCompat805},  {808, &cSystemData::nCompat808},
  };
  for (const Switch& s : kSwitches)
    if (version >= s.from) AddField(this->*s.member);
  if (version >= 670) {
    AddField(nD3DDepth);
    AddField(nDDDepth);
  }
  AddString(strTitle);
}

void cSystemData::Load(cRecordFile& file) {
  cRecord::Load(file);
  const int32_t version = nFileVersion;
  cNamedValue shownEntry;
  const bool read =
      !file.Damaged() && LoadValueList(file, vCarryOver) &&
      (version < 501 || LoadValueList(file, vCarryReset)) &&
      LoadRecordList(file, vStatusItems, cStatusItem()) && LoadValueList(file, vStartLives) &&
      (version < 191 || LoadValueList(file, vInfiniteLives)) &&
      (version < 186 || LoadRecordList(file, vRankings, cMenuFlags())) &&
      LoadStringList(file, vTexts) && LoadStringList(file, vSystemSounds) &&
      LoadValueList(file, vSceneBgm) && (version < 202 || LoadValueList(file, vSceneBgmLoop)) &&
      LoadRecordList(file, vTitleMenu, shownEntry) && LoadRecordList(file, vMapMenu, shownEntry) &&
      LoadRecordList(file, vOptionMenu, shownEntry) &&
      (version < 674 || LoadStringList(file, vRankingModeTexts)) &&
      LoadRecordList(file, vStartOptions, cStartOption());
  if (!read) return;
  Upgrade(version);
  PadShortLists();
  Normalize();
}

namespace {

// Entries from the list's length up to the new project's, taken from it.
template <class T>
void PadFrom(std::vector<T>& list, const std::vector<T>& full) {
  for (size_t i = list.size(); i < full.size(); ++i) list.push_back(full[i]);
}

// A menu entry added by padding is hidden: the menus show every entry
// whose value is set, and a file that stored fewer entries offered fewer.
void PadMenu(std::vector<cNamedValue>& menu, const std::vector<cNamedValue>& full) {
  const size_t stored = menu.size();
  PadFrom(menu, full);
  for (size_t i = stored; i < menu.size(); ++i) menu[i].nValue = 0;
}

}  // namespace

void cSystemData::PadShortLists() {
  const cSystemData full;
  PadFrom(vCarryOver, full.vCarryOver);
  PadFrom(vCarryReset, full.vCarryReset);
  PadFrom(vStatusItems, full.vStatusItems);
  PadFrom(vStartLives, full.vStartLives);
  PadFrom(vInfiniteLives, full.vInfiniteLives);
  PadFrom(vRankings, full.vRankings);
  for (size_t mode = 0; mode < full.vRankings.size(); ++mode)
    PadFrom(vRankings[mode].vItems, full.vRankings[mode].vItems);
  PadFrom(vTexts, full.vTexts);
  PadFrom(vSystemSounds, full.vSystemSounds);
  PadFrom(vSceneBgm, full.vSceneBgm);
  PadFrom(vSceneBgmLoop, full.vSceneBgmLoop);
  PadMenu(vTitleMenu, full.vTitleMenu);
  PadMenu(vMapMenu, full.vMapMenu);
  PadMenu(vOptionMenu, full.vOptionMenu);
  PadFrom(vRankingModeTexts, full.vRankingModeTexts);
  PadFrom(vStartOptions, full.vStartOptions);
}

void cSystemData::Save(cRecordFile& file) {
  Normalize();
  cRecord::Save(file);
  SaveValueList(file, vCarryOver);
  SaveValueList(file, vCarryReset);
  SaveRecordList(file, vStatusItems);
  SaveValueList(file, vStartLives);
  SaveValueList(file, vInfiniteLives);
  SaveRecordList(file, vRankings);
  SaveStringList(file, vTexts);
  SaveStringList(file, vSystemSounds);
  SaveValueList(file, vSceneBgm);
  SaveValueList(file, vSceneBgmLoop);
  SaveRecordList(file, vTitleMenu);
  SaveRecordList(file, vMapMenu);
  SaveRecordList(file, vOptionMenu);
  SaveStringList(file, vRankingModeTexts);
  SaveRecordList(file, vStartOptions);
}

void cSystemData::Normalize() {
  // A negative index names no music either: it would be read as a database
  // index by the scenes.
  const size_t count = g_Database.m_Bgm.size();
  for (int32_t& bgm : vSceneBgm)
    if (bgm < 0 || static_cast<size_t>(bgm) >= count) bgm = 0;
}

int32_t cSystemData::CountEnabledItems(int32_t mode) const {
  const cMenuFlags& flags = CheckedAt(vRankings, mode);
  if (flags.bUse == 0) return 0;
  int32_t count = 0;
  for (uint8_t item : flags.vItems)
    if (item != 0) ++count;
  return count;
}

int32_t cSystemData::IsStatusAtThreshold(int32_t item, int32_t value, int32_t maximum) const {
  const cStatusItem& status = CheckedAt(vStatusItems, item);
  if (status.bPercent == 0) return status.nThreshold >= value ? 1 : 0;
  // A maximum of 0 gives what the division in doubles gives: no percentage
  // reaches +infinity, every one reaches -infinity, none the NaN of 0 / 0.
  if (maximum == 0) return value < 0 ? 1 : 0;
  const double percent = static_cast<double>(value) * 100.0 / static_cast<double>(maximum);
  return static_cast<double>(status.nThreshold) >= percent ? 1 : 0;
}

int32_t IsStatusAtThreshold(int32_t item, int32_t value, int32_t maximum) {
  return g_SystemData.IsStatusAtThreshold(item, value, maximum);
}

const std::string& SystemText(int32_t index) {
  static const std::string kNoText;
  const std::vector<std::string>& texts = g_SystemData.vTexts;
  return index >= 0 && static_cast<size_t>(index) < texts.size() ? texts[static_cast<size_t>(index)]
                                                                 : kNoText;
}

int32_t RankingsKept(int32_t mode) {
  const std::vector<cMenuFlags>& modes = g_SystemData.vRankings;
  return mode >= 0 && static_cast<size_t>(mode) < modes.size()
             ? modes[static_cast<size_t>(mode)].bUse
             : 0;
}

int32_t ModeSetting(const std::vector<int32_t>& list, int32_t mode) {
  return mode >= 0 && static_cast<size_t>(mode) < list.size() ? list[static_cast<size_t>(mode)] : 0;
}
