#pragma once
// The descriptions of the three formation-specific values of each shot
// formation and of the three values of each shot movement type: a caption,
// the range the parameter-change code keeps a changed value in, and the
// editor's default.  A value a formation or type does not use has an empty
// caption and 0, 0, 0.
#include <cstdint>

struct SHOTPARAMDESC {
  const char* pCaption;
  int32_t nMin;
  int32_t nMax;
  int32_t nDefault;
};

constexpr int32_t kShotFormationCount = 6;
constexpr int32_t kShotMoveTypeCount = 10;
constexpr int32_t kShotParamValues = 3;

extern const SHOTPARAMDESC g_ShotFormationParams[kShotFormationCount][kShotParamValues];
extern const SHOTPARAMDESC g_ShotMoveTypeParams[kShotMoveTypeCount][kShotParamValues];

// The description of value i (0 to 2) of a formation or movement type; the
// empty description for a formation, type or value outside the tables.
const SHOTPARAMDESC& FormationParamDesc(int32_t formation, int32_t value);
const SHOTPARAMDESC& MoveTypeParamDesc(int32_t moveType, int32_t value);
