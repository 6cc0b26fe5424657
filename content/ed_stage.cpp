#include "content/ed_stage.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "content/database_view.h"
#include "content/ed_stage_labels.h"
#include "content/label_array.h"
#include "content/palette_lookup.h"
#include "content/palette_scope.h"
#include "core/numeric.h"

cEdStage g_Stage;
cEdStage g_Stage2;

namespace {

// Each hit-box value's default and the first version that stores it.
struct HitBoxValue {
  int32_t nDefault;
  int32_t nFrom;
};
constexpr HitBoxValue kHitBoxValues[kStageHitBoxValues] = {
    {16, 200}, {24, 200}, {16, 200}, {16, 200},  // 1 to 4
    {16, 0},   {24, 0},                          // 5, 6
    {16, 155}, {16, 155},                        // 7, 8
    {12, 0},   {8, 0},    {16, 0},   {16, 0},    // 9 to 12
    {1, 200},  {0, 200},                         // 13, 14
    {1, 155},  {0, 155},                         // 15, 16
    {0, 200},                                    // 17
    {0, 0},    {0, 0},    {0, 0},                // 18 to 20
    {0, 200},                                    // 21
    {0, 0},    {0, 0},    {0, 0},                // 22 to 24
    {16, 200}, {24, 200}, {16, 200}, {16, 200},  // 25 to 28
    {12, 0},   {24, 0},                          // 29, 30
    {12, 155}, {16, 155},                        // 31, 32
    {30, 0},   {30, 0},                          // 33, 34
    {1, 200},  {0, 200},                         // 35, 36
    {1, 155},  {0, 155},                         // 37, 38
    {28, 0},   {28, 0},   {16, 0},   {16, 0},    // 39 to 42
    {16, 0},   {16, 0},   {16, 0},   {16, 0},    // 43 to 46
    {16, 0},   {16, 0},   {1, 0},                // 47 to 49
};

// What a hit-box value is: a size in pixels (1 to 12 the hero's, 25 to 34
// the others', 39 to 48 items' and shots'), the display mode or colour of
// one of the hero's boxes (17 to 20, 21 to 24), or a switch (the
// alignments at the feet, 13 to 16 and 35 to 38, and value 49).
enum HitBoxKind { kHitBoxSize, kHitBoxDisplay, kHitBoxColour, kHitBoxSwitch };
HitBoxKind HitBoxKindOf(int32_t n) {
  if (n >= 17 && n <= 20) return kHitBoxDisplay;
  if (n >= 21 && n <= 24) return kHitBoxColour;
  if (n <= 12 || (n >= 25 && n <= 34) || (n >= 39 && n <= 48)) return kHitBoxSize;
  return kHitBoxSwitch;
}

int32_t ClampToInt32(int64_t v) {
  return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

// Lowers `tile` to at most `limit`, never raising it.
void LowerTo(int32_t& tile, int64_t limit) {
  if (tile > limit) tile = ClampToInt32(limit);
}

}  // namespace

cEdStage::cEdStage() {
  UseLayout(nDataVersion);
  Clear();
}

void cEdStage::RegisterFields(int32_t version) {
  ClearFields();
  AddString(m_strName);
  AddField(m_nWidth);
  AddField(m_nSetting184);
  AddField(m_nSetting188);
  AddField(m_nHeight);
  AddField(m_bXStartLimit);
  AddField(m_bXEndLimit);
  AddField(m_bYStartLimit);
  AddField(m_bYEndLimit);
  AddField(m_nXStartTile);
  AddField(m_nXEndTile);
  AddField(m_nYStartTile);
  AddField(m_nYEndTile);
  AddField(m_nFrameRate);
  AddField(m_bTimeLimit);
  AddField(m_nTimeLimit);
  AddField(m_nTimeWarning);
  AddField(m_nXAutoScroll);
  AddField(m_nYAutoScroll);
  AddField(m_nXAutoSpeed);
  AddField(m_nYAutoSpeed);
  AddField(m_dGravity);
  AddField(m_nHitLevel);
  AddField(m_nAttackChecks);
  AddField(m_nBgm);
  if (version >= 166) AddField(m_nBgmLoop);
  if (version >= 199) AddField(m_bKeepBgm);
  AddField(m_bDrawLayers);
  AddField(m_bCarryIn);
  AddField(m_bCarryOut);
  if (version >= 183) AddField(m_bShowHud);
  if (version >= 184) AddField(m_bAutoEndResult);
  AddField(m_bStageCaption);
  if (version >= 225) AddField(m_bStartCaption);
  AddField(m_bClearCaption);
  AddField(m_bGameOverCaption);
  for (int32_t i = 0; i < kStageHitBoxValues; ++i)
    if (version >= kHitBoxValues[i].nFrom) AddField(m_HitBox[i]);
  AddField(m_nExtentX);
  AddField(m_nExtentY);
  AddField(m_nFrameScale);
  AddField(m_dFrameScale);
  AddField(m_dFrameScale2);
  AddField(m_dSpeedLimit);
  AddField(m_dGravityStep);
  AddField(m_dSpeedLimitStep);
  AddField(m_nAirFrames);
  AddField(m_nSetting972);
  AddField(m_nRepeatGuardCom);
  AddField(m_nInvincibleCom);
  AddField(m_nRepeatGuardPlayer);
  AddField(m_nInvinciblePlayer);
}

void cEdStage::Clear() {
  cRecord::Clear();
  m_nTenthTicks = 0;
  m_PlacedBlocks.clear();
  m_PlacedCharas.clear();
  m_PlacedItems.clear();
  m_Palette = cEdPalette();
  m_nTimeLimit = 200;
  m_nTimeWarning = 20;
  m_dGravity = kDefaultGravity;
  m_nFrameRate = 60;
  m_nHitLevel = 10;
  m_nAttackChecks = 0;
  m_bDrawLayers = 1;
  m_bShowHud = 1;
  m_bClearCaption = 1;
  m_bGameOverCaption = 1;
  m_nSetting972 = 1;
  m_bStartCaption = 1;
  m_nRepeatGuardCom = 30;
  m_nRepeatGuardPlayer = 30;
  m_BgLayers.assign(1, cEdBgLayer());
  m_BgLayers[0].m_bPlainFill = 1;
  m_RankingSwitches.assign(kStageRankingSwitches, 1);
  for (size_t i = 0; i < 3; ++i) m_Areas[i].Set(0, 0, 0, 0, 0, 0, 0, 0);
  m_Areas[3].Set(1, 1, 1, 1, 0, 0, 0, 0);
  m_Areas[4].Set(1, 1, 1, 1, 10, 10, 10, 10);
  SetDefaultSizes();
  HitBox(49) = 1;
}

void cEdStage::SetDefaultSizes() {
  for (int32_t i = 0; i < kStageHitBoxValues - 1; ++i) m_HitBox[i] = kHitBoxValues[i].nDefault;
}

void cEdStage::SetHitLevel(int32_t level) {
  m_nHitLevel = std::clamp(level, kMinHitLevel, kMaxHitLevel);
  const bool fullSpeed = m_nHitLevel >= 11 && m_nHitLevel <= kMaxListedHitLevel;
  const int32_t b = fullSpeed ? m_nHitLevel - 10 : m_nHitLevel;
  m_nFrameScale = b;
  m_dFrameScale = b;
  m_dFrameScale2 = static_cast<double>(b) * b;
  m_dSpeedLimit = fullSpeed ? 60.0 : 6.0 * b;
  m_dGravityStep = m_dGravity / m_dFrameScale2;
  m_dSpeedLimitStep = m_dSpeedLimit / b;
  m_nAirFrames = 8 * b;
  m_nTenthTicks = 6 * b;
}

void cEdStage::Normalise() { NormaliseWith(false); }

void cEdStage::NormaliseWith(bool placedValidated) {
  LowerTo(m_nXStartTile, int64_t{m_nWidth} - 20);
  LowerTo(m_nXEndTile, int64_t{m_nWidth} - 1);
  LowerTo(m_nYStartTile, int64_t{m_nHeight} - 15);
  LowerTo(m_nYEndTile, int64_t{m_nHeight} - 1);
  KeepSettingsInRange();
  SetHitLevel(m_nHitLevel);
  if (!IsDatabaseIndex(kDbBgm, m_nBgm)) m_nBgm = 0;
  m_Palette.FillDefaultEntries();
  // This stage's palette is the stage palette its references name.
  const cPaletteScope scope(kPaletteRefStage, m_Palette);
  m_Palette.ValidateEntries();
  // The palettes keep their lengths from here on.
  const cPaletteCounts palettes = CurrentPaletteCounts();
  for (cEdBlock& block : m_PlacedBlocks) {
    block.Validate();
    block.ValidateItemRef();
  }
  for (cEdChara& chara : m_PlacedCharas) {
    if (placedValidated)
      chara.KeepInheritRef();
    else
      chara.Validate();
    chara.ValidateFlowCmds(palettes);
  }
  for (cEdItem& item : m_PlacedItems) {
    if (placedValidated)
      item.KeepInheritRef();
    else
      item.Validate();
    item.ValidateCmds(palettes);
  }
}

void cEdStage::KeepSettingsInRange() {
  for (int32_t* tile : {&m_nXStartTile, &m_nXEndTile, &m_nYStartTile, &m_nYEndTile})
    KeepValueIn(*tile, kMinScrollTile, INT32_MAX);
  KeepValueIn(m_nXAutoSpeed, -kMaxAutoScrollSpeed, kMaxAutoScrollSpeed);
  KeepValueIn(m_nYAutoSpeed, -kMaxAutoScrollSpeed, kMaxAutoScrollSpeed);
  if (!std::isfinite(m_dGravity)) m_dGravity = kDefaultGravity;
  KeepValueIn(m_nAttackChecks, 0, LabelCount(g_AttackCheckLabels) - 1);
  for (int32_t n = 1; n <= kStageHitBoxValues; ++n) {
    switch (HitBoxKindOf(n)) {
      case kHitBoxSize: KeepValueIn(HitBox(n), 1, kMaxHitBoxSize); break;
      case kHitBoxDisplay: KeepValueIn(HitBox(n), 0, LabelCount(g_StageDisplayLabels) - 1); break;
      case kHitBoxColour: KeepValueIn(HitBox(n), 0, LabelCount(g_StageColourLabels) - 1); break;
      default: break;
    }
  }
  for (cEdBgLayer& layer : m_BgLayers) {
    for (double* factor : {&layer.m_dFactorX, &layer.m_dFactorY})
      *factor = std::isfinite(*factor) ? std::clamp(*factor, -kMaxLayerFactor, kMaxLayerFactor)
                                       : kDefaultLayerFactor;
    for (double* offset : {&layer.m_dOffsetX, &layer.m_dOffsetY})
      if (!std::isfinite(*offset)) *offset = 0;
  }
}

int32_t cEdStage::FindHero() const {
  for (size_t i = 0; i < m_PlacedCharas.size(); ++i) {
    const cEdChara& chara = m_PlacedCharas[i];
    if (chara.m_sGraphic != 0 && chara.m_nOperation == kCharaByPlayer)
      return static_cast<int32_t>(i);
  }
  return -1;
}

void cEdStage::CopySettingsTo(cEdStage& keep) {
  if (&keep == this) return;
  keep.CopyFrom(*this);
  keep.m_BgLayers = m_BgLayers;
  keep.m_Names = m_Names;
  keep.m_Areas = m_Areas;
  keep.m_RankingSwitches = m_RankingSwitches;
  keep.m_PlacedBlocks.clear();
  keep.m_PlacedCharas.clear();
  keep.m_PlacedItems.clear();
  keep.m_Palette.m_Blocks.clear();
  keep.m_Palette.m_Charas.clear();
  keep.m_Palette.m_Items.clear();
}

bool IsPlayableMapSize(int32_t width, int32_t height) {
  if (width < 0 || height < 0) return false;
  int64_t pitch = 1;
  while (pitch <= int64_t{width} + 19) pitch <<= 1;
  const int64_t rows = int64_t{height} + 20;
  return pitch <= kMaxStageGridTiles && rows <= kMaxStageGridTiles &&
         pitch * rows <= kMaxStageGridTiles;
}
