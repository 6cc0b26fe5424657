#pragma once
// The drawing of the rankings: the ranking table of one kind and the
// stage-result panel.
#include <cstdint>
#include <vector>

struct DDSURFACEDATA;

// The stage-result panel at (x, y); places holds one entry per ranking
// kind, -1 where the run reached no new place.
void DrawStageResult(DDSURFACEDATA* surface, int32_t x, int32_t y,
                     const std::vector<int32_t>& places);
