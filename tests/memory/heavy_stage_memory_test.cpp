// A heavy stage played for thousands of frames: the heap the program holds
// stays level once the stage is in full swing, and the engine's lists stay
// at the size of what is on the stage.  (Nothing may pile up per frame,
// per trigger or per shot.)
#include <gtest/gtest.h>

#include <cstdint>
#include <list>

#include "content/ed_stage.h"
#include "engine/objects/chara_lists.h"
#include "engine/objects/hero.h"
#include "engine/objects/npc.h"
#include "engine/state/engine_hooks.h"
#include "tests/memory/heap_count.h"
#include "tests/play/scene_fixture.h"
#include "tools/make_demo/demo_heavy.h"

namespace {

constexpr int32_t kHeavyCharas =
    1 + demo::kHeavyShooterCols * demo::kHeavyShooterRows + demo::kHeavyWalkers;
// The shots in the air once every shooter fires in turn (about 600).
constexpr size_t kHeavyShotsAtLeast = 400;
constexpr size_t kHeavyShotsAtMost = 1000;
// Frames to reach full swing, then frames to watch.
constexpr int32_t kHeavyWarmFrames = 600;
constexpr int32_t kHeavyWatchFrames = 1800;
// What the heap may rise while watched: shots come and go in waves, so
// some 100 KiB more may be held at one moment than at another (a record
// growing by a few bytes per trigger adds megabytes).
constexpr int64_t kHeavyHeapSlack = 512 * 1024;

template <class T>
size_t ListSizes(const std::vector<std::list<T>>& lists) {
  size_t n = 0;
  for (const std::list<T>& l : lists) n += l.size();
  return n;
}

class HeavyStageMemory : public SceneFixture {
 protected:
  // The engine's lists against what is on the stage.
  void ExpectListsBounded(const char* when) {
    SCOPED_TRACE(when);
    cSceneGame& game = Game();
    EXPECT_EQ(static_cast<int32_t>(HeroList.size() + NpcList.size()), kHeavyCharas);
    EXPECT_EQ(ListSizes(game.m_CharaFaction), HeroList.size() + NpcList.size());
    EXPECT_GE(game.m_ShotList.size(), kHeavyShotsAtLeast);
    EXPECT_LE(game.m_ShotList.size(), kHeavyShotsAtMost);
    EXPECT_EQ(ListSizes(game.m_ShotFaction), game.m_ShotList.size());
    // The stage shows no effects, messages or pictures.
    EXPECT_EQ(game.m_EffectList.size() + game.m_MessageList.size() + game.m_PictureList.size(), 0u);
    size_t shotRefs = 0;
    size_t other = 0;
    const auto count = [&](const cChara& c) {
      shotRefs += c.m_vLinkFrom2.size();
      other += c.m_vLinkFrom.size() + c.m_InvincibleFrom.size() + c.m_AnimeList.size();
    };
    for (const cHero& h : HeroList) count(h);
    for (const cNpc& n : NpcList) count(n);
    EXPECT_LE(shotRefs, 2 * game.m_ShotList.size());
    EXPECT_LE(other, static_cast<size_t>(kHeavyCharas));
  }
};

TEST_F(HeavyStageMemory, TheHeapStaysLevelWhileAHeavyStagePlays) {
  demo::BuildHeavyStage(g_Stage);
  g_Stage.m_strPath = "data\\stg4\\heavy-1.stg4_809";
  KeepStage();
  // The fixture's own records of the triggers and sounds would grow.
  EngineHooks().triggerFired = nullptr;
  EngineHooks().requestSound = [](int32_t) {};
  StartGame();
  Frames(kHeavyWarmFrames);
  ExpectListsBounded("warmed up");
  const int64_t before = heapcount::LiveBytes();
  heapcount::ResetPeak();
  Frames(kHeavyWatchFrames);
  ExpectListsBounded("watched");
  EXPECT_LT(heapcount::PeakBytes() - before, kHeavyHeapSlack)
      << "held " << before << " bytes, then up to " << heapcount::PeakBytes();
  EXPECT_LT(heapcount::LiveBytes() - before, kHeavyHeapSlack);
}

}  // namespace
