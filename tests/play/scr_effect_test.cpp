// Screen effects: how the value runs, ends, goes back and loops, what a
// frozen frame keeps, and the picture of each kind at two values in both
// renderer modes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "play/draw/scr_effect.h"
#include "tests/play/stage_picture_fixture.h"

namespace {

class ScrEffectTest : public StagePictureTest {
 protected:
  cScrEffectState& Effect() { return scene_->m_ScrEffect; }
  // Frames of the effect alone (no drawing layer) until it ends, at most
  // `limit`; the number of frames it ran.
  int32_t RunToEnd(int32_t limit, std::vector<int32_t>* xs = nullptr) {
    for (int32_t n = 1; n <= limit; ++n) {
      scene_->DrawScrEffect(0);
      if (xs != nullptr) xs->push_back(Effect().nWork[0]);
      if (Effect().sIndex == 0) return n;
    }
    return -1;
  }
};

TEST_F(ScrEffectTest, EqualStartAndEndOnlyLastTheirTime) {
  SetScrEffects({ScrEffect(11, {5, 640, 640})});
  Effect().Start(1, 0, 0);
  EXPECT_EQ(Effect().m_bTimeOnly, 1);
  for (int32_t n = 1; n < 31; ++n) {
    scene_->DrawScrEffect(0);
    ASSERT_EQ(Effect().sIndex, 1) << n;
    EXPECT_DOUBLE_EQ(Effect().m_dValue, 640);
  }
  scene_->DrawScrEffect(0);
  EXPECT_EQ(Effect().sIndex, 0);
}

TEST_F(ScrEffectTest, MoveRunsFromItsStartOrBackFromItsEnd) {
  struct Case {
    const char* name;
    int32_t mode;
    int32_t first, through;
  } cases[] = {{"normal", 0, 10, 110}, {"reversed", 1, 110, 10}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    SetScrEffects({ScrEffect(1, {10, 10, 20, 110, 70})});
    Effect().Start(1, k.mode, 0);
    EXPECT_EQ(Effect().nWork[0], k.first);
    std::vector<int32_t> xs;
    EXPECT_EQ(RunToEnd(100, &xs), 67);  // ten tenths, and the step past the end
    EXPECT_EQ(xs.front(), k.first);
    EXPECT_TRUE(k.mode == 0 ? xs.back() >= k.through : xs.back() <= k.through) << xs.back();
    for (size_t i = 1; i < xs.size(); ++i)
      EXPECT_TRUE(k.mode == 0 ? xs[i] >= xs[i - 1] : xs[i] <= xs[i - 1]) << i;
  }
}

TEST_F(ScrEffectTest, ThereAndBackRunsBothSetsAndLoopsNeverEnd) {
  SetScrEffects({ScrEffect(13, {2, 1, 25})});
  Effect().Start(1, 2, 0);
  int32_t frames = 0;
  int32_t reversedAt = 0;
  while (Effect().sIndex != 0 && frames < 100) {
    scene_->DrawScrEffect(0);
    ++frames;
    if (reversedAt == 0 && Effect().m_bReversedSet) reversedAt = frames;
  }
  EXPECT_EQ(reversedAt, 13);
  EXPECT_EQ(frames, 26);
  Effect().Start(1, 2, 1);
  EXPECT_EQ(RunToEnd(500), -1);
  Effect().Start(1, 0, 1);
  EXPECT_EQ(RunToEnd(500), -1);
}

TEST_F(ScrEffectTest, ShakeMovesByItsSpeedAndTurnsAtItsAmplitude) {
  SetScrEffects({ScrEffect(2, {10, 4, 4})});
  Effect().Start(1, 0, 0);
  scene_->DrawScrEffect(0);
  EXPECT_DOUBLE_EQ(Effect().dOffset, 16.0 * 4 / 60);
  for (int32_t n = 0; n < 3; ++n) scene_->DrawScrEffect(0);
  EXPECT_DOUBLE_EQ(Effect().dOffset, 4);
  EXPECT_EQ(Effect().nWork[0], 1);
  scene_->DrawScrEffect(0);
  EXPECT_DOUBLE_EQ(Effect().dOffset, 4 - 16.0 * 4 / 60);
}

TEST_F(ScrEffectTest, FrozenFramesHoldTheEffect) {
  SetScrEffects({ScrEffect(6, {10, 0, 60, 3, 8}), ScrEffect(8, {10, 2})});
  for (int32_t index : {1, 2}) {
    SCOPED_TRACE(index);
    Effect().Start(index, 0, 0);
    scene_->DrawScrEffect(0);
    const cScrEffectState before = Effect();
    for (int32_t n = 0; n < 50; ++n) scene_->DrawScrEffect(1);
    EXPECT_EQ(Effect().sIndex, index);
    EXPECT_DOUBLE_EQ(Effect().m_dValue, before.m_dValue);
    EXPECT_EQ(Effect().nWork[0], before.nWork[0]);
    EXPECT_EQ(Effect().nWork[1], before.nWork[1]);
  }
}

TEST_F(ScrEffectTest, BlinkTurnsEveryInterval) {
  SetScrEffects({ScrEffect(8, {10, 3})});
  Effect().Start(1, 0, 0);
  std::string phases;
  for (int32_t n = 0; n < 10; ++n) {
    scene_->DrawScrEffect(0);
    phases += static_cast<char>('0' + Effect().nWork[1]);
  }
  EXPECT_EQ(phases, "0001110001");
}

TEST_F(ScrEffectTest, KindNoneNeverEndsAndAnUnknownKindEndsAtOnce) {
  SetScrEffects({ScrEffect(0, {1}), ScrEffect(99, {1})});
  Effect().Start(1, 0, 0);
  EXPECT_EQ(RunToEnd(1000), -1);
  Effect().Start(2, 0, 0);
  EXPECT_EQ(RunToEnd(1000), 1);
}

TEST_F(ScrEffectTest, ARunningEffectDrawsIntoTheVirtualPictureUntilItEnds) {
  ASSERT_TRUE(StartLayer(Mode::kTexture));
  SetScrEffects({ScrEffect(13, {1, 8, 8})});
  Effect().Start(1, 0, 0);
  scene_->DrawLiveStage();
  EXPECT_EQ(lpDTCon->bVirtual, 1);
  int32_t frames = 1;
  while (Effect().sIndex != 0 && frames < 20) {
    scene_->DrawLiveStage();
    ++frames;
  }
  EXPECT_EQ(frames, 7);
  EXPECT_EQ(lpDTCon->bVirtual, 0);
  scene_->ClearDisplayParts();
  EXPECT_EQ(Effect().sIndex, 0);
}

// One state of an effect: the values a frozen frame shows.
struct Shown {
  double value;
  double offset;
  int32_t work0, work1;
};

struct KindCase {
  const char* name;
  cDbScrEffect record;
  Shown a, b;
};

TEST_F(ScrEffectTest, EachKindAtTwoValues) {
  const KindCase cases[] = {
      {"move", ScrEffect(1, {10, 0, 0, 640, 0}), {0, 0, 100, 50}, {0, 0, -200, 120}},
      {"shake_x", ScrEffect(2, {10, 20, 4}), {0, 12.7, 0, 0}, {0, -20, 1, 0}},
      {"shake_y", ScrEffect(3, {10, 20, 4}), {0, 15, 0, 0}, {0, -9, 1, 0}},
      {"split_x", ScrEffect(4, {10, 0, 640, 8}), {20, 0, 0, 0}, {100, 0, 0, 0}},
      {"split_y", ScrEffect(5, {10, 0, 480, 10}), {30, 0, 0, 0}, {150, 0, 0, 0}},
      {"wave_x", ScrEffect(6, {10, 0, 640, 3, 8}), {20, 0, 0, 0}, {60, 0, 90, 0}},
      {"wave_y", ScrEffect(7, {10, 0, 480, 2, 10}), {15, 0, 30, 0}, {40, 0, 200, 0}},
      {"blink", ScrEffect(8, {10, 10}), {0, 0, 0, 0}, {0, 0, 0, 1}},
      {"rotate", ScrEffect(9, {10, 0, 1440}), {30, 0, 0, 0}, {135, 0, 0, 0}},
      {"circle", ScrEffect(10, {10, 640, 0, 8}), {100, 0, 0, 0}, {300, 0, 0, 0}},
      {"zoom", ScrEffect(11, {10, 640, 1280}), {1280, 0, 0, 0}, {320, 0, 0, 0}},
      {"lens", ScrEffect(12, {10, 1500, 5, 40, -30}), {100, 0, 0, 0}, {400, 0, 0, 0}},
      {"mosaic", ScrEffect(13, {10, 1, 60}), {4, 0, 0, 0}, {17, 0, 0, 0}},
  };
  for (Mode mode : {Mode::kTexture, Mode::kSurface}) {
    for (const KindCase& k : cases) {
      for (int32_t which = 0; which < 2; ++which) {
        const std::string name = std::string("scr_effect_") + k.name + (which ? "_b" : "_a");
        SCOPED_TRACE(name + " " + ModeName(mode));
        ASSERT_TRUE(StartLayer(mode));
        AddHero(12, 8);
        SetScrEffects({k.record});
        Effect().Start(1, 0, 0);
        const Shown& s = which ? k.b : k.a;
        Effect().m_dValue = s.value;
        Effect().dOffset = s.offset;
        Effect().nWork[0] = s.work0;
        Effect().nWork[1] = s.work1;
        scene_->DrawFrozenStage();
        ExpectSmallGolden(name, mode);
        TearDown();
        SetUp();
      }
    }
  }
}

}  // namespace
