// Stage files holding values no editor writes (each value of the stage,
// its placed characters, blocks and items at the ends of its type): the
// loader keeps each in its range, so the stage plays without a fatal error
// (no "err" line, no close) and without a wrapped coordinate.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "content/ed_stage.h"
#include "core/report.h"
#include "engine/flow/param_ranges.h"
#include "play/stage_runner.h"
#include "tests/engine/flow_helpers.h"
#include "tests/play/scene_fixture.h"

namespace {

struct HostileValue {
  std::string name;
  std::function<void(cEdStage&)> apply;
};

// The ends of a member's type (and -1), or for a double the values that
// are no number of pixels.
template <class T>
std::vector<T> ExtremesOf() {
  if constexpr (std::is_floating_point_v<T>) {
    return {std::numeric_limits<T>::quiet_NaN(), std::numeric_limits<T>::infinity(),
            -std::numeric_limits<T>::infinity(), T(1e300), T(-1e300)};
  } else if constexpr (std::is_signed_v<T>) {
    return {std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), T(-1)};
  } else {
    return {std::numeric_limits<T>::max()};
  }
}

class HostileValues {
 public:
  // A value of the stage.
  template <class T>
  void Stage(const std::string& name, T cEdStage::*member) {
    for (T v : ExtremesOf<T>())
      Add(name, v, [member, v](cEdStage& s) { s.*member = v; });
  }
  // A value of the stage with a switch that makes play read it turned on.
  void Stage(const std::string& name, int32_t cEdStage::*member, int32_t cEdStage::*on) {
    for (int32_t v : ExtremesOf<int32_t>())
      Add(name, v, [member, on, v](cEdStage& s) {
        s.*member = v;
        s.*on = 1;
      });
  }
  // A hit-box value, with the characters of the kind that reads it.
  void HitBox(int32_t n) {
    static const std::vector<int32_t> kFlyerValues = {3, 4, 7, 8, 14, 16, 27, 28, 31, 32, 36, 38};
    const bool flying = std::find(kFlyerValues.begin(), kFlyerValues.end(), n) != kFlyerValues.end();
    const uint8_t box = (n == 41 || n == 42 || n == 45 || n == 46) ? kHitBoxShotChara
                        : (n == 9 || n == 10 || n == 33 || n == 34) ? kHitBoxCharaShot
                                                                     : kHitBoxCharaChara;
    for (int32_t v : ExtremesOf<int32_t>())
      Add("hit box " + std::to_string(n), v, [n, v, flying, box](cEdStage& s) {
        s.HitBox(n) = v;
        for (cEdChara& c : s.m_PlacedCharas) {
          c.m_nFlying = flying ? 2 : 0;
          c.m_nHitBox = box;
        }
      });
  }
  void Area(int32_t value) {
    for (int32_t v : ExtremesOf<int32_t>())
      Add("area value " + std::to_string(value), v, [value, v](cEdStage& s) {
        for (cEdStageParam& a : s.m_Areas) AreaValue(a, value) = v;
      });
  }
  // A value of every record of one of the stage's lists: the placed
  // characters (the hero among them), blocks and items, the layers.
  template <class Rec, class T>
  void Each(const std::string& name, std::vector<Rec> cEdStage::*list, T Rec::*member) {
    for (T v : ExtremesOf<T>())
      Add(name, v, [list, member, v](cEdStage& s) {
        for (Rec& r : s.*list) r.*member = v;
      });
  }
  template <class T>
  void Chara(const std::string& name, T cEdChara::*member) {
    Each("chara " + name, &cEdStage::m_PlacedCharas, member);
  }
  template <class T>
  void Block(const std::string& name, T cEdBlock::*member) {
    Each("block " + name, &cEdStage::m_PlacedBlocks, member);
  }
  template <class T>
  void Item(const std::string& name, T cEdItem::*member) {
    Each("item " + name, &cEdStage::m_PlacedItems, member);
  }
  template <class T>
  void Layer(const std::string& name, T cEdBgLayer::*member) {
    Each("layer " + name, &cEdStage::m_BgLayers, member);
  }

