#pragma once
// The command kinds: action commands (entries of a flow) and item commands
// (effects of an item definition), each with its label and the length of
// its parameter vector.
#include <array>
#include <cstdint>

enum : uint8_t { kCmdCategoryAction = 0, kCmdCategoryItem = 1 };

// Action kinds (category 0).
enum : uint8_t {
  kCmdWait = 1,
  kCmdLinearMove = 2,
  kCmdGroundTurnMove = 3,
  kCmdCircleMove = 4,
  kCmdRushMove = 5,
  kCmdHomingMove = 6,
  kCmdAvoidScreenMove = 7,
  kCmdCancelMove = 8,
  kCmdTurn = 9,
  kCmdJump = 10,
  kCmdShot = 11,
  kCmdSword = 12,
  kCmdBlockSummon = 13,
  kCmdCharaSummon = 14,
  kCmdItemSummon = 15,
  kCmdFlowOp = 16,
  kCmdStageClear = 17,
  kCmdGameWait = 18,
  kCmdMessage = 19,
  kCmdWarp = 20,
  kCmdSetTarget = 21,
  kCmdStatusOp = 22,
  kCmdStatusOp2 = 23,
  kCmdVanish = 24,
  kCmdGetItem = 25,
  kCmdChangeGraphic = 26,
  kCmdChangeAnimeSet = 27,
  kCmdPlayAnime = 28,
  kCmdEffect = 29,
  kCmdCharaEffect = 30,
  kCmdScrEffect = 31,
  kCmdPicture = 32,
  kCmdScreenColour = 33,
  kCmdBackground = 34,
  kCmdPlaySound = 35,
  kCmdPlayBgm = 36,
  kCmdCode = 37,
  kCmdArrange = 38,
  kCmdLoop = 39,
};
constexpr int32_t kCmdKindCount = 40;  // 0 (none) to 39

// Item kinds (category 1): 1 changes the hero's flows; 2 to 24 are the
// action kinds 17 to 39 in the same order.
enum : uint8_t { kItemCmdFlowChange = 1 };
constexpr int32_t kItemCmdKindOffset = 15;  // item kind = action kind - 15
constexpr int32_t kItemCmdFirstShared = 2;  // the first item kind that is an action kind
constexpr int32_t kItemCmdKindCount = 25;   // 0 (none) to 24

struct CMDKIND {
  const char* pLabel;
  int32_t nParamCount;
};

// Entry 0 is {"", 0}.
extern const CMDKIND g_CmdKindTable[kCmdKindCount];
extern const std::array<CMDKIND, kItemCmdKindCount> g_ItemCmdKindTable;

// The parameter count of a kind of a category; 0 for a kind outside its
// table and for any other category.
int32_t CmdParamCount(int32_t category, int32_t kind);

// The action kind a command of this category and kind stands for: the kind
// itself for actions, kind + 15 for item kinds 2 and up, -1 otherwise.
int32_t ActionKindOf(int32_t category, int32_t kind);

// How many parameters of a kind the arrange command can change (0 for a
// kind it cannot change): the engine, which holds their list, installs the
// counter before any data is read.  Without one every count is 0.
using ArrangeParamCounter = int32_t (*)(int32_t kind);
void SetArrangeParamCounter(ArrangeParamCounter counter);
int32_t ArrangeParamCount(int32_t kind);
