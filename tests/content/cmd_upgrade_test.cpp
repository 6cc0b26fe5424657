#include <initializer_list>
#include <utility>

#include "content/ed_flow.h"
#include "tests/content/content_fixture.h"
#include "tests/content/record_bytes.h"

namespace {

using namespace record_bytes;
using CmdUpgrades = ContentFixture;
using Params = std::vector<int32_t>;

// n parameters, all 0 but the given ones.
Params Sparse(size_t n, std::initializer_list<std::pair<size_t, int32_t>> set) {
  Params p(n, 0);
  for (const auto& [i, v] : set) p[i] = v;
  return p;
}

Params Seq(int32_t from, int32_t to) {
  Params p;
  for (int32_t v = from; v <= to; ++v) p.push_back(v);
  return p;
}

struct Case {
  int32_t version;
  uint8_t category, kind;
  Params params;
  uint8_t loadedKind;
  Params loaded;
};

class CmdLadder : public ContentFixture {
 protected:
  void Check(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "version " << c.version << " category "
                                      << int{c.category} << " kind " << int{c.kind});
      Cmd stored;
      stored.category = c.category;
      stored.kind = c.kind;
      stored.params = c.params;
      cEdCmd cmd;
      ASSERT_EQ(LoadBytes(cmd, c.version, CmdBytes(c.version, stored)), 1);
      EXPECT_EQ(cmd.m_nKind, c.loadedKind);
      EXPECT_EQ(cmd.m_Params, c.loaded);
    }
  }
};

const Params kStatus = Sparse(18, {{4, 10}, {6, 2}, {13, 10}});