  std::vector<HostileValue> cases;

 private:
  static int32_t& AreaValue(cEdStageParam& a, int32_t n);
  template <class T>
  void Add(const std::string& name, T v, std::function<void(cEdStage&)> apply) {
    std::string shown;
    if constexpr (std::is_floating_point_v<T>)
      shown = std::to_string(v);
    else
      shown = std::to_string(static_cast<int64_t>(v));
    cases.push_back({name + " = " + shown, std::move(apply)});
  }
};

int32_t& HostileValues::AreaValue(cEdStageParam& a, int32_t n) {
  int32_t* values[] = {&a.m_bLeft, &a.m_bRight, &a.m_bTop, &a.m_bBottom,
                       &a.m_nLeft, &a.m_nRight, &a.m_nTop, &a.m_nBottom};
  return *values[n];
}

class HostileStage : public SceneFixture {
 protected:
  // Plays the stage for `frames` frames of the game scene (its play
  // begins after about 90), the hero walking right and jumping.
  StageRunResult Play(int32_t frames) {
    StageRunOrder order;
    order.stageFile = "hostile.stg4_809";
    order.stage = &g_Stage;
    order.seed = 7;
    order.frames = frames;
    order.script = "10\n25 right\n5 right z\n30 right z\n10 left\n";
    return RunStage(order);
  }

  // Plays each case's stage and expects no fatal error.
  void ExpectEachPlays(const std::vector<HostileValue>& cases, int32_t frames = 90) {
    for (const HostileValue& c : cases) {
      SCOPED_TRACE(c.name);
      MakeStage({"....................", "....................", ".H.....E....I.......",
                 "#######...##########", "#######...##########"});
      c.apply(g_Stage);
      const int32_t fatalBefore = FatalErrorCount();
      const StageRunResult run = Play(frames);
      ASSERT_TRUE(run.ok) << run.error;
      EXPECT_FALSE(run.bClosed);
      EXPECT_EQ(FatalErrorCount(), fatalBefore);
      const std::string report = Report();
      EXPECT_EQ(report.find("err "), std::string::npos) << report;
      WindowContext().queue.clear();
      msgbox::ClearShownBoxes();
      ReportOpen("Report_Game.txt");
    }
  }
};

// Frames of the game scene that reach about a second into play (which
// begins near frame 90).
constexpr int32_t kPlayingFrames = 150;

// Gives `cond` to every condition list of the stage: the placed blocks,
// characters and items, and a flow of every character, whose flow
// operation tests it once more.
void GiveEveryListTheCondition(cEdStage& s, const cEdCond& cond) {
  for (cEdBlock& b : s.m_PlacedBlocks) b.m_Conds = {cond};
  for (cEdItem& i : s.m_PlacedItems) i.m_Conds = {cond};
  for (cEdChara& c : s.m_PlacedCharas) {
    c.m_Conds = {cond};
    cEdCmd op = MakeCmd(kCmdFlowOp, 0, 1);
    op.NewCondList();
    op.m_pCondList->m_bEnabled = 1;
    op.m_pCondList->m_Conds = {cond};
    cEdFlow flow = MakeFlow(kTriggerAlways, {op, MakeCmd(kCmdWait, 1)});
    flow.m_Conds = {cond};
    // The list holds when any condition does: every one is tested.
    flow.m_nCondMode = 1;
    c.m_Flows = {flow};
  }
}

