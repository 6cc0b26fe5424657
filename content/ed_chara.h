#pragma once
// Character definitions: one character, as a palette entry or as a
// character placed in a stage (then with its tile position and the placed
// item it carries).  A character has a picture and animation, is operated
// by the player or the computer, has statuses, collision settings,
// conditions under which it comes into play, and flows that drive it.
// A placed character operated by the player that has a picture is the hero.
#include <cstdint>
#include <string>
#include <vector>

#include "content/ed_cond.h"
#include "content/ed_flow.h"
#include "core/record.h"

// The number of property groups a character may inherit.
constexpr int32_t kCharaInheritGroups = 37;

// Activation groups: a group member raises the flag of its group number,
// 0 to 59, when it becomes active.
constexpr int32_t kCharaActivationGroups = 60;
// Sides ("勢力"): the characters and their shots are sorted into eight.
constexpr int32_t kCharaSides = 8;
// The largest scale ("巨大化"): drawing and hit boxes ten times over.
constexpr int32_t kCharaMaxScale = 10;

// Operation (`g_CharaOperationLabels`).
enum : uint8_t { kCharaByPlayer = 0, kCharaByComputer = 1 };

// Hit box choices (`g_CharaHitBoxLabels`).
enum : uint8_t {
  kHitBoxCharaChara = 0,
  kHitBoxCharaShot = 1,
  kHitBoxShotChara = 2,
  kHitBoxFixed32 = 3,
};

// Players a character can be operated by: one ("1").
constexpr uint8_t kCharaPlayers = 1;
// The sides of characters and shots, 0 to 7.  A damaged file's side beyond
// them is taken by its low three bits, as play takes the hero's.
constexpr uint8_t kSideMask = 7;

class cEdChara : public cRecord {
 public:
  static constexpr int32_t kOriginalSize = 200;  // in the error lines of bad indexes
  uint16_t m_wTileX = 0;  // column of a placed character, in 32-pixel tiles
  uint16_t m_wTileY = 0;
  // The placed item (index into the stage's placed items) this character
  // carries and drops; -1 none.
  int32_t m_nCarriedItem = 0;
  uint8_t m_nInheritSource = 0;  // 0 none, 1 common palette, 2 stage palette
  int16_t m_sInheritIndex = 0;   // entry of that palette's character list; 0 none
  std::vector<uint8_t> m_InheritFlags = std::vector<uint8_t>(kCharaInheritGroups);
  std::string m_strName;
  std::vector<cEdCond> m_Conds;  // appearance conditions
  uint8_t m_nCondMode = 0;       // 0 all, 1 at least one
  uint8_t m_bCondOnce = 0;       // once held, held for the rest of the stage
  uint8_t m_nFacing = 0;         // facing at placement; 1 mirrors the flagged offsets
  // Placed copies + 1 times, each next copy moved by GetOffsetX / GetOffsetY
  // of the previous copy's number; 0 for a player-operated character.
  uint8_t m_nCopies = 0;
  int16_t m_sOffsetXBase = 0;
  int16_t m_sOffsetXStep = 0;
  int16_t m_sOffsetYBase = 0;
  int16_t m_sOffsetYStep = 0;
  uint8_t m_bMirrorX = 0;  // the x offset is negated for facing 1
  uint8_t m_bMirrorY = 0;
  int16_t m_sGraphic = 0;        // picture number; 0 no picture
  uint8_t m_nGraphicKind = 1;    // 4: a Bmp_CharaExc entry
  int16_t m_sPattern = 0;
  int16_t m_sAnimeSet = 0;       // AnimeSet entry
  uint8_t m_nZ = 3;              // drawing depth 0 to 7 ("Z座標")
  uint8_t m_bTransparent = 0;    // "透明"
  int16_t m_sCharaEffect1 = 0;   // CharaEffect started on creation; 0 none
  uint8_t m_nCharaEffect1Type = 0;   // its play mode (from 196)
  uint8_t m_nCharaEffect1Start = 1;  // its loop flag
  int16_t m_sCharaEffect2 = 0;   // CharaEffect started on death; 0 none
  uint8_t m_nCharaEffect2Type = 0;   // its play mode (from 196)
  // A block character: others stand on it and are pushed and crushed by it.
  uint8_t m_bBlockChara = 0;     // setting 127
  int16_t m_sSymbol = 0;         // "マーク番号", 0 to 119
  uint8_t m_nOperation = kCharaByComputer;
  uint8_t m_nPlayer = 0;         // `g_CharaPlayerLabels`: below kCharaPlayers
  uint8_t m_nSide = 1;           // the side ("勢力")  // setting 132
  uint8_t m_nCharaId = 0;        // "キャラID", 0 to 99
  uint8_t m_nFlying = 0;         // "飛行", `g_CharaBlockHitLabels`
  uint8_t m_bFacingLock = 1;     // "向き固定"
  uint8_t m_nInvincible = 0;     // "無敵", `g_CharaShotHitLabels`
  uint8_t m_nInvincibleTint = 0; // tint pair while invincible (from 285)
  uint8_t m_bZeroHitBoxes = 0;   // non-zero: zero-sized hit boxes  // setting 138
  int8_t m_cScale = 1;           // "巨大化", 1 to 10
  uint8_t m_bScrollSync = 0;     // "オートスクロールとシンクロ" (from 210)
  uint8_t m_bViewLimit = 0;      // the hero's view is limited to the view range
  uint8_t m_nViewRange = 0;      // "視界範囲(hbl)", 0 to 40
  int32_t m_nMaxHp = 10;         // "最大HP"
  int32_t m_nMaxSp = 0;          // "最大SP"
  int16_t m_sStopEase = 10;      // "止まりやすさ"
  uint8_t m_nHitBox = kHitBoxCharaChara;  // from 201
  int32_t m_nRamPower = 0;       // "体当たりの威力"
  int8_t m_cRamImpact = 0;       // "体当たりの衝撃", -20 to 20
  int16_t m_sEffect = 0;         // Effect entry
  int32_t m_nDefence = 0;        // "防御力" (from 168)
  uint8_t m_nImpactResist = 0;   // "衝撃耐性", 0 to 20
  int32_t m_nScore = 0;          // "倒したら獲得するスコア"
  uint8_t m_nSetting176 = 1;
  uint8_t m_bGroupMember = 0;    // activation sets the flag of the group number
  int16_t m_sGroup = 0;
  uint8_t m_nActivity = 0;       // where it must be to become active (`g_CharaScreenLabels`)
  uint8_t m_nAppear = 0;         // `g_CharaAppearLabels`
  std::vector<cEdFlow> m_Flows;

