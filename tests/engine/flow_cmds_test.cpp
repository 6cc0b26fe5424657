#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "content/ed_stage.h"
#include "content/palette.h"
#include "core/winmsg.h"
#include "engine/commands/flow_cmds.h"
#include "engine/flow/param_ranges.h"
#include "engine/objects/chara_lists.h"
#include "engine/state/game_state.h"
#include "platform/message_box.h"
#include "project/save_data.h"
#include "project/world_map.h"
#include "tests/engine/engine_world.h"
#include "tests/engine/flow_helpers.h"
#include "tests/support/utf8.h"

namespace {

class FlowCmdsTest : public EngineFixture {
 protected:
  void TearDown() override {
    SetItemListRunner(nullptr);
    g_WorldMapData = cWorldMapData();
    g_CommonPalette = cEdPalette();
    EngineFixture::TearDown();
  }
};

const std::vector<std::string> kFlowCmdsRoom = {"..........", "..........", "..........", ".........."};

cCmdAnime Anime(int32_t serial, int32_t remain, int32_t repeat) {
  cCmdAnime a;
  a.nSerial = serial;
  a.nRemain = remain;
  a.nRepeat = repeat;
  return a;
}

// Runs a command body as the running command of `flow` of `c`.
int32_t RunAs(cGameState& game, cChara& c, cRunFlow* flow, const cEdCmd& cmd,
              int32_t (*body)(cChara&, cRunCmd&)) {
  game.m_lpCurChara = &c;
  game.m_lpCurFlow = flow;
  cRunCmd run;
  run.m_lpCmd = &cmd;
  const int32_t result = body(c, run);
  game.m_lpCurChara = nullptr;
  game.m_lpCurFlow = nullptr;
  return result;
}

// A body that takes a definition, as the command table calls it.
template <int32_t (*Body)(cChara&, const cEdCmd&)>
int32_t Entry(cChara& c, cRunCmd& run) {
  return Body(c, *run.m_lpCmd);
}

cEdCmd FlowOp(int32_t op, int32_t scope, int32_t id, int32_t subject) {
  return MakeCmd(kCmdFlowOp, 0, 0, 0, {op, scope, id, subject});
}

TEST_F(FlowCmdsTest, PausingRemovesFinishedAnimesAndResumingClearsThePause) {
  EngineWorld world(kFlowCmdsRoom, 1, 0.5, 1);
  cNpc& npc = world.AddNpc(MakeCharaDef(1, 10, 0), 1, 1);
  struct Case {
    int32_t remain, repeat;
    bool kept;
  };
  const Case cases[] = {{0, 0, false}, {1, 0, true}, {0, 1, true}, {-1, 1, false}, {-3, 1, false}};
  for (const Case& c : cases) npc.m_AnimeList.push_back(Anime(7, c.remain, c.repeat));
  npc.m_AnimeList.push_back(Anime(8, 0, 0));  // another flow's
  npc.PauseCmdAnimes(7);
  std::vector<std::pair<int32_t, int32_t>> left;
  for (const cCmdAnime& a : npc.m_AnimeList) left.emplace_back(a.nSerial, a.bPaused);
  const std::vector<std::pair<int32_t, int32_t>> expected = {{7, 1}, {7, 1}, {8, 0}};
  EXPECT_EQ(left, expected);
  npc.m_AnimeList.front().nSerial = 8;
  npc.m_AnimeList.front().bPaused = 1;
  npc.ResumeCmdAnimes(7);
  left.clear();
  for (const cCmdAnime& a : npc.m_AnimeList) left.emplace_back(a.nSerial, a.bPaused);
  EXPECT_EQ(left, (std::vector<std::pair<int32_t, int32_t>>{{8, 1}, {7, 0}, {8, 0}}));
}

// One flow's state: running, paused, stopped, delete request, abort, its
// current command, and its command animation (n, paused N, removed x).
std::string FlowState(const cChara& c, const cRunFlow& f) {
  std::string s;
  s += f.m_bRunning ? 'r' : '-';
  s += f.m_bPaused ? 'p' : '-';
  s += f.m_bStopped ? 's' : '-';
  s += f.m_bDeleteReq ? 'd' : '-';
  s += f.m_bAbort ? 'a' : '-';
  s += std::to_string(f.m_nCur);
  char anime = 'x';
  for (const cCmdAnime& a : c.m_AnimeList)
    if (a.nSerial == f.m_nSerial) anime = a.bPaused ? 'N' : 'n';
  s += anime;
  return s;
}

std::vector<std::string> States(const cChara& c) {
  std::vector<std::string> out;
  for (const cRunFlow& f : c.m_vRunFlow) out.push_back(FlowState(c, f));
  return out;
}

TEST_F(FlowCmdsTest, EachOperationInEachScope) {
  // The executing character A runs flow 0; flows 1 and 2 have IDs 3 and 4.
  // B, in target slots 1 and 2, has flows of IDs 3, 4 and 3; slot 3 holds
  // A itself, slot 4 is empty.
  struct Op {
    int32_t op;
    const char* after;  // the state of a flow in the set
    bool removedFromOther;
  };
  const Op ops[] = {
      {kFlowOpStart, "r---a0x", false}, {kFlowOpEnd, "----a1x", false},
      {kFlowOpPause, "rp--a1N", false}, {kFlowOpResume, "r----1n", false},
      {kFlowOpDelete, "r--da1n", true}, {kFlowOpStopForever, "r-s-a1x", false},
  };
  struct Scope {
    int32_t scope, id, subject;
    std::set<size_t> onA, onB;
  };
  const Scope scopes[] = {
      {kFlowScopeThis, 0, 0, {0}, {}},      {kFlowScopeThis, 0, 2, {0}, {}},
      {kFlowScopeOthers, 0, 0, {1, 2}, {}}, {kFlowScopeOthers, 0, 2, {1, 2}, {}},
      {kFlowScopeId, 3, 0, {1}, {}},        {kFlowScopeId, 3, 1, {}, {0, 2}},
      {kFlowScopeId, 3, 3, {1}, {}},        {kFlowScopeId, 0, 1, {}, {}},
      {kFlowScopeThis, 0, 4, {}, {}},       {kFlowScopeOthers, 0, 4, {}, {}},
  };
  for (const Op& op : ops) {
    for (const Scope& sc : scopes) {
      SCOPED_TRACE(testing::Message()
                   << "op " << op.op << " scope " << sc.scope << " subject " << sc.subject);
      EngineWorld world(kFlowCmdsRoom, 1, 0.5, 1);
      cGameState& game = world.Game();
      cNpc& a = world.AddNpc(MakeCharaDef(1, 10, 0), 1, 1);
      cNpc& b = world.AddNpc(MakeCharaDef(1, 10, 0), 3, 1);
      const cEdCmd wait = MakeCmd(1, 10);
      a.InstallFlows({MakeFlow(22, {wait, wait}), MakeFlow(22, {wait, wait}, 3),
                      MakeFlow(22, {wait, wait}, 4)},
                     0, -1);
      b.InstallFlows({MakeFlow(22, {wait, wait}, 3), MakeFlow(22, {wait, wait}, 4),
                      MakeFlow(22, {wait, wait}, 3)},
                     0, -1);
      a.SetTarget(0, &b, 1);
      a.SetTarget(1, &b, 1);
      a.SetTarget(2, &a, 1);
      const bool prePaused = op.op == kFlowOpResume;
      for (cChara* c : {static_cast<cChara*>(&a), static_cast<cChara*>(&b)}) {
        game.m_lpCurChara = c;
        for (cRunFlow& f : c->m_vRunFlow) {
          f.Start();
          f.m_nCur = 1;
          f.m_bPaused = prePaused;
          cCmdAnime anime = Anime(f.m_nSerial, 5, 0);
          anime.bPaused = prePaused;
          c->m_AnimeList.push_back(anime);
        }
      }
      const std::string before = FlowState(a, a.m_vRunFlow[0]);
      RunAs(game, a, &a.m_vRunFlow[0], FlowOp(op.op, sc.scope, sc.id, sc.subject), CmdFlowOp);
      std::vector<std::string> wantA, wantB;
      for (size_t i = 0; i < 3; ++i) wantA.push_back(sc.onA.count(i) ? op.after : before);
      for (size_t i = 0; i < 3; ++i) {
        if (!sc.onB.count(i)) {
          wantB.push_back(before);
        } else if (!op.removedFromOther) {
          wantB.push_back(op.after);
        }
      }
      EXPECT_EQ(States(a), wantA);
      EXPECT_EQ(States(b), wantB);
      EXPECT_EQ(a.m_bDeleteFlows, op.op == kFlowOpDelete && !sc.onA.empty() ? 1 : 0);
      EXPECT_EQ(b.m_bDeleteFlows, 0);
    }
  }
}

TEST_F(FlowCmdsTest, ConditionListGatesTheOperation) {
  for (int32_t enabled = 0; enabled <= 1; ++enabled) {
    for (int32_t var = 0; var <= 1; ++var) {
      EngineWorld world(kFlowCmdsRoom, 1, 0.5, 1);
      cNpc& a = world.AddNpc(MakeCharaDef(1, 10, 0), 1, 1);
      a.InstallFlows({MakeFlow(22, {MakeCmd(1, 10)}, 3)}, 0, -1);
      a.m_vVar[1] = var;
      cEdCmd op = FlowOp(kFlowOpStart, kFlowScopeId, 3, 0);
      op.NewCondList();
      op.m_pCondList->m_bEnabled = static_cast<uint8_t>(enabled);
      op.m_pCondList->m_Conds = {VarEquals(1, 1)};
      RunAs(world.Game(), a, nullptr, op, CmdFlowOp);
      EXPECT_EQ(a.m_vRunFlow[0].m_bRunning, !enabled || var ? 1 : 0);
    }
  }
}

TEST_F(FlowCmdsTest, ASubjectBeyondTheFourTargetsIsNobody) {
  EngineWorld world(kFlowCmdsRoom, 1, 0.5, 1);
  cNpc& a = world.AddNpc(MakeCharaDef(1, 10, 0), 1, 1);
  a.InstallFlows({MakeFlow(22, {MakeCmd(1, 10)}, 3)}, 0, -1);
  for (int32_t subject : {5, 40, -1, INT32_MIN})
    RunAs(world.Game(), a, nullptr, FlowOp(kFlowOpStart, kFlowScopeId, 3, subject), CmdFlowOp);
  EXPECT_EQ(a.m_vRunFlow[0].m_bRunning, 0);
  EXPECT_EQ(Report().find("err V"), std::string::npos);
  EXPECT_TRUE(TakePosted().empty());
}

TEST_F(FlowCmdsTest, StartingThisFlowRunsItFromItsFirstCommandAgain) {
  EngineWorld world(kFlowCmdsRoom, 1, 0.5, 1);
  cNpc& a = world.AddNpc(MakeCharaDef(1, 10, 0), 1, 1);
  a.InstallFlows({MakeFlow(22, {MakeCmd(kCmdPlaySound, 0, 0, 0, {7}),
                                FlowOp(kFlowOpStart, kFlowScopeThis, 0, 0), MakeCmd(1, 10)})},
                 0, -1);
  world.Game().m_lpCurChara = &a;
  a.m_vRunFlow[0].Start();
  std::vector<size_t> sounds;
  for (int32_t pass = 0; pass < 3; ++pass) {
    a.RunFlowPass(0);
    sounds.push_back(world.sounds.size());
  }
  EXPECT_EQ(sounds, (std::vector<size_t>{1, 1, 2}));
  EXPECT_EQ(a.m_vRunFlow[0].m_bRunning, 1);
}

TEST_F(FlowCmdsTest, DeletingOwnFlowsWaitsForTheEndOfThePass) {
  struct Case {
    bool slotHoldsSelf;
    int32_t subject;
    size_t aAfterOp, bAfterOp, aAfterPass;
  };
  const Case cases[] = {{false, 0, 3, 1, 2}, {false, 1, 3, 0, 3}, {true, 1, 3, 1, 2}};
  for (const Case& c : cases) {
    EngineWorld world(kFlowCmdsRoom, 1, 0.5, 1);
    cNpc& a = world.AddNpc(MakeCharaDef(1, 10, 0), 1, 1);
    cNpc& b = world.AddNpc(MakeCharaDef(1, 10, 0), 3, 1);
    const cEdCmd wait = MakeCmd(1, 10);
    a.InstallFlows({MakeFlow(22, {FlowOp(kFlowOpDelete, kFlowScopeId, 3, c.subject), wait}),
                    MakeFlow(22, {wait}, 3), MakeFlow(22, {wait}, 4)},
                   0, -1);
    b.InstallFlows({MakeFlow(22, {wait}, 3)}, 0, -1);
    a.SetTarget(0, c.slotHoldsSelf ? static_cast<cChara*>(&a) : &b, 1);
    world.Game().m_lpCurChara = &a;
    for (cRunFlow& f : a.m_vRunFlow) f.Start();
    const cEdCmd op = FlowOp(kFlowOpDelete, kFlowScopeId, 3, c.subject);
    RunAs(world.Game(), a, &a.m_vRunFlow[0], op, CmdFlowOp);
    EXPECT_EQ(a.m_vRunFlow.size(), c.aAfterOp);
    EXPECT_EQ(b.m_vRunFlow.size(), c.bAfterOp);
    a.RunFlowPass(0);
    ASSERT_EQ(a.m_vRunFlow.size(), c.aAfterPass);
    EXPECT_EQ(a.m_vFlow.size(), c.aAfterPass);
    EXPECT_EQ(a.m_vRunFlow.back().m_lpFlow->m_nId, 4);
    EXPECT_EQ(a.m_bDeleteFlows, 0);
  }
}

TEST_F(FlowCmdsTest, StageChangeModes) {
  struct Case {
    int32_t mode, number;
    const char* name;
    int32_t next;
    const char* nextName;
    size_t boxes;
  };
  const Case cases[] = {
      {0, 9, "x.stg4", 5, "", 0},       {1, 9, "x.stg4", 9, "", 0},  {2, 9, "", 4, "", 1},
      {2, 9, "a.b.stg4", 4, "a.b.", 0}, {2, 9, "abc", 4, "abc.", 0}, {3, 9, "x.stg4", 0, "", 0},
  };
  for (const Case& c : cases) {
    EngineWorld world(kFlowCmdsRoom, 1, 0.5, 1);
    cNpc& a = world.AddNpc(MakeCharaDef(1, 10, 0), 1, 1);
    g_SaveData.nChainStage = 4;
    msgbox::ClearShownBoxes();
    cGameState& game = world.Game();
    game.m_strNextStage = "old.";
    cEdCmd cmd = MakeCmd(kCmdStageClear, 0, 0, 0, {c.mode, c.number});
    cmd.m_strName = c.name;
    // Run twice: the command's own text stays as it was.
    for (int32_t run = 0; run < 2; ++run) {
      game.m_nEndRequest = 0;
      EXPECT_EQ(RunAs(game, a, nullptr, cmd, CmdStageClearEntry), 1);
      EXPECT_EQ(game.m_nEndRequest, 1);
      EXPECT_EQ(game.m_nNextStage, c.next);
      EXPECT_EQ(game.m_strNextStage, c.nextName);
      EXPECT_EQ(cmd.m_strName, c.name);
    }
    ASSERT_EQ(msgbox::ShownBoxes().size(), 2 * c.boxes);
    if (c.boxes) {
      EXPECT_EQ(msgbox::ShownBoxes()[0].caption, Utf8(u8"エラー"));
      EXPECT_EQ(msgbox::ShownBoxes()[0].text,
                Utf8(u8"ステージファイル  が不正です。\nステージファイルとして認識できません。"));
    }
  }
}

TEST_F(FlowCmdsTest, StageChangeStoresMapAndStartPositions) {
  struct Case {
    int32_t setMap, x, y;
    int32_t mapX, mapY, walker;
    int32_t setStart, facing;
    int32_t next, nextFacing;
  };
  // The map is 20 x 15; the hero faces right (1).
  const Case cases[] = {
      {1, 20, 3, 19, 3, 0, 1, 0, 1, 0},   {1, 5, 15, 5, 14, 0, 1, 1, 1, 1},
      {1, 25, 40, 19, 14, 0, 1, 2, 1, 1}, {1, 0, 0, 0, 0, 0, 0, 2, 0, 9},
      {0, 5, 5, 8, 8, 7, 0, 0, 0, 9},
  };
  for (const Case& c : cases) {
    EngineWorld world(kFlowCmdsRoom, 1, 0.5, 1);
    cHero& hero = world.AddHero(MakeCharaDef(0, 10, 0), 1, 1);
    cNpc& a = world.AddNpc(MakeCharaDef(1, 10, 0), 3, 1);
    hero.m_nDir = 1;
    a.m_nDir = 0;
    g_WorldMapData.nWidth = 20;
    g_WorldMapData.nHeight = 15;
    g_SaveData.nMapX = g_SaveData.nMapY = 8;
    g_SaveData.nWalkerState = 7;
    g_SaveData.bNextStart = 1;
    g_SaveData.nNextStartFacing = 9;
    const cEdCmd cmd =
        MakeCmd(kCmdStageClear, 0, 0, 0, {0, 0, c.setMap, c.x, c.y, c.setStart, 6, 2, c.facing});
    RunAs(world.Game(), a, nullptr, cmd, CmdStageClearEntry);
    EXPECT_EQ(g_SaveData.nMapX, c.mapX);
    EXPECT_EQ(g_SaveData.nMapY, c.mapY);
    EXPECT_EQ(g_SaveData.nWalkerState, c.walker);
    EXPECT_EQ(g_SaveData.bNextStart, c.next);
    EXPECT_EQ(g_SaveData.nNextStartFacing, c.nextFacing);
    if (c.next) {
      EXPECT_EQ(g_SaveData.nNextStartX, 6);
      EXPECT_EQ(g_SaveData.nNextStartY, 2);
    }
  }
}

// A runner that records what it ran and returns a set result.
std::vector<const std::vector<cEdCmd>*> g_Ran;
int32_t g_RunResult = 0;
int32_t RecordingRunner(cHero&, std::vector<cEdCmd>& cmds) {
  g_Ran.push_back(&cmds);
  return g_RunResult;
}

TEST_F(FlowCmdsTest, GetItemReplacesTheEndRequest) {
  EngineWorld world(kFlowCmdsRoom, 1, 0.5, 1);
  cHero& hero = world.AddHero(MakeCharaDef(0, 10, 0), 1, 1);
  cNpc& a = world.AddNpc(MakeCharaDef(1, 10, 0), 3, 1);
  cGameState& game = world.Game();
  g_CommonPalette.m_Items.resize(3);
  g_Stage.m_Palette.m_Items.resize(3);
  // The hero's own run of an empty list ends normally: 1 becomes 0.
  game.m_nEndRequest = 1;
  EXPECT_EQ(RunAs(game, hero, nullptr, MakeCmd(kCmdGetItem, 0, 0, 0, {0, 1}), &Entry<CmdGetItem>),
            0);
  EXPECT_EQ(game.m_nEndRequest, 0);
  SetItemListRunner(RecordingRunner);
  struct Case {
    int32_t palette, index, result;
    const std::vector<cEdCmd>* list;
  };
  const Case cases[] = {
      {0, 2, 2, &g_CommonPalette.m_Items[2].m_Cmds},
      {1, 1, 1, &g_Stage.m_Palette.m_Items[1].m_Cmds},
      {1, 0, 0, &g_Stage.m_Palette.m_Items[0].m_Cmds},
  };
  for (const Case& c : cases) {
    g_Ran.clear();
    g_RunResult = c.result;
    game.m_nEndRequest = 5;
    RunAs(game, a, nullptr, MakeCmd(kCmdGetItem, 0, 0, 0, {c.palette, c.index}),
          &Entry<CmdGetItem>);
    EXPECT_EQ(game.m_nEndRequest, c.result);
    EXPECT_EQ(g_Ran, (std::vector<const std::vector<cEdCmd>*>{c.list}));
  }
  // A bad index is reported and takes entry 0.
  TakePosted();
  g_Ran.clear();
  RunAs(game, a, nullptr, MakeCmd(kCmdGetItem, 0, 0, 0, {0, 99}), &Entry<CmdGetItem>);
  EXPECT_EQ(g_Ran, (std::vector<const std::vector<cEdCmd>*>{&g_CommonPalette.m_Items[0].m_Cmds}));
  EXPECT_EQ(TakePosted(), (std::vector<uint32_t>{WM_CLOSE}));
}

// An item list that gets itself.
int32_t g_Depth = 0;
int32_t g_MaxDepth = 0;
std::vector<int32_t> g_InnerRequests;
int32_t SelfGettingRunner(cHero& hero, std::vector<cEdCmd>& cmds) {
  ++g_Depth;
  g_MaxDepth = std::max(g_MaxDepth, g_Depth);
  g_lpSceneGame->m_nEndRequest = 1;
  CmdGetItem(hero, cmds.at(0));
  g_InnerRequests.push_back(g_lpSceneGame->m_nEndRequest);
  --g_Depth;
  return 1;
}

TEST_F(FlowCmdsTest, GetItemNestedTooDeepRunsNothing) {
  EngineWorld world(kFlowCmdsRoom, 1, 0.5, 1);
  cHero& hero = world.AddHero(MakeCharaDef(0, 10, 0), 1, 1);
  g_CommonPalette.m_Items.resize(2);
  g_CommonPalette.m_Items[1].m_Cmds = {MakeCmd(kCmdGetItem, 0, 0, 0, {0, 1})};
  SetItemListRunner(SelfGettingRunner);
  g_Depth = g_MaxDepth = 0;
  g_InnerRequests.clear();
  CmdGetItem(hero, g_CommonPalette.m_Items[1].m_Cmds[0]);
  EXPECT_EQ(g_MaxDepth, kMaxGetItemDepth);
  ASSERT_EQ(g_InnerRequests.size(), static_cast<size_t>(kMaxGetItemDepth));
  EXPECT_EQ(g_InnerRequests.front(), 0);  // the innermost get-item
  EXPECT_EQ(g_InnerRequests.back(), 1);
  EXPECT_EQ(world.Game().m_nEndRequest, 1);
}

TEST_F(FlowCmdsTest, ArrangeQueuesForTheNextOtherCommand) {
  InitCmdParamRanges();
  EngineWorld world(kFlowCmdsRoom, 1, 0.5, 1);
  cHero& hero = world.AddHero(MakeCharaDef(0, 10, 0), 1, 1);
  cNpc& a = world.AddNpc(MakeCharaDef(1, 10, 0), 3, 1);
  cGameState& game = world.Game();
  // "次のステージの番号" = 5, then x 3, onto the first stage change only.
  a.InstallFlows({MakeFlow(22, {MakeCmd(kCmdArrange, 0, 0, 0, {17, 0, 0, 3, 5}),
                                MakeCmd(kCmdArrange, 0, 0, 0, {17, 0, 3, 3, 3}),
                                MakeCmd(kCmdStageClear, 0, 0, 0, {1, 2}),
                                MakeCmd(kCmdStageClear, 0, 0, 0, {1, 2})})},
                 0, -1);
  game.m_lpCurChara = &a;
  a.m_vRunFlow[0].Start();
  std::vector<int32_t> next;
  std::vector<size_t> queued;
  for (int32_t pass = 0; pass < 4; ++pass) {
    a.RunFlowPass(0);
    next.push_back(game.m_nNextStage);
    queued.push_back(a.m_vRunFlow[0].m_ParamChanges.size());
  }
  EXPECT_EQ(next, (std::vector<int32_t>{0, 0, 15, 2}));
  EXPECT_EQ(queued, (std::vector<size_t>{1, 2, 0, 0}));
  // An item command queues on the hero; without a running flow nothing is
  // queued.
  cEdCmd item = MakeCmd(kCmdArrange - kItemCmdKindOffset, 0, 0, 0, {22, 1, 0, 3, 9});
  item.m_nCategory = kCmdCategoryItem;
  RunAs(game, a, nullptr, item, &Entry<CmdArrange>);
  ASSERT_EQ(hero.m_ParamChanges.size(), 1u);
  EXPECT_EQ(hero.m_ParamChanges.front().vParams, item.m_Params);
  RunAs(game, a, nullptr, MakeCmd(kCmdArrange, 0, 0, 0, {17, 0, 0, 3, 5}), &Entry<CmdArrange>);
  EXPECT_EQ(hero.m_ParamChanges.size(), 1u);
}

}  // namespace
