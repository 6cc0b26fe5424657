// The gallery stage: its map, palette and placed objects.
#include "tools/make_demo/demo_gallery.h"

#include <string>
#include <vector>

#include "content/ed_stage.h"
#include "tools/make_demo/demo_gallery_parts.h"
#include "tools/make_demo/demo_palette.h"
#include "tools/make_demo/demo_stage.h"

namespace demo {
namespace {

constexpr int32_t kGalleryHitLevel = 11;

const std::vector<std::string>& GalleryStageMap() {
  static const std::vector<std::string> map = {
      "........................................",
      "........................................",
      "........................................",
      "........................................",
      "........................................",
      "...........K............................",
      "........................................",
      "........................................",
      "........................................",
      "........................................",
      "........................................",
      "........................................",
      "..H..m..............d...................",
      "####################################X###",
      "########################################",
  };
  return map;
}

void PlaceGalleryObjects(cEdStage& stage) {
  const std::vector<std::string>& map = GalleryStageMap();
  for (int32_t y = 0; y < static_cast<int32_t>(map.size()); ++y) {
    for (int32_t x = 0; x < static_cast<int32_t>(map[y].size()); ++x) {
      switch (map[y][x]) {
        case '#': stage.m_PlacedBlocks.push_back(PlacedAt(GalleryGround(), x, y)); break;
        case 'H':  // with the gift box under its feet, taken at the start
          stage.m_PlacedCharas.push_back(PlacedAt(DemoHero(), x, y));
          stage.m_PlacedItems.push_back(PlacedAt(GalleryGiftBox(), x, y));
          break;
        case 'K': stage.m_PlacedCharas.push_back(PlacedAt(GalleryConductor(), x, y)); break;
        case 'd': stage.m_PlacedCharas.push_back(PlacedAt(GalleryDummy(), x, y)); break;
        case 'X': stage.m_PlacedCharas.push_back(PlacedAt(GalleryExitPad(), x, y)); break;
        case 'b': stage.m_PlacedItems.push_back(PlacedAt(GalleryGiftBox(), x, y)); break;
        case 'm': stage.m_PlacedItems.push_back(PlacedAt(GalleryMusicBox(), x, y)); break;
        default: break;
      }
    }
  }
}

void BuildGalleryStage(cEdStage& stage) {
  stage.Clear();
  const std::vector<std::string>& map = GalleryStageMap();
  stage.m_strName = "Gallery";
  stage.m_nWidth = static_cast<int32_t>(map[0].size());
  stage.m_nHeight = static_cast<int32_t>(map.size());
  stage.SetHitLevel(kGalleryHitLevel);
  stage.m_nBgm = kGalleryMidiBgm;
  stage.m_nInvinciblePlayer = 60;
  stage.m_bShowHud = 1;  // the status bar is shown
  stage.m_Names.resize(kStageNameEntries);
  stage.m_BgLayers[0].m_nFillColour = Shade(kRampSky, 10);
  // Entries in the order of demo_gallery_parts.h.
  stage.m_Palette.m_Blocks.push_back(GalleryGround());
  for (cEdChara c : {DemoHero(), GalleryConductor(), GalleryDummy(), GallerySpark(),
                     GalleryExitPad()})
    stage.m_Palette.m_Charas.push_back(c);
  for (cEdItem i : {GalleryGiftBox(), GalleryMusicBox(), GalleryChime(), DemoItem('c')})
    stage.m_Palette.m_Items.push_back(i);
  PlaceGalleryObjects(stage);
}

}  // namespace

const MapStage kGalleryStage = {"gallery.stg4", "stg4\\gallery.stg4_809", GalleryStageMap,
                                BuildGalleryStage};

}  // namespace demo