TEST_F(CmdLadder, ActionCommands) {
  Check({
      {144, 0, 17, {1, 2}, 17, Sparse(9, {{0, 1}, {1, 2}})},
      {144, 0, 17, {2, 5}, 17, Sparse(9, {{0, 3}, {1, 5}})},
      {722, 0, 17, {2}, 17, Sparse(9, {{0, 2}})},
      {165, 0, 35, {4}, 36, {4, 1}},
      {166, 0, 35, {4}, 36, {4, 0}},
      {167, 0, 22, kStatus, 22, Sparse(18, {{4, 12}, {6, 2}, {13, 12}})},
      {202, 0, 22, kStatus, 22, Sparse(18, {{4, 11}, {6, 2}, {13, 11}})},
      {203, 0, 22, kStatus, 22, kStatus},
      {202, 0, 22, Sparse(18, {{0, 1}, {4, 10}, {13, 10}}), 22, Sparse(18, {{0, 1}, {4, 10}, {13, 10}})},
      {167, 0, 22, Sparse(18, {{3, 2}, {4, 10}, {6, 2}, {12, 2}, {13, 10}}), 22,
       Sparse(18, {{3, 5}, {4, 10}, {6, 2}, {12, 5}, {13, 10}})},
      {766, 0, 22, Sparse(18, {{3, 1}, {6, 2}, {12, 4}}), 22, Sparse(18, {{3, 1}, {6, 2}, {12, 7}})},
      {188, 0, 21, Seq(1, 13), 21, {0, 1, 2, 0, 3, 4, 5, 6, 7, 8, 9, 0, 1, 12, 13, 0}},
      {746, 0, 21, Seq(1, 16), 21, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 1, 13, 14, 0}},
      // The filter's character variable (p12) is kept at the last, 8.
      {766, 0, 21, Seq(1, 16), 21, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 8, 13, 14, 15}},
      {767, 0, 21, Seq(1, 16), 21, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 8, 14, 15, 16}},
      {193, 0, 31, Seq(1, 14), 32, {1, 2, 3, 4, 5, 6, 1, 7, 8, 9, 10, 0, 0, 0, 0}},
      {544, 0, 31, Sparse(15, {{0, 1}, {1, 7}, {11, 7}, {12, 7}, {13, 7}, {14, 7}}), 32,
       Sparse(15, {{0, 1}, {1, 7}})},
      {722, 0, 31, Sparse(15, {{0, 1}, {11, 7}, {12, 7}, {13, 7}, {14, 7}}), 32,
       Sparse(15, {{0, 1}, {11, 7}, {12, 7}, {13, 7}})},
      {194, 0, 29, {5, 6}, 30, {5, 0, 6}},
      {194, 0, 30, {5, 6}, 31, {5, 0, 6}},
      {195, 0, 29, {5, 6}, 30, {5, 6, 0}},
      {202, 0, 16, {1, 2, 3, 4, 5}, 16, {1, 2, 3, 0}},
      {209, 0, 23, {1, 6, 9}, 23, {1, 7, 9}},
      {209, 0, 23, {2, 6, 9}, 23, {5, 6, 9}},
      {210, 0, 23, {1, 6, 9}, 23, {1, 6, 9}},
      {766, 0, 23, {3, 0, 0}, 23, {6, 0, 0}},
      {767, 0, 23, {3, 0, 0}, 23, {3, 0, 0}},
      {218, 0, 25, {3, 118, 0}, 26, {3, 119, 0}},
      {218, 0, 25, {3, 500, 0}, 26, {3, 119, 0}},
      {218, 0, 25, {2, 5, 0}, 26, {2, 5, 0}},
      {219, 0, 25, {3, 118, 0}, 26, {3, 118, 0}},
      {544, 0, 19, Seq(0, 10), 19, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 0, 0, 0, 1, 0, 1, 0}},
      {544, 0, 19, {7}, 19, Sparse(18, {{0, 7}, {10, 1}, {14, 1}, {16, 1}})},
      {544, 0, 19, {3}, 19, Sparse(18, {{0, 3}, {14, 1}, {16, 1}})},
      {545, 0, 19, Sparse(18, {{0, 3}, {10, 9}, {11, 9}, {17, 9}}), 19,
       Sparse(18, {{0, 3}, {14, 1}, {16, 1}})},
      {546, 0, 19, Sparse(18, {{0, 3}, {10, 9}, {11, 9}, {17, 9}}), 19,
       Sparse(18, {{0, 3}, {10, 9}, {14, 1}, {16, 1}})},
      {555, 0, 19, Params(18, 9), 19, Sparse(18, {{0, 9}, {1, 9}, {2, 9}, {3, 9}, {4, 9}, {5, 9}, {6, 9}, {7, 9},
                                                  {8, 9}, {9, 9}, {10, 9}, {11, 9}, {12, 9}, {13, 9},
                                                  {14, 9}, {15, 9}, {16, 1}})},
      {722, 0, 19, Params(18, 9), 19, Sparse(18, {{0, 9}, {1, 9}, {2, 9}, {3, 9}, {4, 9}, {5, 9}, {6, 9}, {7, 9},
                                                  {8, 9}, {9, 9}, {10, 9}, {11, 9}, {12, 9}, {13, 9},
                                                  {14, 9}, {15, 9}, {16, 9}})},
      {723, 0, 19, Params(18, 9), 19, Params(18, 9)},
      {725, 0, 37, {3, 5}, 38, {11, 8, 0, 0, 0}},
      {726, 0, 37, {11, 14, 0, 0, 0}, 38, {11, 21, 0, 0, 0}},
      {726, 0, 37, {11, 1, 0, 0, 0}, 38, {11, 1, 0, 0, 0}},
      {726, 0, 37, {12, 5, 0, 0, 0}, 38, {12, 5, 0, 0, 0}},
      {727, 0, 37, {11, 5, 0, 0, 0}, 38, {11, 5, 0, 0, 0}},
      {733, 0, 37, {24, 1, 0, 0, 0}, 38, {25, 1, 0, 0, 0}},
      {734, 0, 38, {24, 1, 0, 0, 0}, 38, {24, 1, 0, 0, 0}},
      {733, 0, 24, {1, 2}, 25, {1, 2}},
      {733, 0, 23, {1, 2, 3}, 23, {1, 2, 3}},
      {734, 0, 24, {1, 2, 3}, 24, {1, 2, 3}},
      {733, 0, 38, {3, 2}, 39, {3, 2}},
      {759, 0, 16, {1, 2, 3, 4}, 16, {1, 2, 3, 0}},
      {760, 0, 16, {1, 2, 3, 4}, 16, {1, 2, 3, 4}},
      {766, 0, 9, {4}, 9, {10}},
      {766, 0, 9, {3}, 9, {3}},
      {767, 0, 9, {4}, 9, {4}},
  });
}

TEST_F(CmdLadder, ItemCommandsUseTheirOwnNumbers) {
  Check({
      {144, 1, 2, {2}, 2, Sparse(9, {{0, 3}})},
      {165, 1, 20, {4}, 21, {4, 1}},
      {202, 1, 7, Sparse(18, {{4, 5}, {6, 2}, {13, 5}}), 7, Sparse(18, {{4, 6}, {6, 2}, {13, 6}})},
      {209, 1, 8, {1, 6, 9}, 8, {1, 7, 9}},
      {218, 1, 10, {3, 118, 0}, 11, {3, 119, 0}},
      {544, 1, 4, Seq(0, 10), 4, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 0, 0, 0, 1, 0, 1, 0}},
      {725, 1, 22, {3, 5}, 23, {11, 8, 0, 0, 0}},
      {733, 1, 22, {24, 1, 0, 0, 0}, 23, {25, 1, 0, 0, 0}},
      {733, 1, 9, {1, 2}, 10, {1, 2}},
      {733, 1, 8, {1, 2, 3}, 8, {1, 2, 3}},
      {766, 1, 6, Seq(1, 16), 6, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 8, 13, 14, 15}},
      {766, 1, 8, {3, 0, 0}, 8, {6, 0, 0}},
      // Rows of action kinds below 17 have no item counterpart.
      {766, 1, 9, {4, 0, 0}, 9, {4, 0, 0}},
      {759, 1, 1, {1, 2}, 1, {1, 2}},
  });
}

