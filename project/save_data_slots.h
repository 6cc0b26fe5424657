#pragma once
// The story save slots user_data\story\Story01.dat to Story99.dat (slots 0
// to 98), their summaries for the slot menus, and what the slot list shows.
#include <cstdint>
#include <string>
#include <vector>

#include "project/save_data.h"

struct DDSURFACEDATA;

constexpr int32_t kSaveSlotCount = 99;

// The summary of one slot, in memory only.
class cSaveSlotInfo {
 public:
  int32_t bUsed = 0;
  SYSTEMTIME stTime;

  // Used, with the record's save time.
  void SetFrom(const cSaveData& save);
  // "%04d/%02d/%02d %02d:%02d\n" with the year, month, day, hour and
  // minute of a used slot; empty for an unused one.
  std::string DateText() const;
  // DateText in the 16-pixel system font with its top-left at (x, y);
  // nothing for an unused slot.
  void DrawDate(DDSURFACEDATA* surface, int32_t x, int32_t y) const;
};

// The summaries of slots 0 to 98.
extern std::vector<cSaveSlotInfo> g_SaveSlotList;

// Reads a whole save file (a slot, Challenge.dat) into `save`.  0, with
// `save` unchanged, when the file cannot be opened, is newer than this
// program, is damaged or is larger than a save may be (project/user_files.h).
// Bytes after the record are ignored, with a line in the run report.  `why`
// (may be null) says why a file that is there was not read.
int32_t LoadSaveFile(cSaveData& save, const std::string& path, FileNotRead* why = nullptr);

// The prefix of the story slots and the slot's number + 1 as two digits
// with ".dat"; 0 and an empty path for a slot outside 0 to 98.
int32_t GetStorySlotPath(std::string& path, int32_t slot);

// Every summary from its slot's file: used when the file is there and
// its record reads whole (a missing, newer or damaged file is unused; the
// run report names each such file that is there once in the run).
// Summaries past slot 98 are unused.
void ScanSaveSlots(std::vector<cSaveSlotInfo>& slots);

// The slot list: a message-window frame around a box of 320 x count x 16
// pixels at (x, y), one 16-pixel row per slot from `first`.
constexpr int32_t kSaveSlotListWidth = 320;
constexpr int32_t kSaveSlotRowHeight = 16;
constexpr int32_t kSaveSlotLineColour = 240;  // palette colour of the row lines
constexpr int32_t kSaveSlotNumberX = 16;      // from the box's left
constexpr int32_t kSaveSlotDateX = 64;

struct SaveSlotRow {
  int32_t nY = 0;         // top of the row
  int32_t bLine = 0;      // a 320 x 1 line at nY + 15 (every row but the last)
  int32_t nSlot = -1;     // the slot shown; -1 past the slots
  std::string strNumber;  // "%d" of nSlot + 1, at x + 16; empty without a slot
  std::string strDate;    // DateText, at x + 64
};

struct SaveSlotListLayout {
  int32_t nX = 0;
  int32_t nY = 0;
  int32_t nWidth = kSaveSlotListWidth;
  int32_t nHeight = 0;
  std::vector<SaveSlotRow> rows;
};

// What the slot list shows; a count below 0 shows no row, one above 99
// shows 99.
SaveSlotListLayout LayOutSaveSlotList(int32_t x, int32_t y, const std::vector<cSaveSlotInfo>& slots,
                                      int32_t first, int32_t count);
// Draws that list on `surface` (save_data_slots_draw.cpp): the 16-pixel
// system font's message-window frame around the box, each row's line in
// palette colour 240, its slot number and date.
void DrawSaveSlotList(DDSURFACEDATA* surface, int32_t x, int32_t y,
                      const std::vector<cSaveSlotInfo>& slots, int32_t first, int32_t count);

// The local time as a save stamps it.  Tests replace the clock with a
// source of their own; null puts the clock back.
void GetLocalTime(SYSTEMTIME& time);
void SetLocalTimeSource(void (*source)(SYSTEMTIME& time));
