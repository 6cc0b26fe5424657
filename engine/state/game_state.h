#pragma once
// The running game state of one stage.  The game scene derives from it (and
// from the scene base), so the engine reaches the state through
// g_lpSceneGame while the scene lives.  The members are those of the state
// whose types belong to the engine or below; the scene adds the display
// parts (messages, effects, pictures, screen effect, colour tone, wait
// request, pause menu).
#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "content/ed_chara.h"
#include "content/editor_switches.h"
#include "engine/state/engine_rules.h"
#include "engine/state/program_flags.h"
#include "engine/state/scroll_axis.h"

class cChara;
class cHero;
class cNpc;
class cShot;
class cRunFlow;
class cRunCmd;
class cMapTile;
class cEdCond;
class cEdItem;

constexpr int32_t kFactionCount = kCharaSides;
constexpr int32_t kStageVarCount = 1000;
constexpr int32_t kActiveGroupCount = kCharaActivationGroups;
constexpr int32_t kRankingKinds = 5;

class cGameState {
 public:
  cGameState();
  virtual ~cGameState();
  cGameState(const cGameState&) = delete;
  cGameState& operator=(const cGameState&) = delete;

  int32_t m_nPausedStep = 0;
  int32_t m_nPausedStepState = 0;
  int32_t m_nEndRequest = 0;  // 1 stage clear, 2 the hero's life ends
  cScrollAxis m_ScrollX;
  cScrollAxis m_ScrollY;
  std::list<cShot> m_ShotList;
  // The shots' erase marks when m_ShotList was last swept whole.
  uint64_t m_nSweptMarks = 0;
  std::vector<std::list<cChara*>> m_CharaFaction;
  std::vector<std::list<cShot*>> m_ShotFaction;
  int32_t m_bClosing = 0;
  cChara* m_lpCurChara = nullptr;
  cRunFlow* m_lpCurFlow = nullptr;
  cRunCmd* m_lpCurCmd = nullptr;
  int32_t m_bItemMsgShown = 0;
  int32_t m_nPlayerNum = 0;
  int32_t m_nHitStep = 0;
  int32_t m_nHitStepTotal = 0;
  std::vector<int32_t> m_vAttackStep;
  int32_t m_nTime = 0;
  int32_t m_bNoTimeLimit = 0;
  int32_t m_nPlayFrame = 0;
  int32_t m_nPlayTime = 0;
  int32_t m_nStepFrame = 0;
  int32_t m_nStepFrame2 = 0;
  uint32_t m_nRandSeed = 0;
  int32_t m_bKeyLatch = 0;
  int32_t m_bStatusChanged = 0;
  std::vector<int32_t> m_vStageVar;
  std::vector<uint8_t> m_vActiveGroup;
  int32_t m_nCharaSerial = 0;
  int32_t m_nItemSerial = 0;
  int32_t m_nShotSerial = 0;
  int32_t m_bEraseChara = 0;
  int32_t m_bEraseBlockChara = 0;
  int32_t m_bEraseItem = 0;
  std::vector<int32_t> m_vSummonedTiles;
  int32_t m_nFrame = 0;
  int32_t m_nNextStage = 0;
  std::string m_strNextStage;
  int32_t m_bRankIn = 0;
  std::vector<int32_t> m_vRankPlace;
  std::vector<int32_t> m_vRankValue;
  std::string m_strRankName;
  int32_t m_bRankDone = 0;
  int32_t m_bShowHud = 0;
  int32_t m_bShotListBusy = 0;

  // Beside the members above.  The two stage-wide values that status
  // condition 2 reads for the system subject (set by a status command).
  int32_t m_nSystemValue[2] = {0, 0};
  // The data version of the replay being played; -1 outside playback.
  int32_t m_nReplayVersion = -1;
  cEngineRules m_Rules;
  // The hero's view radius in pixels (a view limited to its sight range).
  int32_t m_nViewRadius = 0;