TEST_F(CmdUpgrades, FlowOperationGetsADisabledConditionList) {
  const struct {
    int32_t version;
    uint8_t category, kind;
    bool list;
  } cases[] = {
      {763, 0, kCmdFlowOp, true}, {700, 0, kCmdFlowOp, true}, {763, 1, kItemCmdFlowChange, false},
      {763, 0, kCmdLoop, false},  {764, 0, kCmdFlowOp, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    Cmd stored;
    stored.category = c.category;
    stored.kind = c.kind;
    stored.params = {1, 2, 3};
    cEdCmd cmd;
    ASSERT_EQ(LoadBytes(cmd, c.version, CmdBytes(c.version, stored)), 1);
    ASSERT_EQ(cmd.m_pCondList != nullptr, c.list);
    if (c.list) {
      EXPECT_EQ(cmd.m_pCondList->m_bEnabled, 0);
      EXPECT_EQ(cmd.m_pCondList->m_nMode, 0);
      EXPECT_TRUE(cmd.m_pCondList->m_Conds.empty());
      EXPECT_EQ(cmd.m_Params, (Params{1, 2, 3, 0}));
    }
  }
}

TEST_F(CmdUpgrades, ShotGraphicMovesUpBelow220) {
  const struct {
    int32_t version;
    uint8_t kind;
    double graphic;
    uint16_t loaded;
  } cases[] = {
      {219, kCmdShot, 118, 119}, {219, kCmdShot, 119, 119}, {219, kCmdShot, 300, 119},
      {219, kCmdShot, 0, 1},     {220, kCmdShot, 118, 118}, {219, kCmdSword, 118, 118},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.version << " " << c.graphic);
    ShotValues shot{};
    shot[ShotSlot(20)] = c.graphic;
    Cmd stored;
    stored.kind = c.kind;
    stored.shot = ShotBytes(c.version, shot);
    cEdCmd cmd;
    ASSERT_EQ(LoadBytes(cmd, c.version, CmdBytes(c.version, stored)), 1);
    ASSERT_TRUE(cmd.m_pShot);
    EXPECT_EQ(cmd.m_pShot->m_wGraphic, c.loaded);
  }
}

TEST_F(CmdUpgrades, MovementParameterSteps) {
  // Rush movements below 514 lose their angle and mirror it; warps below
  // 767 make room for targets 2 to 4 in field 1.
  const struct {
    int32_t version;
    uint8_t category, kind;
    int16_t angle, step;
    uint8_t mirror, givenBy;
    int16_t loadedAngle, loadedStep;
    uint8_t loadedMirror, loadedGivenBy;
  } cases[] = {
      {513, 0, kCmdRushMove, 30, 2, 0, 1, 0, 0, 1, 1},
      {514, 0, kCmdRushMove, 30, 2, 0, 1, 30, 2, 0, 1},
      {513, 0, kCmdHomingMove, 30, 2, 0, 1, 30, 2, 0, 1},
      {513, 1, 5, 30, 2, 0, 2, 30, 2, 0, 5},
      {766, 0, kCmdWarp, 0, 0, 1, 2, 0, 0, 1, 5},
      {766, 0, kCmdWarp, 0, 0, 1, 1, 0, 0, 1, 1},
      {767, 0, kCmdWarp, 0, 0, 1, 2, 0, 0, 1, 2},
      {766, 1, 5, 0, 0, 1, 2, 0, 0, 1, 5},
      {766, 0, kCmdLinearMove, 0, 0, 1, 2, 0, 0, 1, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.version << " " << int{c.category} << " " << int{c.kind});
    MoveValues move{};
    move[0] = c.givenBy;
    move[2] = c.angle;
    move[3] = c.step;
    move[4] = c.mirror;
    Cmd stored;
    stored.category = c.category;
    stored.kind = c.kind;
    stored.move = MoveBytes(c.version, move);
    cEdCmd cmd;
    ASSERT_EQ(LoadBytes(cmd, c.version, CmdBytes(c.version, stored)), 1);
    ASSERT_TRUE(cmd.m_pMove);
    EXPECT_EQ(cmd.m_pMove->m_sAngle, c.loadedAngle);
    EXPECT_EQ(cmd.m_pMove->m_sAngleStep, c.loadedStep);
    EXPECT_EQ(cmd.m_pMove->m_bMirrorAngle, c.loadedMirror);
    EXPECT_EQ(cmd.m_pMove->m_nGivenBy, c.loadedGivenBy);
  }
}

}  // namespace
