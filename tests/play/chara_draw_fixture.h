#pragma once
// Character drawing on a small screen: a game scene for the rectangles, a
// character sheet with one round picture (its mirrored view drawn
// mirrored), a mark sheet and a gauge sheet of known pixels, and character
// effects made in code.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/objects/chara_lists.h"
#include "play/scene_game.h"
#include "tests/media/media_fixture.h"

class CharaDrawFixture : public MediaFixture {
 public:
  // The effect entry i + 1 of each record (kind, duration, start, end,
  // A, B); entry 0 is none.  Parameters and working copies built.
  struct Rec {
    int32_t kind, duration, start, end, a, b;
  };
  // The colour of the picture's pixel (x, y) of the cell (0 transparent);
  // of the mark sheet's (x, y); of the gauge sheet's row r.
  static uint32_t SpritePixel(int32_t x, int32_t y);
  static uint32_t MarkPixel(int32_t x, int32_t y);
  static uint32_t GaugeRowColour(int32_t row);
  static constexpr uint32_t kBackdrop = 0x304050;

 protected:
  void SetUp() override;
  void TearDown() override;

  // The layer on a w x h screen at 32 bits, the sheets made and the
  // screen filled with palette colour 1.
  bool Start(Mode mode, int32_t w, int32_t h);
  static void SetEffects(const std::vector<Rec>& recs);
  // A computer character (or the hero) with a 32 x 32 cell, held on the
  // screen with its drawn rectangle's top-left at (x, y), of size factor
  // `factor`.
  cNpc& AddNpc(int32_t x, int32_t y, int32_t factor = 1);
  cHero& AddHero(int32_t x, int32_t y);

  // The screen's pixels without their alpha.
  static std::vector<uint32_t> Screen();
  // One pixel of the screen, without its alpha.
  static uint32_t ScreenAt(int32_t x, int32_t y);
  std::unique_ptr<cSceneGame> scene_;
  int32_t width_ = 0;
  int32_t height_ = 0;

 private:
  void Prepare(cChara& c, int32_t x, int32_t y, int32_t factor);
};
