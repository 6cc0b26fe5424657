#pragma once
// The two building blocks of every menu: the command box, a framed list of
// the enabled entries of a menu list (16 pixels per row), and the menu
// cursor, a stack of cursor positions (the top is the menu level in use)
// moved by the direction word on a grid with wrap-around or down a
// scrolling list with page jumps.
#include <cstdint>
#include <vector>

#include "project/system_data_items.h"

struct DDSURFACEDATA;

// Menu entries: nValue non-zero shows the entry; rows count shown entries
// only.
using MenuList = std::vector<cNamedValue>;

class cCmd {
 public:
  // The box of the shown entries at (x, y) with the 16-pixel system font:
  // (longest text in characters + 1) x 16 wide, 16 per row; the texts
  // start 16 pixels in (the cursor's column).  Nothing when no shown entry
  // has text.
  static void Draw(DDSURFACEDATA* surface, int32_t x, int32_t y, const MenuList& list);
  // The left edge that centres the box on x (x itself when nothing shows).
  static int32_t GetLeft(int32_t x, const MenuList& list);
  static int32_t CountEnabled(const MenuList& list);
  // The list index of shown row n; 0 (with a debug message) past the end.
  static int32_t GetCmdNum(int32_t n, const MenuList& list);
  // The longest shown text in characters (a double-byte character counts
  // once).
  static int32_t WidestText(const MenuList& list);
};

// One menu level: the cursor's column and row, and where its picture is
// drawn.
struct MENUCURSORPOS {
  int32_t nColumn = 0;
  int32_t nRow = 0;
  int32_t x = 0;
  int32_t y = 0;
};

// Direction bits of the menu input word.
constexpr uint16_t kMenuLeft = 1;
constexpr uint16_t kMenuRight = 2;
constexpr uint16_t kMenuUp = 4;
constexpr uint16_t kMenuDown = 8;

// Button bits of the menu input word: decide, cancel, and the ranking
// buttons (show or hide the ranking, its next kind).
constexpr uint16_t kButtonDecide = 1;
constexpr uint16_t kButtonCancel = 2;
constexpr uint16_t kButtonRanking = 4;
constexpr uint16_t kButtonRankingKind = 8;

// System sounds the menus play (entries of the project's sound table).
constexpr int32_t kSoundCursor = 0;
constexpr int32_t kSoundDecide = 1;
constexpr int32_t kSoundCancel = 2;
constexpr int32_t kSoundRefused = 3;
constexpr int32_t kSoundMenuOpen = 4;  // also the pause
constexpr int32_t kSoundSaved = 5;
constexpr int32_t kSoundRanking = 6;

// Where a scrolling list stands on the screen, for MoveList.
struct MENULISTGEOMETRY {
  int32_t axis = 1;   // 0: the entries run along x (columns), 1: along y (rows)
  int32_t base = 0;   // the first visible entry's place along the axis
  int32_t step = 0;   // pixels from one entry to the next
  int32_t other = 0;  // the cursor's place across the axis
  int32_t page = 0;   // entries visible at once
};

class cMenuCursor {
 public:
  cMenuCursor() { Reset(); }

  // One zeroed level.
  void Reset();
  // A new level on top: zeroed, or with bCopy a copy of the level below.
  void Push(int32_t bCopy);
  // Back one level (nothing with a single level).  The level uncovered is
  // zeroed (mode 0), kept as it was (1), or takes the removed level's
  // values (2).
  void Pop(int32_t mode);
  // Grid move with wrap-around: left beats right, up beats down.  Nothing
  // when columns or rows is negative.
  void MoveGrid(uint16_t dir, int32_t left, int32_t top, int32_t dx, int32_t dy, int32_t columns,
                int32_t rows);
  // List move along the list's axis; *top is the first visible index; up
  // and down scroll at the window's edges; with bPaging right and left
  // jump a page.  The index is kept in 0..count-1 and the top in
  // 0..max(count - page, 0).
  void MoveList(uint16_t dir, const MENULISTGEOMETRY& list, int32_t* top, int32_t count,
                int32_t bPaging);

  // The level in use, and the one below it (null with a single level).
  MENUCURSORPOS& Current() { return m_Stack.back(); }
  MENUCURSORPOS* Below() { return m_Stack.size() >= 2 ? &m_Stack[m_Stack.size() - 2] : nullptr; }
  int32_t Depth() const { return static_cast<int32_t>(m_Stack.size()); }

 private:
  std::vector<MENUCURSORPOS> m_Stack;  // bottom first, never empty
};

extern cMenuCursor g_MenuCursor;
