// The drawing of the rankings.
#include "scene/ranking_draw.h"

// The panel is drawn by the ranking pages' drawing, which comes with the
// stage end.
void DrawStageResult(DDSURFACEDATA*, int32_t, int32_t, const std::vector<int32_t>&) {}
