// Animation effects and pictures: size and place of a hit effect, the
// stretch of a commanded one, the animation's end and freeze, bad effect
// numbers, a picture's time in wait loops and its surface's place.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/random.h"
#include "engine/state/engine_hooks.h"
#include "media/draw/dd_surface_lists.h"
#include "play/scene_game.h"
#include "play/show/show_install.h"
#include "project/database.h"
#include "project/frame_tables.h"
#include "tests/engine/engine_world.h"

namespace {

class EffectTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    ResetEngineHooks();
    g_Database.SetDefaults();
    scene_ = std::make_unique<cSceneGame>();
  }
  void TearDown() override {
    scene_->ClearPictures();
    scene_.reset();
    g_EffectFrameTables.clear();
    g_Database.SetDefaults();
    ResetEngineHooks();
    EngineFixture::TearDown();
  }

  // Effect 1: cells of w x h, frames (picture, tenths).
  static void MakeEffect(int32_t w, int32_t h, int32_t scalable,
                         std::vector<std::pair<int32_t, int32_t>> frames) {
    g_Database.m_Effect.resize(2);
    cDbEffect& e = g_Database.m_Effect[1];
    e.m_nCellWidth = w;
    e.m_nCellHeight = h;
    e.m_bScalable = scalable;
    e.m_Frames.clear();
    for (auto [picture, tenths] : frames) {
      cDbEffectFrame& f = e.m_Frames.emplace_back();
      f.m_nPicture = picture;
      f.m_nDuration = tenths;
    }
    BuildEffectFrameTables(g_EffectFrameTables);
  }

  std::unique_ptr<cSceneGame> scene_;
};

TEST_F(EffectTest, HitEffectSitsOnTheOverlapScaledAndJittered) {
  // Struck (100, 100)-(131, 131), striking (120, 110)-(151, 141): overlap
  // (120, 110)-(131, 131), 12 x 22.
  const double struck[4] = {100, 100, 131, 131};
  const double striking[4] = {120, 110, 151, 141};
  const struct {
    const char* name;
    int32_t scalable, scale;
    int32_t w, stretch, reach;
  } cases[] = {
      {"scalable at 3", 1, 3, 96, 1, 12},
      {"scalable at 1", 1, 1, 32, 0, 4},
      {"not scalable at 3", 0, 3, 32, 0, 4},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    MakeEffect(32, 32, k.scalable, {{0, 1}});
    const double cx = 120 + (12 >> 1) - (k.w >> 1);
    const double cy = 110 + (22 >> 1) - (k.w >> 1);
    double widest = 0;
    for (uint32_t seed = 1; seed <= 200; ++seed) {
      SeedRandom(seed);
      cEffect e;
      e.Start(1, struck, striking, k.scale);
      EXPECT_EQ(e.m_nEffW, k.w);
      EXPECT_EQ(e.m_nEffH, k.w);
      EXPECT_EQ(e.m_bStretch, k.stretch);
      EXPECT_LE(std::abs(e.m_dEffX - cx), k.reach);
      EXPECT_LE(std::abs(e.m_dEffY - cy), k.reach);
      widest = std::max({widest, std::abs(e.m_dEffX - cx), std::abs(e.m_dEffY - cy)});
    }
    EXPECT_EQ(widest, k.reach);
  }
}

TEST_F(EffectTest, HitEffectsDrawTheGamesRandomNumbers) {
  MakeEffect(32, 32, 0, {{0, 1}});
  const double a[4] = {0, 0, 31, 31};
  const double apart[4] = {100, 100, 131, 131};
  InstallShowHooks();
  SeedRandom(77);
  EngineHooks().startHitEffect(1, a, apart, 1);
  const int32_t next = NextRandom();
  SeedRandom(77);
  const int32_t dx = RandomRange(-4, 4);
  const int32_t dy = RandomRange(-4, 4);
  EXPECT_EQ(NextRandom(), next);
  ASSERT_EQ(scene_->m_EffectList.size(), 1u);
  // Boxes that do not meet put the effect around (0, 0).
  EXPECT_EQ(scene_->m_EffectList.front().m_dEffX, 0 + (1 >> 1) - 16 + dx);
  EXPECT_EQ(scene_->m_EffectList.front().m_dEffY, 0 + (1 >> 1) - 16 + dy);
}

TEST_F(EffectTest, CommandedEffectStretchesOnlyWhenItsWidthDiffers) {
  MakeEffect(32, 24, 0, {{0, 1}});
  const struct {
    int32_t w, h, stretch;
  } cases[] = {{32, 24, 0}, {32, 48, 0}, {64, 48, 1}, {16, 24, 1}};
  for (const auto& k : cases) {
    cEffect e;
    e.Set(cEffectBlock{1, 10.5, 20.5, k.w, k.h, 0});
    EXPECT_EQ(e.m_bStretch, k.stretch) << k.w;
    EXPECT_EQ(e.m_nEffW, k.w);
    EXPECT_EQ(e.m_nEffH, k.h);
  }
  EXPECT_TRUE(TakePosted().empty());
}

TEST_F(EffectTest, AnimationEndsTheEffectAndHoldsWhileFrozen) {
  // Frame 0 for 6 frames, frame 1 for 12: the 18th draw ends it.
  MakeEffect(32, 32, 0, {{0, 1}, {1, 2}});
  const struct {
    const char* name;
    int32_t frozen, always;
    int32_t ends;  // 0: never in 100 draws
  } cases[] = {
      {"live", 0, 0, 18},
      {"frozen", 1, 0, 0},
      {"frozen, always animating", 1, 1, 18},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    cEffect e;
    e.Set(cEffectBlock{1, 0, 0, 32, 32, k.always});
    int32_t ended = 0;
    for (int32_t f = 1; f <= 100 && ended == 0; ++f)
      if (e.Draw(nullptr, k.frozen) == 1) ended = f;
    EXPECT_EQ(ended, k.ends);
  }
  // A record without frames is over at once.
  g_Database.m_Effect[1].m_Frames.clear();
  cEffect empty;
  empty.Set(cEffectBlock{1, 0, 0, 32, 32, 0});
  EXPECT_EQ(empty.Draw(nullptr, 0), 1);
}

