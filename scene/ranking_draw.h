#pragma once
// The drawing of the rankings: the ranking table of one kind and the
// stage-result panel, with the 16-pixel system font.
#include <cstdint>
#include <vector>

class cRankList;
class cRanking;
struct DDSURFACEDATA;

// The place symbol's cell on the accessory sheet (system surface 49).
constexpr int32_t kPlaceSymbolX = 16;
constexpr int32_t kPlaceSymbolY = 48;

// The ranking table of `list`, ranking kind `kind`, at (x, y): a framed
// box of 270 x 350, the header with the kind's label, one row of 16
// pixels per used entry (place, name, value; the clear time as a time),
// the hint to switch kinds when the game mode keeps two or more, and the
// place symbol on row `highlighted` (-1: none).  Nothing on a null surface.
void DrawRankList(const cRankList& list, DDSURFACEDATA* surface, int32_t x, int32_t y, int32_t kind,
                  int32_t highlighted);
// List `kind` of `ranking` as above; nothing for a kind it does not hold.
void DrawRanking(const cRanking& ranking, DDSURFACEDATA* surface, int32_t x, int32_t y,
                 int32_t kind, int32_t highlighted);

// The stage-result panel at (x, y): the run's totals of the kinds the
// stage shows and the game mode keeps (all the stage shows after a direct
// start), labelled, in a frame; then one place symbol per entry of
// `places` that is not -1, from y down.  Nothing when no row shows.
void DrawStageResult(DDSURFACEDATA* surface, int32_t x, int32_t y,
                     const std::vector<int32_t>& places);
