#pragma once
// The scroll state of one screen axis, with the map's geometry along it:
// margin, size, extent, tile pitch and row shift, so that every rule turns
// pixels into tiles and clamps objects the same way.
#include <cstdint>

class cScrollAxis {
 public:
  double m_dPos = 0;       // map pixel at the left (top) edge of the view
  int32_t m_bClamped = 0;  // the last Clamp met a limit
  int32_t m_nAxis = 0;     // 0 horizontal, 1 vertical
  int32_t m_nView = 0;     // 640 or 480
  int32_t m_nMin = 0;      // current limits of the view's edges, map pixels
  int32_t m_nMax = 0;
  int32_t m_nBaseMin = 0;  // the stage's bounds
  int32_t m_nBaseMax = 0;
  int32_t m_nMargin = 0;  // tiles
  int32_t m_nExtent = 0;  // map size in pixels, margins included
  int32_t m_nTiles = 0;   // map size in tiles, margins included
  int32_t m_nPitch = 0;   // horizontal: row pitch of the grid; vertical: rows
  int32_t m_nRowShift = 0;
  double m_dAutoSpeed = 0;  // pixels per sub-step
  int32_t m_bAuto = 0;

  // Keeps the position inside the limits; a view ending exactly at the
  // upper limit counts as clamped.
  void Clamp();
  void Advance();
  // `value` in tenths of a pixel per frame; the speed is per sub-step.
  void SetAutoScroll(int32_t on, int32_t value);
  // Tile numbers of the stage without its margin.
  void SetRange(int32_t first, int32_t last, int32_t useFirst, int32_t useLast);
  // 1 while the axis scrolls by itself and is not held at a limit.
  bool IsAutoMoving() const { return m_dAutoSpeed != 0 && m_bClamped == 0; }
};
