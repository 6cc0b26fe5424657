// The character effect's value, its ends and its play modes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/objects/chara_effect.h"
#include "engine/objects/npc.h"
#include "project/database.h"
#include "tests/engine/engine_world.h"

namespace {

class CharaEffectTest : public EngineFixture {
 protected:
  struct Rec {
    int32_t kind, duration, start, end;
  };
  // Entry 0 is no effect; entry i + 1 is recs[i].
  void SetEffects(const std::vector<Rec>& recs) {
    g_Database.m_CharaEffect.assign(1, cDbCharaEffect{});
    for (const Rec& r : recs) {
      cDbCharaEffect e;
      e.m_nKind = r.kind;
      e.m_nParam[0] = r.duration;
      e.m_nParam[1] = r.start;
      e.m_nParam[2] = r.end;
      g_Database.m_CharaEffect.push_back(e);
    }
    g_Database.MakeWorkingCopies();
    BuildCharaEffectInstances(g_CharaEffectParams, g_CharaEffectParams2);
  }
  void TearDown() override {
    g_CharaEffectParams.clear();
    g_CharaEffectParams2.clear();
    g_Database.m_CharaEffect.clear();
    g_Database.m_CharaEffectWork.clear();
    EngineFixture::TearDown();
  }
};

// Steps until the effect ends (at most `limit` steps); the step it ended
// on, or 0.
int32_t StepsToEnd(cCharaEffectState& s, int32_t limit) {
  for (int32_t i = 1; i <= limit; ++i)
    if (s.Step() != 0) return i;
  return 0;
}

TEST_F(CharaEffectTest, ValueRunsFromStartToEndAndEndsPastIt) {
  SetEffects({{13, 10, 0, 100}});
  cCharaEffectState s;
  s.Start(1, 0, 0);
  EXPECT_EQ(s.Kind(), 13);
  EXPECT_DOUBLE_EQ(s.m_dStep, 100.0 / 60.0);
  double value = 0;
  int32_t want = 0;
  for (int32_t i = 1; want == 0; ++i) {
    value += 100.0 / 60.0;
    if (value > 100) want = i;
  }
  EXPECT_TRUE(want == 60 || want == 61);
  for (int32_t i = 1; i < want; ++i) ASSERT_EQ(s.Step(), 0) << i;
  EXPECT_EQ(s.Step(), 1);
  EXPECT_DOUBLE_EQ(s.m_dValue, value);
}

TEST_F(CharaEffectTest, EqualStartAndEndOnlyCountTime) {
  SetEffects({{1, 5, 50, 50}});
  cCharaEffectState s;
  s.Start(1, 0, 0);
  for (int32_t i = 1; i <= 30; ++i) {
    ASSERT_EQ(s.Step(), 0) << i;
    ASSERT_EQ(s.m_dValue, 50.0);
  }
  EXPECT_EQ(s.Step(), 1);  // the 31st step
}

TEST_F(CharaEffectTest, PlayModesAndLoop) {
  // Entry 1 runs 10 to 22 in one tenth (6 frames of 2).
  SetEffects({{11, 1, 10, 22}, {2, 0, 0, 5}});
  struct Case {
    int32_t index, mode, loop;
    double firstValue;  // after the first step
    int32_t endsOn;     // 0: still running after 200 steps
  };
  const Case cases[] = {
      {1, 0, 0, 12.0, 7},  // normal
      {1, 1, 0, 20.0, 7},  // reversed: the value moves down
      {1, 2, 0, 12.0, 14}, // there and back once
      {1, 0, 1, 12.0, 0},  // looping never ends
      {1, 2, 1, 12.0, 0},
      {2, 0, 0, 0, 1},              // duration 0: the first step ends it
  };
  for (const Case& c : cases) {
    cCharaEffectState s;
    s.Start(c.index, c.mode, c.loop);
    EXPECT_EQ(s.m_bReversedSet, c.mode == 1 ? 1 : 0);
    cCharaEffectState first = s;
    first.Step();
    if (c.endsOn != 1) {
      EXPECT_NEAR(first.m_dValue, c.firstValue, 1e-9) << c.mode;
    }
    EXPECT_EQ(StepsToEnd(s, 200), c.endsOn) << c.index << " " << c.mode << " " << c.loop;
  }
}

TEST_F(CharaEffectTest, ThereAndBackRunsTheReversedSetSecond) {
  SetEffects({{11, 1, 10, 22}});
  cCharaEffectState s;
  s.Start(1, 2, 0);
  for (int32_t i = 0; i < 7; ++i) ASSERT_EQ(s.Step(), 0);
  EXPECT_EQ(s.m_bReversedSet, 1);  // the turn: back at the far end
  EXPECT_EQ(s.m_nStartValue, 22);
  EXPECT_EQ(s.m_nEndValue, 10);
  EXPECT_EQ(s.m_dValue, 22.0);
  double last = s.m_dValue;
  int32_t r = 0;
  while (r == 0) {
    r = s.Step();
    EXPECT_LT(s.m_dValue, last);
    last = s.m_dValue;
  }
  EXPECT_LT(s.m_dValue, 10.0);
}

TEST_F(CharaEffectTest, LoopBeginsAgainAtTheStart) {
  SetEffects({{11, 1, 10, 22}});
  cCharaEffectState s;
  s.Start(1, 0, 1);
  for (int32_t i = 0; i < 7; ++i) ASSERT_EQ(s.Step(), 0);
  EXPECT_EQ(s.m_dValue, 10.0);
  EXPECT_EQ(s.m_bReversedSet, 0);
}

TEST_F(CharaEffectTest, FreezeHoldsTheValue) {
  // Entry 2 blinks every 2 frames for one tenth.
  SetEffects({{4, 1, 10, 22}, {6, 1, 2, 0}});
  cCharaEffectState wave;
  wave.Start(1, 0, 0);
  wave.StepMode(0);
  const cCharaEffectState held = wave;
  for (int32_t i = 0; i < 100; ++i) ASSERT_EQ(wave.StepMode(1), 0);
  EXPECT_EQ(wave.m_dValue, held.m_dValue);
  EXPECT_EQ(wave.nWork[0], 1);  // the wave's phase holds too

  cCharaEffectState blink;
  blink.Start(2, 0, 0);
  std::string toggles;
  for (int32_t i = 0; i < 6; ++i) {
    blink.StepMode(0);
    toggles += static_cast<char>('0' + blink.nWork[1]);
  }
  EXPECT_EQ(toggles, "001100");
  const double value = blink.m_dValue;
  blink.StepMode(1);
  EXPECT_EQ(blink.m_dValue, value);
}

TEST_F(CharaEffectTest, CharacterStartsAndEndsItsOwnEffect) {
  EngineWorld world(std::vector<std::string>(15, std::string(20, '.')), 1, 0.5, 1);
  SetEffects({{11, 1, 10, 22}});
  cEdChara def = MakeCharaDef(1, 10, 1);
  def.m_sCharaEffect1 = 1;
  def.m_nCharaEffect1Type = 1;
  def.m_nCharaEffect1Start = 0;
  cNpc& npc = world.CreateNpc(def, 2, 2);
  EXPECT_EQ(npc.m_CharaEffect.sIndex, 1);
  EXPECT_EQ(npc.m_CharaEffect.m_dValue, 22.0);
  EXPECT_EQ(npc.StepEffect(1), 0);  // frozen: nothing moves
  int32_t steps = 1;
  while (npc.StepEffect(0) == 0 && steps < 100) ++steps;
  EXPECT_EQ(steps, 7);
  EXPECT_EQ(npc.m_CharaEffect.sIndex, 0);
  EXPECT_EQ(npc.StepEffect(0), 0);  // plain drawing never ends
}

TEST_F(CharaEffectTest, BadIndexFallsBackToEntryZero) {
  SetEffects({{11, 1, 10, 22}});
  cCharaEffectState s;
  s.Start(9, 0, 0);
  EXPECT_NE(Report().find("err V[9] ( 2 , 72 )"), std::string::npos) << Report();
  EXPECT_FALSE(TakePosted().empty());
  EXPECT_EQ(s.Kind(), 0);
  EXPECT_EQ(s.StepMode(0), 0);

  g_CharaEffectParams.clear();
  g_CharaEffectParams2.clear();
  cCharaEffectState none;
  none.Start(1, 2, 1);  // nothing built: nothing runs
  EXPECT_EQ(none.sIndex, 0);
}

}  // namespace
