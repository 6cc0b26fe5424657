#pragma once
// The small records inside a stage: its area records, its background
// layers and the entries of its name table.
#include <cstdint>
#include <string>

#include "core/record.h"

// An area record: which edges of the view, moved outward by their
// distances, an object may not pass entirely without leaving the area.
// Stage play checks characters against the first two, a third kind of
// object against the third and the hero against the fourth or fifth.
class cEdStageParam : public cRecord {
 public:
  int32_t m_bLeft = 0;  // edge flags: non-zero, the edge counts
  int32_t m_bRight = 0;
  int32_t m_bTop = 0;
  int32_t m_bBottom = 0;
  int32_t m_nLeft = 0;  // distances beyond the view, in tiles
  int32_t m_nRight = 0;
  int32_t m_nTop = 0;
  int32_t m_nBottom = 0;

  // The right, top and bottom flags only from version 125.
  void RegisterFields(int32_t version) override;
  size_t RecordBytes() const override { return sizeof(*this); }
  // All eight, in the order above.
  void Set(int32_t left, int32_t right, int32_t top, int32_t bottom, int32_t leftDistance,
           int32_t rightDistance, int32_t topDistance, int32_t bottomDistance);
};

// One background layer: a picture tiled behind or in front of the stage,
// or a plain fill of the screen, with parallax or automatic scrolling.
class cEdBgLayer : public cRecord {
 public:
  int32_t m_bShown = 1;       // from 62
  int32_t m_bPlainFill = 0;   // the layer fills the screen with the fill colour
  int32_t m_nFillColour = 16; // palette colour number of the plain fill
  int32_t m_nFront = 0;       // 0 behind the stage, 1 in front of it
  double m_dFactorX = 0.1;    // parallax factor, or auto-scroll speed in pixels per frame (from 61)
  double m_dFactorY = 0.1;
  int32_t m_bAutoX = 0;       // the layer scrolls by itself (from 61)
  int32_t m_bAutoY = 0;
  std::string m_strPicture;
  double m_dOffsetX = 0;      // current auto-scroll offset (from 62)
  double m_dOffsetY = 0;

  // The defaults above.
  cEdBgLayer();

  // Shown (from 62), plain fill, fill colour, front; the factors from 61
  // (two int32 of an older layout before); auto x and y from 61; the
  // offsets from 62 (two int32 of an older layout in version 61); the
  // picture.
  void RegisterFields(int32_t version) override;
  size_t RecordBytes() const override { return sizeof(*this); }
  void SetDefaults();
};

// One entry of the stage's name table: the text of one stage variable.
// The player loads, copies and saves them without reading them.
class cEdNameEntry : public cRecord {
 public:
  std::string m_strName;

  void RegisterFields(int32_t version) override;
  size_t RecordBytes() const override { return sizeof(*this); }
};