TEST_F(HostileStage, EveryValueOutsideItsRangePlaysWithoutAFatalError) {
  HostileValues h;
  h.Stage("x start tile", &cEdStage::m_nXStartTile, &cEdStage::m_bXStartLimit);
  h.Stage("x end tile", &cEdStage::m_nXEndTile, &cEdStage::m_bXEndLimit);
  h.Stage("y start tile", &cEdStage::m_nYStartTile, &cEdStage::m_bYStartLimit);
  h.Stage("y end tile", &cEdStage::m_nYEndTile, &cEdStage::m_bYEndLimit);
  h.Stage("frame rate", &cEdStage::m_nFrameRate);
  h.Stage("time limit", &cEdStage::m_nTimeLimit);
  h.Stage("time warning", &cEdStage::m_nTimeWarning);
  h.Stage("x auto-scroll", &cEdStage::m_nXAutoScroll);
  h.Stage("y auto-scroll", &cEdStage::m_nYAutoScroll);
  h.Stage("x auto-scroll speed", &cEdStage::m_nXAutoSpeed, &cEdStage::m_nXAutoScroll);
  h.Stage("y auto-scroll speed", &cEdStage::m_nYAutoSpeed, &cEdStage::m_nYAutoScroll);
  h.Stage("gravity", &cEdStage::m_dGravity);
  h.Stage("attack checks", &cEdStage::m_nAttackChecks);
  h.Stage("extent x", &cEdStage::m_nExtentX);
  h.Stage("extent y", &cEdStage::m_nExtentY);
  h.Stage("setting 972", &cEdStage::m_nSetting972);
  h.Stage("repeat guard, computer", &cEdStage::m_nRepeatGuardCom);
  h.Stage("invincibility, computer", &cEdStage::m_nInvincibleCom);
  h.Stage("repeat guard, player", &cEdStage::m_nRepeatGuardPlayer);
  h.Stage("invincibility, player", &cEdStage::m_nInvinciblePlayer);
  for (int32_t n = 1; n <= kStageHitBoxValues; ++n) h.HitBox(n);
  for (int32_t n = 0; n < 8; ++n) h.Area(n);
  h.Chara("tile x", &cEdChara::m_wTileX);
  h.Chara("tile y", &cEdChara::m_wTileY);
  h.Chara("carried item", &cEdChara::m_nCarriedItem);
  h.Chara("facing", &cEdChara::m_nFacing);
  h.Chara("copies", &cEdChara::m_nCopies);
  h.Chara("offset x base", &cEdChara::m_sOffsetXBase);
  h.Chara("offset x step", &cEdChara::m_sOffsetXStep);
  h.Chara("offset y base", &cEdChara::m_sOffsetYBase);
  h.Chara("offset y step", &cEdChara::m_sOffsetYStep);
  h.Chara("graphic kind", &cEdChara::m_nGraphicKind);
  h.Chara("pattern", &cEdChara::m_sPattern);
  h.Chara("Z", &cEdChara::m_nZ);
  h.Chara("effect 1 type", &cEdChara::m_nCharaEffect1Type);
  h.Chara("effect 1 start", &cEdChara::m_nCharaEffect1Start);
  h.Chara("effect 2 type", &cEdChara::m_nCharaEffect2Type);
  h.Chara("setting 127", &cEdChara::m_bBlockChara);
  h.Chara("symbol", &cEdChara::m_sSymbol);
  h.Chara("player", &cEdChara::m_nPlayer);
  h.Chara("side", &cEdChara::m_nSide);
  h.Chara("chara ID", &cEdChara::m_nCharaId);
  h.Chara("flying", &cEdChara::m_nFlying);
  h.Chara("invincible", &cEdChara::m_nInvincible);
  h.Chara("invincible tint", &cEdChara::m_nInvincibleTint);
  h.Chara("scale", &cEdChara::m_cScale);
  h.Chara("view range", &cEdChara::m_nViewRange);
  h.Chara("maximum HP", &cEdChara::m_nMaxHp);
  h.Chara("stop ease", &cEdChara::m_sStopEase);
  h.Chara("hit box", &cEdChara::m_nHitBox);
  h.Chara("ramming power", &cEdChara::m_nRamPower);
  h.Chara("ramming impact", &cEdChara::m_cRamImpact);
  h.Chara("defence", &cEdChara::m_nDefence);
  h.Chara("impact resistance", &cEdChara::m_nImpactResist);
  h.Chara("group member", &cEdChara::m_bGroupMember);
  h.Chara("activity", &cEdChara::m_nActivity);
  h.Chara("appear", &cEdChara::m_nAppear);
  for (int16_t group : {int16_t{-1}, int16_t{60}, int16_t{-32768}, int16_t{32767}}) {
    h.cases.push_back({"chara group " + std::to_string(group), [group](cEdStage& s) {
                         for (cEdChara& c : s.m_PlacedCharas) {
                           c.m_bGroupMember = 1;
                           c.m_sGroup = group;
                         }
                       }});
  }
  h.Block("tile x", &cEdBlock::m_wTileX);
  h.Block("tile y", &cEdBlock::m_wTileY);
  h.Block("graphic kind", &cEdBlock::m_nGraphicKind);
  h.Block("pattern", &cEdBlock::m_sPattern);
  h.Block("overlay", &cEdBlock::m_sOverlay);
  h.Block("collision", &cEdBlock::m_nCollision);
  h.Block("pass group", &cEdBlock::m_cPassGroup);
  h.Block("foot effect", &cEdBlock::m_nFootEffect);
  h.Block("foot value", &cEdBlock::m_nFootValue);
  // The foot value with each foot effect that reads it, under the hero.
  for (uint8_t effect : {kFootJump, kFootSpeed, kFootCarryLeft, kFootCarryRight}) {
    for (int32_t value : ExtremesOf<int32_t>()) {
      h.cases.push_back({"block foot effect " + std::to_string(effect) + " value " +
                             std::to_string(value),
                         [effect, value](cEdStage& s) {
                           for (cEdBlock& b : s.m_PlacedBlocks) {
                             b.m_nFootEffect = effect;
                             b.m_nFootValue = value;
                           }
                         }});
    }
  }
  h.Item("tile x", &cEdItem::m_wTileX);
  h.Item("tile y", &cEdItem::m_wTileY);
  h.Item("offset x", &cEdItem::m_sOffsetX);
  h.Item("offset y", &cEdItem::m_sOffsetY);
  h.Item("graphic kind", &cEdItem::m_nGraphicKind);
  h.Item("pattern", &cEdItem::m_sPattern);
  h.Item("overlay", &cEdItem::m_sOverlay);
  h.Item("take mode", &cEdItem::m_nTakeMode);
  h.Item("scale", &cEdItem::m_cScale);
  h.Layer("fill colour", &cEdBgLayer::m_nFillColour);
  h.Layer("factor x", &cEdBgLayer::m_dFactorX);
  h.Layer("factor y", &cEdBgLayer::m_dFactorY);
  h.Layer("offset x", &cEdBgLayer::m_dOffsetX);
  h.Layer("offset y", &cEdBgLayer::m_dOffsetY);

  ExpectEachPlays(h.cases);
}

