#pragma once
// Glyph sheets: a font's characters rendered once into the cells of a
// colour-keyed surface and then blitted like sprites.  The half-width
// sheet (kind 0) holds every single-byte code in the cell of its number;
// the full-width sheet (kind 1) takes two-byte characters in the order
// they are added, until it is full.
#include <cstdint>
#include <vector>

#include "media/draw/dd_types.h"

// One character of a sheet: its two bytes, its cell number and the cell's
// top-left pixel.
struct GLYPHENTRY {
  char szCode[3] = {0, 0, 0};
  int32_t nIndex = 0;
  int32_t nX = 0;
  int32_t nY = 0;
};

class cFastFont {
 public:
  static constexpr int32_t kHalf = 0;
  static constexpr int32_t kFull = 1;

  cFastFont() = default;
  ~cFastFont() { Release(); }
  cFastFont(const cFastFont&) = delete;
  cFastFont& operator=(const cFastFont&) = delete;

  // Makes the sheet of columns x rows cells, colour-keyed and empty (the
  // glyph list too).  False when the surface cannot be made (a size of 0 or
  // below, or too large).
  bool Init(int32_t nKind, int32_t nCellWidth, int32_t nCellHeight, int32_t nColumns,
            int32_t nRows);
  // Releases the sheet and empties the list.
  void Release();

  // Appends a two-byte code in the next free cell: 1, or 0 when the sheet
  // is full.
  int32_t AddChar(const char* code);
  // The first entry of the code, or null.
  const GLYPHENTRY* Find(const char* code) const;

  // Blits the cell of a single-byte code (cell code mod columns, code /
  // columns) to (x, y); bTransparent 1 leaves out the key.
  void DrawHalf(DDSURFACEDATA* target, int32_t x, int32_t y, uint8_t code, int32_t bTransparent);
  // Blits the cell of a two-byte code: 1, or 0 when the code is not in the
  // list (nothing drawn).
  int32_t DrawFull(DDSURFACEDATA* target, int32_t x, int32_t y, const char* code,
                   int32_t bTransparent);

  // Top-left pixel of cell n.
  int32_t CellX(int32_t n) const { return (n % m_nColumns) * m_nCellWidth; }
  int32_t CellY(int32_t n) const { return (n / m_nColumns) * m_nCellHeight; }

  int32_t m_nKind = 0;
  int32_t m_nCellWidth = 0;
  int32_t m_nCellHeight = 0;
  int32_t m_nColumns = 0;
  int32_t m_nRows = 0;
  int32_t m_nCapacity = 0;
  int32_t m_nCount = 0;
  DDSURFACEDATA m_Sheet;
  std::vector<GLYPHENTRY> m_CharList;
};

// The two-byte characters a full-width sheet is first filled with, in
// order: 256 characters, 512 bytes.
extern const char* const g_FastFontFullList;