  // The defaults (SetDefaults); tile 0, 0.
  cEdChara();

  void RegisterFields(int32_t version) override;
  size_t RecordBytes() const override { return sizeof(*this); }
  // Cleared, carried item 0, 37 inherit flags of 0, then the defaults of
  // the members above.
  void SetDefaults();

  // The base block, the tile, the carried item, the inherit flags, the
  // conditions and the flows (test-play flows dropped unless kept), then
  // the upgrades of older files, Inherit and Validate.
  void Load(cRecordFile& file) override;
  // Validate, then all of it.
  void Save(cRecordFile& file) override;
  // Copies the flagged groups from the palette entry named by the inherit
  // reference (content/inherit.h).
  void Inherit();
  // Keeps the inherit reference and the database indexes inside their
  // lists, every value that play looks a table up with or moves by inside
  // the range its labels or status give (KeepValuesInRange), a
  // player-operated character single and with hit boxes, the player the
  // first, the side one of the eight; validates the flows and removes the
  // empty ones.
  void Validate();
  // Validate, with the flows' own validation left out when
  // `flowsValidated`: every flow has been validated since it last changed
  // (a flow's validation changes nothing the second time).
  void ValidateWith(bool flowsValidated);
  // The inherit reference kept inside its palette list: all of Validate
  // that another validation can change once the character has been
  // validated (the palettes may have grown since).
  void KeepInheritRef();
  // The values that index play's tables or enter its arithmetic, each
  // taken to the nearest end of its range (only a damaged file holds one
  // outside): the scale 1 to 10, the activation group 0 to 59, the side 0
  // to 7, the player 0, the kinds and switches their label lists, the
  // statuses the ranges of the status table.
  void KeepValuesInRange();
  // The palette references of the flows' commands, once the palettes are
  // loaded.
  void ValidateFlowCmds();
  // The same with the palettes' counts (CurrentPaletteCounts) given.
  void ValidateFlowCmds(const cPaletteCounts& palettes);

  // The move after placing copy `n`: n x step + base, negated for facing 1
  // when the axis is mirrored.
  int32_t GetOffsetX(int32_t n, int32_t facing) const;
  int32_t GetOffsetY(int32_t n, int32_t facing) const;

 private:
  void Upgrade(int32_t fileVersion);
};