// Gives every computer character a flow that runs `cmd` again and again.
void GiveEveryComputerTheCommand(cEdStage& s, const cEdCmd& cmd) {
  for (cEdChara& c : s.m_PlacedCharas)
    if (c.m_nOperation == kCharaByComputer)
      c.m_Flows = {MakeFlow(kTriggerAlways, {cmd, MakeCmd(kCmdWait, 1)})};
}

TEST_F(HostileStage, CommandsNamingNumbersOutsideTheirListsPlayWithoutAFatalError) {
  // The lists of the parameters the arrange command changes, as start-up
  // builds them.
  InitCmdParamRanges();
  std::vector<HostileValue> cases;
  for (int32_t n : {-1, 9, 1000, INT32_MIN, INT32_MAX}) {
    const std::string shown = std::to_string(n);
    // The own variable n set to 1, and compared with 1.
    cases.push_back({"status operation, left variable " + shown, [n](cEdStage& s) {
                       std::vector<int32_t> p(18, 0);
                       p[2] = n, p[7] = 1;
                       GiveEveryComputerTheCommand(s, MakeCmd(kCmdStatusOp, 1, 0, 0, p));
                     }});
    cases.push_back({"status operation, right variable " + shown, [n](cEdStage& s) {
                       std::vector<int32_t> p(18, 0);
                       p[2] = 1, p[6] = 2, p[11] = n;
                       GiveEveryComputerTheCommand(s, MakeCmd(kCmdStatusOp, 1, 0, 0, p));
                     }});
    // Target 1 chosen among every side by the variable filter.
    cases.push_back({"target filter variable " + shown, [n](cEdStage& s) {
                       std::vector<int32_t> p(16, 0);
                       p[1] = 3, p[3] = 1, p[11] = 1, p[12] = n;
                       GiveEveryComputerTheCommand(s, MakeCmd(kCmdSetTarget, 1, 0, 0, p));
                     }});
  }
  for (int32_t n : {-1, 6, 1000, INT32_MIN, INT32_MAX}) {
    // A linear move's parameter n arranged to 1 before the move runs.
    cases.push_back({"arranged linear move parameter " + std::to_string(n), [n](cEdStage& s) {
                       const cEdCmd arrange =
                           MakeCmd(kCmdArrange, 0, 1, 0, {kCmdLinearMove, n, 0, 3, 1});
                       const cEdCmd move = MakeMoveCmd(kCmdLinearMove, 1, [](cEdMove&) {});
                       for (cEdChara& c : s.m_PlacedCharas)
                         if (c.m_nOperation == kCharaByComputer)
                           c.m_Flows = {MakeFlow(kTriggerAlways, {arrange, move})};
                     }});
  }
  for (int16_t side : {int16_t{-1}, int16_t{8}, int16_t{-32768}, int16_t{32767}}) {
    for (uint8_t type : {2, 5, 7}) {
      cases.push_back({"shot type " + std::to_string(type) + " side " + std::to_string(side),
                       [side, type](cEdStage& s) {
                         cEdCmd shot = MakeCmd(kCmdShot, 1);
                         shot.NewShot();
                         shot.m_pShot->m_nCount = 1;
                         shot.m_pShot->m_sSpeed = 10;
                         shot.m_pShot->m_nMoveType = type;
                         // Homing from the start to 999 tenths.
                         if (type != 2) shot.m_pShot->m_sMoveTypeValue[1] = 999;
                         shot.m_pShot->m_sMoveTypeValue[type == 2 ? 1 : 2] = side;
                         GiveEveryComputerTheCommand(s, shot);
                       }});
    }
  }
  ExpectEachPlays(cases, kPlayingFrames);
  ParamRangeTable.clear();
}

