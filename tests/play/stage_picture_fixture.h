#pragma once
// A game scene over a 20 x 15 stage made in code with the drawing layer at
// 640 x 480: a coloured test picture as the first background layer, a
// floor and a block on the map, the block sheet and the overlay sheet with
// coloured cells, and a palette whose colours are all different.  The
// picture drawn is read back whole, or cut down to every fourth pixel for
// the golden images.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "play/scene_game.h"
#include "project/db_effect.h"
#include "tests/media/media_fixture.h"

class StagePictureTest : public MediaFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The drawing layer in `mode` with the sheets and the test picture.
  bool StartLayer(Mode mode);
  // A surface of w x h filled by `colour` (x, y) -> 0xRRGGBB, where 0 is
  // the transparent colour.
  static bool MakeSheet(int32_t row, int32_t w, int32_t h,
                        const std::function<uint32_t(int32_t, int32_t)>& colour);
  cHero& AddHero(int32_t col, int32_t row);
  void SetTile(int32_t col, int32_t row, int16_t graphic);
  // Screen-effect records 1.. (entry 0 is none), with their parameter sets.
  static void SetScrEffects(const std::vector<cDbScrEffect>& records);
  static cDbScrEffect ScrEffect(int32_t kind, std::vector<int32_t> values);

  // The picture as the screen gets it, 0xFFRRGGBB, 640 x 480.
  static std::vector<uint32_t> Picture();
  // Every fourth pixel of every fourth row: 160 x 120.
  static std::vector<uint32_t> Small(const std::vector<uint32_t>& picture);
  // The picture compared with golden image `name` (160 x 120) of the mode.
  void ExpectSmallGolden(const std::string& name, Mode mode);

  std::unique_ptr<cSceneGame> scene_;
  std::vector<int32_t> sounds_;
};
