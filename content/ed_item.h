#pragma once
// Item definitions: one kind of item, as a palette entry, an item placed in
// a stage (then with its tile position), the item a block gives when
// touched, or the item a character carries.  An item has a picture and a
// placement offset, says whether and how often the hero can take it, what
// is played and shown on taking it, and the item commands run on the taker.
#include <cstdint>
#include <string>
#include <vector>

#include "content/ed_cmd.h"
#include "content/ed_cond.h"
#include "core/record.h"

// The number of property groups an item may inherit.
constexpr int32_t kItemInheritGroups = 13;

// Take modes (`g_ItemTakeLabels`).
enum : uint8_t { kItemTakeOnce = 0, kItemTakeAlways = 1, kItemTakeNever = 2 };

class cEdItem : public cRecord {
 public:
  static constexpr int32_t kOriginalSize = 132;  // in the error lines of bad indexes
  // The members of the base block are declared in the order it stores
  // them, so that they follow each other in few runs of bytes.
  uint8_t m_nInheritSource = 0;  // 0 none, 1 common palette, 2 stage palette
  int16_t m_sInheritIndex = 0;   // entry of that palette's item list; 0 none
  uint8_t m_nCondMode = 0;       // 0 all, 1 at least one
  uint8_t m_bCondOnce = 0;       // once held, held for the rest of the stage
  int16_t m_sOffsetX = 0;        // pixels added to the x position when placed or summoned
  int16_t m_sOffsetY = 0;
  int16_t m_sGraphic = 0;        // picture number within the graphic kind
  uint8_t m_nGraphicKind = 2;    // the item sheet
  int16_t m_sPattern = 0;
  // Stored, copied and inherited with the item; play gives it no effect.
  uint8_t m_nSpare = 6;
  uint8_t m_bHidden = 0;
  uint8_t m_bOverlay = 0;        // 1: an overlay cell is drawn over the item
  int16_t m_sOverlay = 0;        // overlay cell: column index / 15, row index mod 15
  uint8_t m_bPickupDisplay = 1;  // taking it shows its picture in the messages
  uint8_t m_nTakeMode = kItemTakeOnce;
  int8_t m_cScale = 1;           // drawing scale, 1 to 10
  int16_t m_sSound = 0;          // Sound entry played on taking; 0 none
  uint16_t m_wTileX = 0;  // column of a placed item, in 32-pixel tiles
  uint16_t m_wTileY = 0;
  std::vector<uint8_t> m_InheritFlags = std::vector<uint8_t>(kItemInheritGroups);
  std::string m_strName;
  std::vector<cEdCond> m_Conds;  // tested for the hero
  std::vector<cEdCmd> m_Cmds;    // item commands run on the taker

  // The defaults (SetDefaults); tile 0, 0.
  cEdItem();

  void RegisterFields(int32_t version) override;
  size_t RecordBytes() const override { return sizeof(*this); }
  // Cleared, 13 inherit flags of 0, the item sheet, pick-up display on,
  // scale 1, spare value 6.
  void SetDefaults();

  // The base block, the tile, the inherit flags, the conditions and the
  // commands, then the upgrade of older files, Inherit and Validate.
  void Load(cRecordFile& file) override;
  // Validate, then all of it.
  void Save(cRecordFile& file) override;
  // Copies the flagged groups from the palette entry named by the inherit
  // reference (content/inherit.h).
  void Inherit();
  // Keeps the inherit reference and the sound inside their lists, the
  // scale 1 to 10 and the graphic kind and take mode among their labels;
  // makes every command an item command and validates it.
  void Validate();
  // Validate; with `cmdsValidated`, every command has been validated since
  // it last changed, and those already item commands are not again.
  void ValidateWith(bool cmdsValidated);
  // The inherit reference kept inside its palette list: all of Validate
  // that another validation can change once the item has been validated
  // (the palettes may have grown since).
  void KeepInheritRef();
  // The palette references of the commands, once the palettes are loaded.
  void ValidateCmds();
  // The same with the palettes' counts (CurrentPaletteCounts) given.
  void ValidateCmds(const cPaletteCounts& palettes);
};

// Entry `index` of the item list of palette `list` (1 the common palette,
// 2 the stage's); null for another list or an index outside it.
const cEdItem* GetPaletteItem(int32_t list, int32_t index);