TEST_F(HostileStage, ConditionsNamingVariablesOutsideTheirListsPlayWithoutAFatalError) {
  struct Named {
    std::string name;
    int32_t count;  // the length of the list the number indexes
    std::function<void(cEdCond&, int16_t)> set;
  };
  const Named kinds[] = {
      {"common variable", 1001,
       [](cEdCond& c, int16_t n) { c.m_nKind = kCondCommonVar, c.m_sVarIndex = n; }},
      {"stage variable", 1000,
       [](cEdCond& c, int16_t n) { c.m_nKind = kCondStageVar, c.m_sVarIndex = n; }},
      {"chara variable", 9,
       [](cEdCond& c, int16_t n) { c.m_nKind = kCondCharaVar, c.m_sVarIndex = n; }},
      {"status: left chara variable", 9,
       [](cEdCond& c, int16_t n) { c.m_nKind = kCondStatus, c.m_sVarIndex = n; }},
      {"status: right chara variable", 9,
       [](cEdCond& c, int16_t n) {
         c.m_nKind = kCondStatus, c.m_nRightSource = 2, c.m_sRightVarIndex = n;
       }},
  };
  std::vector<HostileValue> cases;
  for (const Named& k : kinds) {
    for (int32_t n : {-1, k.count, 1000, -32768, 32767}) {
      cases.push_back({k.name + " " + std::to_string(n), [&k, n](cEdStage& s) {
                         cEdCond cond;
                         k.set(cond, static_cast<int16_t>(n));
                         GiveEveryListTheCondition(s, cond);
                       }});
    }
  }
  ExpectEachPlays(cases, kPlayingFrames);
}

}  // namespace