TEST_F(EffectTest, BadEffectNumberIsReportedAndRecordZeroUsed) {
  MakeEffect(48, 48, 0, {{0, 1}});
  for (int32_t number : {2, 0x8001, -1}) {
    SCOPED_TRACE(number);
    cEffect e;
    e.Set(cEffectBlock{number, 0, 0, 32, 32, 0});
    EXPECT_EQ(e.m_bStretch, 0);  // record 0: 32 wide
    EXPECT_EQ(TakePosted(), std::vector<uint32_t>{WM_CLOSE});
    const double box[4] = {0, 0, 9, 9};
    e.Start(number, box, box, 2);
    EXPECT_EQ(e.m_nEffW, 32);
    EXPECT_EQ(TakePosted(), std::vector<uint32_t>{WM_CLOSE});
  }
  EXPECT_NE(Report().find("err V[2] ( 2 , 100 )"), std::string::npos) << Report();
  EXPECT_NE(Report().find("err V[32769] ( 2 , 100 )"), std::string::npos) << Report();
}

TEST_F(EffectTest, EffectListEmptiesAsEffectsEnd) {
  MakeEffect(32, 32, 0, {{0, 1}});
  InstallShowHooks();
  const double box[4] = {0, 0, 31, 31};
  EngineHooks().startHitEffect(1, box, box, 1);
  for (int32_t f = 0; f < 5; ++f) scene_->DrawEffects(nullptr, 0);
  EXPECT_EQ(scene_->m_EffectList.size(), 1u);
  for (int32_t f = 0; f < 10; ++f) scene_->DrawEffects(nullptr, 1);
  EXPECT_EQ(scene_->m_EffectList.size(), 1u);
  scene_->DrawEffects(nullptr, 0);
  EXPECT_TRUE(scene_->m_EffectList.empty());
}

TEST_F(EffectTest, TimedPictureCountsInWaitLoopsOnlyWhenAsked) {
  const struct {
    const char* name;
    int32_t frozen, countInWait, showMode;
    int32_t ends;
  } cases[] = {
      {"live", 0, 0, 2, 61},
      {"wait loop, counting", 1, 1, 2, 61},
      {"wait loop, not counting", 1, 0, 2, 0},
      {"until the key", 0, 0, 0, 0},
      {"until the stage ends", 0, 0, 1, 0},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    cPicture p;
    p.Set(1, 0, 0, 32, 32, 0, 0, 100, k.showMode, 60, k.countInWait, 0, 0);
    int32_t ended = 0;
    for (int32_t f = 1; f <= 200 && ended == 0; ++f)
      if (p.Draw(nullptr, nullptr, k.frozen) == 1) ended = f;
    EXPECT_EQ(ended, k.ends);
  }
}

TEST_F(EffectTest, ScreenFixedPictureKeepsItsFirstScreenPlace) {
  scene_->m_ScrollX.m_dPos = 100.9;
  scene_->m_ScrollY.m_dPos = 40.2;
  cPicture p;
  p.Set(1, 150.7, 60.5, 32, 32, 1, 0, 150, 1, 0, 0, 0, 0);
  EXPECT_EQ(p.m_bStretch, 1);
  EXPECT_EQ(p.m_bPosStored, 1);
  EXPECT_EQ(p.m_nStoredX, 150 - 100);
  EXPECT_EQ(p.m_nStoredY, 60 - 40);
  p.Set(1, 150.7, 60.5, 32, 32, 0, 0, 100, 1, 0, 0, 0, 0);
  EXPECT_EQ(p.m_bStretch, 0);
  EXPECT_EQ(p.m_bPosStored, 0);
}

TEST_F(EffectTest, EndedPictureLeavesWithItsOwnSurface) {
  // Three pictures with their surface places; the middle one runs out.
  for (int32_t i = 0; i < 3; ++i) {
    cPicture& p = scene_->m_PictureList.emplace_back();
    p.Set(i + 1, 0, 0, 8, 8, 0, i == 2 ? 1 : 0, 100, i == 1 ? 2 : 1, 0, 0, 0, 0);
    g_PictureBmp.emplace_back().szName = "pic" + std::to_string(i);
    g_PictureBmpDesc.emplace_back().szFileName = "pic" + std::to_string(i);
  }
  scene_->DrawPictures(nullptr, 1, 0);  // layer 1: the last one only
  EXPECT_EQ(scene_->m_PictureList.size(), 3u);
  scene_->DrawPictures(nullptr, 0, 0);
  ASSERT_EQ(scene_->m_PictureList.size(), 2u);
  EXPECT_EQ(scene_->m_PictureList.back().m_nPictureNo, 3);
  ASSERT_EQ(g_PictureBmp.size(), 2u);
  EXPECT_EQ(g_PictureBmp.front().szName, "pic0");
  EXPECT_EQ(g_PictureBmp.back().szName, "pic2");
  EXPECT_EQ(g_PictureBmpDesc.back().szFileName, "pic2");
  scene_->ClearDisplayParts();
  EXPECT_TRUE(scene_->m_PictureList.empty());
  EXPECT_TRUE(g_PictureBmp.empty());
  EXPECT_TRUE(g_PictureBmpDesc.empty());
}

}  // namespace
