#pragma once
// The gallery's pieces: its database entries, its palette's order and the
// definitions that act in it (demo_gallery_tour.cpp, demo_gallery_parts.cpp).
#include <cstdint>

#include "content/ed_block.h"
#include "content/ed_chara.h"
#include "content/ed_item.h"

namespace demo {

// Character effects the show stage does not define, from entry 3 on (the
// show's are 1 burst and 2 blink); screen effects likewise (1 shake, 2
// zoom).
constexpr int32_t kGalleryFirstDrawMode = 3;
constexpr int32_t kGalleryDrawModes[] = {2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
constexpr int32_t kGalleryFirstScreenEffect = 3;
constexpr int32_t kGalleryScreenEffects[] = {1, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13};
// The entry of a character-effect kind of the list above; 0 for others.
constexpr int32_t GalleryDrawModeEntry(int32_t kind) {
  int32_t entry = kGalleryFirstDrawMode;
  for (int32_t k : kGalleryDrawModes) {
    if (k == kind) return entry;
    ++entry;
  }
  return 0;
}
// Music entries.
constexpr int32_t kGalleryMidiBgm = 2;
constexpr int32_t kGalleryOggBgm = 3;
// The show stage's entries the gallery uses too.
constexpr int32_t kGallerySparkEffect = 1;
constexpr int32_t kGallerySignPicture = 1;
constexpr int32_t kGalleryJumpSound = 1;

// The stage palette, in order (entry 0 of each list is the empty one).
constexpr uint16_t kGalleryGroundBlock = 1;
constexpr uint16_t kGallerySparkChara = 4;
constexpr uint16_t kGalleryChimeItem = 3;
constexpr uint16_t kGalleryCoinItem = 4;

// Pictures.
constexpr int16_t kConductorPicture = 8;
constexpr int16_t kDummyPicture = 4;
constexpr int16_t kSparkPicture = 6;
constexpr int16_t kGalleryHeroPicture = 1;

cEdBlock GalleryGround();
cEdChara GalleryConductor();
cEdChara GalleryDummy();
cEdChara GallerySpark();
cEdChara GalleryExitPad();
cEdItem GalleryGiftBox();
cEdItem GalleryMusicBox();
cEdItem GalleryChime();

}  // namespace demo
