#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "content/ed_flow.h"
#include "engine/flow/key_match.h"
#include "media/input/input.h"
#include "tests/engine/engine_world.h"

namespace {

class KeysTest : public EngineFixture {};

const std::vector<std::string> kKeysMap(15, std::string(20, '.'));
constexpr uint16_t kKeyRight = 2;
constexpr uint16_t kLeft = 1;
constexpr int32_t kKeyEntryRight = 2;
constexpr int32_t kEntryNeutral = 0;
constexpr int32_t kKeyEntryButton1 = 11;

// Frames of (direction word, button word), `count` times each.
struct Run {
  uint16_t dir, button;
  int32_t count;
};

void Feed(const std::vector<Run>& runs) {
  cInput& in = g_Input[0];
  for (const Run& r : runs)
    for (int32_t i = 0; i < r.count; ++i) {
      in.m_wDir = static_cast<int16_t>(r.dir);
      in.m_wButton = static_cast<int16_t>(r.button);
      in.UpdateEvents();
    }
}

cEdKeyCond Key(int32_t entry, uint8_t state, uint16_t min, uint16_t max, uint8_t any = 0,
               uint8_t mirror = 0) {
  cEdKeyCond k;
  k.m_KeyStates.assign(kKeyStates, 0);
  k.m_KeyStates[static_cast<size_t>(entry)] = state;
  k.m_wMinHold = min;
  k.m_wMaxHold = max;
  k.m_bAnyHold = any;
  k.m_bMirror = mirror;
  return k;
}

struct MatchCase {
  const char* name;
  std::vector<Run> input;
  std::vector<cEdKeyCond> keys;
  int32_t interval;
  int32_t facing;
  int32_t relax;
  int32_t want;
};

TEST_F(KeysTest, MatchKeysCases) {
  const cEdKeyCond right = Key(kKeyEntryRight, 1, 0, 0, 1);
  const cEdKeyCond button = Key(kKeyEntryButton1, 1, 1, 5);
  const cEdKeyCond mirrored = Key(kKeyEntryRight, 1, 0, 0, 1, 1);
  const cEdKeyCond neutral = Key(kEntryNeutral, 1, 0, 0, 1);
  const cEdKeyCond buttonOff = Key(kKeyEntryButton1, 2, 0, 0);
  const cEdKeyCond buttonLong = Key(kKeyEntryButton1, 1, 1, 9);
  const std::vector<MatchCase> cases = {
      {"held 1 frame", {{0, 0, 3}, {0, 1, 1}}, {button}, 3, 1, 0, 1},
      {"held 5 frames", {{0, 0, 3}, {0, 1, 5}}, {button}, 3, 1, 0, 1},
      {"held 6 frames", {{0, 0, 3}, {0, 1, 6}}, {button}, 3, 1, 0, 0},
      {"right then button", {{kKeyRight, 0, 3}, {0, 1, 2}}, {right, button}, 3, 1, 0, 1},
      {"gap within interval", {{kKeyRight, 0, 3}, {0, 0, 2}, {0, 1, 2}}, {right, button}, 3, 1, 0, 1},
      {"gap beyond interval", {{kKeyRight, 0, 3}, {0, 0, 4}, {0, 1, 2}}, {right, button}, 3, 1, 0, 0},
      {"gap, interval 0", {{kKeyRight, 0, 3}, {0, 0, 1}, {0, 1, 2}}, {right, button}, 0, 1, 0, 0},
      {"no gap, interval 0", {{kKeyRight, 0, 3}, {0, 1, 2}}, {right, button}, 0, 1, 0, 1},
      {"mirror facing left", {{kLeft, 0, 3}, {0, 1, 2}}, {mirrored, button}, 3, 0, 0, 1},
      {"mirror facing right", {{kLeft, 0, 3}, {0, 1, 2}}, {mirrored, button}, 3, 1, 0, 0},
      {"forward across a run, refused", {{0, 0, 4}, {0, 1, 3}}, {buttonLong, button}, 1, 1, 0, 0},
      {"forward across a run, relaxed", {{0, 0, 4}, {0, 1, 3}}, {buttonLong, button}, 1, 1, 1, 1},
      {"old enough runs",
       {{kKeyRight, 0, 5}, {0, 1, 1}, {0, 0, 1}, {0, 1, 1}, {0, 0, 1}},
       {right, neutral},
       3,
       1,
       0,
       1},
  };
  for (const MatchCase& c : cases) {
    EngineWorld world(kKeysMap, 1, 0.5, 1);
    world.Game().m_Rules.bRelaxKeys = c.relax;
    cHero& hero = world.AddHero(MakeCharaDef(0, 10, 0), 2, 2);
    hero.m_nDir = c.facing;
    Feed(c.input);
    std::vector<const cEdKeyCond*> keys;
    for (const cEdKeyCond& k : c.keys) keys.push_back(&k);
    cEdFlow def;
    cRunFlow flow;
    flow.m_lpFlow = &def;
    EXPECT_EQ(hero.MatchKeys(flow, keys, c.interval), c.want) << c.name;
  }
}

TEST_F(KeysTest, CursorPastThirtyTwoRunsMatchesNothing) {
  for (int32_t first : {0, 1}) {
    EngineWorld world(kKeysMap, 1, 0.5, 1);
    cHero& hero = world.AddHero(MakeCharaDef(0, 10, 0), 2, 2);
    // Right for 5 frames, then 40 neutral frames with button 1 flickering:
    // the button's runs reach back 32 frames only.
    Feed({{kKeyRight, 0, 5}});
    for (int i = 0; i < 40; ++i) Feed({{0, static_cast<uint16_t>(i & 1), 1}});
    const cEdKeyCond right = Key(kKeyEntryRight, 1, 0, 0, 1);
    const cEdKeyCond buttonOff = Key(kKeyEntryButton1, 2, 0, 0);
    const cEdKeyCond neutral = Key(kEntryNeutral, 1, 0, 0, 1);
    std::vector<const cEdKeyCond*> keys = {first == 0 ? &right : &buttonOff, &neutral};
    cEdFlow def;
    cRunFlow flow;
    flow.m_lpFlow = &def;
    EXPECT_EQ(hero.MatchKeys(flow, keys, 0), first == 0 ? 1 : 0);
    bool on = false;
    int64_t remain = 0;
    EXPECT_TRUE(KeyRunAt(g_Input[0], kKeyEntryButton1, 31, on, remain));
    EXPECT_FALSE(KeyRunAt(g_Input[0], kKeyEntryButton1, 32, on, remain));
  }
}

TEST_F(KeysTest, RepeatingFlowThatHeldSucceedsAtOnce) {
  EngineWorld world(kKeysMap, 1, 0.5, 1);
  cHero& hero = world.AddHero(MakeCharaDef(0, 10, 0), 2, 2);
  Feed({{0, 1, 2}});
  const cEdKeyCond right = Key(kKeyEntryRight, 1, 0, 0, 1);
  const cEdKeyCond button = Key(kKeyEntryButton1, 1, 1, 5);
  std::vector<const cEdKeyCond*> keys = {&right, &button};
  cEdFlow def;
  def.m_bKeyHold = 1;
  cRunFlow flow;
  flow.m_lpFlow = &def;
  EXPECT_EQ(hero.MatchKeys(flow, keys, 3), 0);
  flow.m_bKeyHeldLast = 1;
  EXPECT_EQ(hero.MatchKeys(flow, keys, 3), 1);
}

TEST_F(KeysTest, HeldKeysAndMissingStates) {
  EngineWorld world(kKeysMap, 1, 0.5, 1);
  Feed({{kKeyRight, 1, 2}});
  struct Case {
    std::vector<uint8_t> states;
    uint8_t mode;
    int32_t want;
  };
  std::vector<uint8_t> rightOnB2On(kKeyStates, 0);
  rightOnB2On[kKeyEntryRight] = 1;
  rightOnB2On[12] = 1;
  std::vector<uint8_t> rightOnB1Off(kKeyStates, 0);
  rightOnB1Off[kKeyEntryRight] = 1;
  rightOnB1Off[kKeyEntryButton1] = 2;
  const Case cases[] = {
      {rightOnB2On, 0, 0},  {rightOnB2On, 1, 1},  {rightOnB2On, 2, 1},
      {rightOnB1Off, 0, 0}, {rightOnB1Off, 2, 1}, {std::vector<uint8_t>(kKeyStates, 0), 0, 1},
  };
  for (const Case& c : cases) {
    cEdKeyCond k;
    k.m_KeyStates = c.states;
    k.m_nMode = c.mode;
    EXPECT_EQ(cChara::CheckHeldKeys(g_Input[0], k), c.want) << int(c.mode);
  }
  EXPECT_EQ(FirstHeldDirection(g_Input[0]), kKeyEntryRight);
  // A short state list: a missing entry is reported and reads entry 0; an
  // empty list reads 0 after the same report.
  cEdKeyCond shortList;
  shortList.m_KeyStates = {2};
  EXPECT_EQ(KeyStateAt(shortList, 11), 2);
  cEdKeyCond empty;
  EXPECT_EQ(KeyStateAt(empty, 11), 0);
  EXPECT_NE(Report().find("err V[11] ( 1 , 1 )"), std::string::npos);
  EXPECT_NE(Report().find("err V[11] ( 0 , 1 )"), std::string::npos);
}

}  // namespace