  // Rebuilds the view mask from the view radius; the game scene draws it.
  virtual void CreateViewMask() {}
  // What the game scene does for the rules: moves to another step of the
  // scene (4 the result); adds the stage's totals into the run; the place
  // a value would take in ranking kind `kind` (-1 none).
  virtual void SetGameStep(int32_t /*step*/) {}
  virtual void AddStageTotals() {}
  virtual int32_t FindRankPlace(int32_t /*kind*/, int32_t /*value*/) { return -1; }
  // Whether the run keeps rankings, the run's game mode (0 story, 1
  // challenge, 2 free play, 3 replay), and whether no stage file follows
  // stage `next` (1: this stage ends the run).
  virtual int32_t RankingsOn() { return 0; }
  virtual int32_t GameMode() { return 0; }
  virtual int32_t IsLastStage(int32_t /*next*/) { return 1; }

  // Pick-up, deaths and the result (engine/rules/item_rules.cpp,
  // death_rules.cpp, result_rules.cpp).  0 play goes on, 1 the stage ends
  // (the result has been started), 2 the hero has died.
  int32_t ProcessDeaths();
  int32_t KillChara(cChara& c);
  int32_t CheckItems(cHero& hero);
  void BeginResult();

  // Map collision (engine/rules/).  The rules return 0 while play goes
  // on and 2 when the map kills the character; scans return tile indices.
  int32_t ScanEdgeTiles(cChara& c, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  int32_t ScanFootTiles(cChara& c);
  int32_t StrongestCornerTile(int32_t left, int32_t top, int32_t right, int32_t bottom,
                              int32_t faction);
  int32_t ResolveLeft(cChara& c);
  int32_t ResolveRight(cChara& c);
  int32_t ResolveTop(cChara& c);
  int32_t ResolveBottom(cChara& c);
  int32_t ResolveX(cChara& c);
  int32_t ResolveY(cChara& c);
  int32_t RecheckX(cChara& c);
  int32_t RecheckY(cChara& c);
  int32_t ApplyBlockEffect(cHero& hero);
  int32_t TouchBlock(cHero& hero);
  void StickToGround(cChara& c);
  void CheckScreenEdgeX(cHero& hero);
  int32_t CheckScreenEdgeY(cHero& hero);
  int32_t IsAreaBlocked(cChara& c);
  int32_t OverlapsBlockChara(cChara& c, std::list<cNpc>& list);

  // Attacks, shots and solid contact (engine/rules/attacks.cpp,
  // contact.cpp, contact_blocks.cpp).  0 play goes on, 1 the stage ends,
  // 2 the hero has died (CollideCharas: the character was crushed).
  int32_t CheckAttacks();
  int32_t KillCheck(cChara& c);
  int32_t CollideCharas(cChara& c, std::list<cNpc>& list);
  void PushOutOfBlockCharas(cChara& c, int32_t vertical, std::list<cNpc>& list);
  int32_t CarryRider(cChara& c, std::list<cNpc>& list);
  int32_t IsBlockCharaInBox(cChara& c, int32_t key, std::list<cNpc>& list);
  int32_t IsStillRiding(cChara& c, std::list<cNpc>& list);
  cNpc* FindBlockCharaBelow(cChara& c, std::list<cNpc>& list);
  int32_t WouldTouchBlockChara(cChara& c, const double* box, std::list<cNpc>& list);

  // Condition lists (engine/flow/cond_list.cpp).
  int32_t EvalCondList(const std::vector<cEdCond>& list, int32_t mode, cChara* subject);
  int32_t EvalCond(const cEdCond& cond, cChara* subject);
  int32_t CheckBlockConds(cMapTile& tile);
  int32_t CheckCharaConds(cChara& chara);
  // An item's list: its definition and its own passed flag.
  int32_t CheckItemConds(const cEdItem& def, uint8_t& passed);
  int32_t CheckFlowConds(cRunFlow& flow, cChara& chara);
};

// The game state while a game scene lives; null otherwise.
extern cGameState* g_lpSceneGame;
