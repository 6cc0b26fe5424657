#pragma once
// The world map of the story mode (data\WorldMap.dat): a grid of cells,
// each showing one chip kind, with icons placed on cells, the start cell
// of a new run and what is drawn behind the map.  Loaded once at start-up
// into g_WorldMapData and only read afterwards.
//
// File after the version word: the map's base block (int32 8, nWidth,
// nHeight, nPitch, nPitch_Shift, nStartX, nStartY, nBackColor,
// bBackPicture, int32 2, strName, strBackPicture); int32 chip count and
// the chips; int32 cell count and the cells as uint32; vIcon and vIcon2,
// each an int32 count and the icons.  Nothing follows.
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "core/record.h"
#include "project/world_icon.h"

// A chip kind: a 32 x 32 picture of the chip bitmap (picture n at column
// n mod 5, row n / 5) and whether a cell showing it can be entered.
class cWorldChip : public cRecord {
 public:
  int32_t nExtra = 0;  // no role in play
  int32_t bBlock = 0;  // a cell showing this chip cannot be entered
  int32_t nGraphic = 0;
  std::string strExtra;  // no role in play
  std::string strName;

  void RegisterFields(int32_t version) override;
  size_t RecordBytes() const override { return sizeof(*this); }
};

// The largest grid SetSize makes: 16M cells, 64 MB.
constexpr int32_t kMaxWorldMapCells = 1 << 24;

class cWorldMapData : public cRecord {
 public:
  int32_t nWidth = 20;   // columns
  int32_t nHeight = 15;  // rows
  // Cells per stored row: the smallest power of two not below nWidth, and
  // its log2.  Columns nWidth to nPitch - 1 are padding.
  int32_t nPitch = 32;
  int32_t nPitch_Shift = 5;
  std::vector<cWorldChip> vChip;  // a cell value is an index into it
  // Cell (x, y) is element x + (y << nPitch_Shift).
  std::vector<uint32_t> vCell;
  std::vector<cWorldIcon> vIcon;
  std::vector<cWorldIcon> vIcon2;  // kept with the file, not used in play
  int32_t nStartX = 9;  // start cell of a new run
  int32_t nStartY = 7;
  int32_t nBackColor = 16;   // palette number filling the screen behind the map
  int32_t bBackPicture = 0;  // draw the background picture over that fill
  std::string strName;
  std::string strBackPicture;

  // The defaults (SetDefaults).
  cWorldMapData();

  void RegisterFields(int32_t version) override;
  size_t RecordBytes() const override { return sizeof(*this); }
  // "ワールド", 20 x 15 cells of chip 0, start (9, 7), back colour 16; ten
  // chips, 0 to 4 blocking ("通行不可"), 5 to 9 not ("通行可"), chip i
  // showing picture i; no icons; one default icon "デフォルト" in vIcon2.
  void SetDefaults();
  // The four grid values and the cells are taken as the file gives them
  // (a cell count other than nHeight x nPitch stays so); then Normalize.
  void Load(cRecordFile& file) override;
  // Normalize, then the file after the version word.
  void Save(cRecordFile& file) override;
  // The start cell clamped from above into the grid (a negative one stays);
  // icons of vIcon at column nWidth or row nHeight and beyond removed.
  void Normalize() override;

  // Resizes the grid, keeping the cells that stay inside.  0, and nothing
  // changed, for a width or height below 1 or a grid of more than
  // kMaxWorldMapCells cells.
  int32_t SetSize(int32_t width, int32_t height);

  // Index in vCell of cell (x, y): x clamped into the grid, y clamped from
  // above, a negative y giving row 0.  Out of vCell only when the grid
  // values do not fit the cells (a damaged file).
  int32_t CellIndex(int32_t x, int32_t y) const;
  // The cell's chip number and chip, through the checked access: a bad
  // index writes its error line, asks the window to close and gives the
  // first element (0, or a cleared chip when there is none).
  uint32_t GetCell(int32_t x, int32_t y) const;
  const cWorldChip& GetChip(int32_t x, int32_t y) const;

  // The first icon of vIcon on cell (x, y), or null.
  const cWorldIcon* FindIcon(int32_t x, int32_t y) const;
  // FindIcon on the cell that a menu-cursor state holds in its first two
  // int32 (the world-map scene keeps the map column and row there).
  template <class CursorState>
  const cWorldIcon* FindIconAt(const CursorState& state) const {
    static_assert(std::is_trivially_copyable_v<CursorState> && sizeof(CursorState) >= 8);
    int32_t cell[2];
    std::memcpy(cell, &state, sizeof cell);
    return FindIcon(cell[0], cell[1]);
  }
  // 1 when a stage entry of a placed icon has stage key `key` and the same
  // set-variable triple (only bSetVar 0 when bSetVar is 0).
  int32_t IsStageOnMap(const std::string& key, int32_t bSetVar, int32_t nSetVar,
                       int32_t nSetValue) const;
};

// The key under which the map counts an entry's stage: the stage file
// without its extension, cut before its last "-1", then ".":
// "stage3-1.stg4_809" and "stage3.stg4_809" both give "stage3.".
std::string WorldStageKey(const std::string& stageFile);

// The map of the run.  Start-up reads data\WorldMap.dat into it with
// LoadRecordFile (core/record.h), so that a damaged file leaves it as it was.
extern cWorldMapData g_WorldMapData;

// CellIndex of g_WorldMapData.
int32_t WorldMapCellIndex(int32_t x, int32_t y);
