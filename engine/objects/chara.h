#pragma once
// A character on the stage: a moving object with its own copy of its
// definition, its flows and their running records, four target links and
// a parent link, HP and SP with their gauges, nine character variables,
// invincibility and the state flags of its motion.  The hero and the
// computer's characters derive from it.
#include <array>
#include <cstdint>
#include <list>
#include <memory>
#include <utility>
#include <vector>

#include "content/ed_chara.h"
#include "content/ed_flow.h"
#include "engine/objects/chara_effect.h"
#include "engine/objects/chara_flows.h"
#include "engine/objects/object.h"
#include "engine/objects/run_flow.h"

class cEdCond;
class cEdItem;
class cInput;
class cItem;
class cShot;
struct cShotHit;
struct DDSURFACEDATA;

// A back-reference: a character that holds this one as target (slot 0 to
// 3) or as parent (slot 4).
struct cCharaLink {
  cChara* lpChara = nullptr;
  int32_t nSlot = 0;
};
bool LinkEqual(const cCharaLink& a, const cCharaLink& b);

// The 120-frame animation of an HP or SP gauge.
struct cGaugeAnim {
  int32_t nCount = 0;
  double dChange = 0;  // gauge pixels
  double dStep = 0;    // per frame
  int32_t nLength = 0;
};

constexpr int32_t kCharaVarCount = 9;
constexpr int32_t kExclusiveIds = 27;

// What a character holds besides what cChara::Init and the flow installing
// build (cCharaBuilt): its targets and parent, flow flags, motion and state
// flags, HP and SP, effect, boxes and the rest of its play.  A kept slot
// (chara_lists.h) has it reset whole from a blank character, so that a
// member added here is reset with the others.
struct cCharaPlay {
  int32_t m_bNoUnlink = 0;
  std::array<cChara*, 4> m_vTarget{};
  cChara* m_lpParent = nullptr;
  uint8_t m_cAttackGroup = 0;
  int32_t m_nFlowSerial = 0;
  std::array<uint8_t, kExclusiveIds> m_vIdRunning{};
  std::array<uint8_t, kExclusiveIds> m_vIdEnded{};
  std::array<uint8_t, kExclusiveIds> m_vIdStarted{};
  int32_t m_bIdEnded = 0;
  int32_t m_bDeleteFlows = 0;
  int32_t m_nPlace[4] = {0, 0, 0, 0};
  double m_dImpactVx = 0;
  double m_dImpactVy = 0;
  double m_dPrevImpactVy = 0;
  // State flags.
  int32_t m_bLanded = 0;
  int32_t m_bInAir = 0;
  int32_t m_bJump = 0;
  int32_t m_bJump2 = 0;
  int32_t m_bJumpRequest = 0;
  int32_t m_bHitCeiling = 0;
  int32_t m_bImpact = 0;
  int32_t m_bContact = 0;
  int32_t m_bOnBlockChara = 0;
  int32_t m_bGravityOff = 0;
  int32_t m_bMoved = 0;
  int32_t m_bNotDrawn = 0;
  int32_t m_bHitL = 0;
  int32_t m_bHitR = 0;
  int32_t m_bHitT = 0;
  int32_t m_bHitB = 0;
  int32_t m_bLandedByJumpEnd = 0;
  int32_t m_bDecelX = 0;  // set by the flow pass each sub-step
  int32_t m_bDecelY = 0;
  int32_t m_bDead = 0;
  int32_t m_nJumpHeight = 0;
  double m_PrevPos[4] = {0, 0, 0, 0};
  int32_t m_nHp = 0;
  cGaugeAnim m_HpGauge;
  int32_t m_nSp = 0;
  cGaugeAnim m_SpGauge;
  int32_t m_nInvincible = 0;
  cCharaEffectState m_CharaEffect;  // the running character effect
  double m_CharaBoxEdge[4] = {0, 0, 0, 0};
  int32_t m_CharaBox[8] = {0, 0, 0, 0, 0, 0, 0, 0};
  double m_ShotBoxEdge[4] = {0, 0, 0, 0};
  int32_t m_ShotBox[8] = {0, 0, 0, 0, 0, 0, 0, 0};
  // Beside the members above: the current anime set, the tile the map
  // collision found under the feet (-1 none) and the passed flag of the
  // character's condition list.
  int32_t m_nAnimeSet = -1;
  int32_t m_nSupportTile = -1;
  uint8_t m_bCondPassed = 0;
  int32_t m_nFlyChange = 0;  // counts down while above 0
  // The character keeps its screen position while the view scrolls.
  int32_t m_bScreenAnchorX = 0;
  int32_t m_bScreenAnchorY = 0;
  int32_t m_nScreenX = 0;
  int32_t m_nScreenY = 0;
  int32_t m_bInertRevX = 0;
  int32_t m_bInertRevY = 0;
  int32_t m_bHold = 0;         // gravity held until the own movement step
  int32_t m_nLastHitSide = 0;  // 0 left, 1 right
  // A wall at its side stopped the character in its last step (the map
  // collision sets it; the ground turn-back move clears it).
  int32_t m_bSideHit = 0;
  // A hit by this character also counts for its parent (a summon option);
  // m_cAttackGroup is the flow group the parent's triggers then take.
  int32_t m_bCreditOwner = 0;
  // Map-collision checks in a row that found nothing under the feet (a
  // landing clears it), and the tile stood on when the character last
  // landed on the map (-1 none).
  int32_t m_nAirFrames = 0;
  int32_t m_nFrameSupport = -1;
  // The block character ridden (its key) and its box (left, top, right,
  // bottom) as it stood when the ride was last brought up to date.
  int32_t m_nRideKey = 0;
  double m_RideBox[4] = {0, 0, 0, 0};
  // Frames counted after a user's character's death effect ended.
  int32_t m_nAfterEffect = 0;
  // The game has completed this character's death (a life taken, the next
  // step chosen); later drawings of it do not complete it again.
  int32_t m_bDeathDone = 0;
};

// What cChara::Init and the flow installing build anew for every character
// before anything reads it: its back-links, definition, flows and their
// running records, variables, and its lists of invincibilities and command
// animations.  A kept slot keeps these, and the memory of their lists and
// strings, for the set-up to overwrite in place; a member that the set-up
// does not set goes in cCharaPlay.
struct cCharaBuilt {
  cCharaBuilt();
  std::vector<cCharaLink> m_vLinkFrom;
  std::vector<std::pair<cShot*, int32_t>> m_vLinkFrom2;
  cEdChara m_Def;
  cCharaFlows m_vFlow;  // may be shared with like characters
  std::vector<cRunFlow> m_vRunFlow;
  std::vector<int32_t> m_vVar = std::vector<int32_t>(kCharaVarCount, 0);
  // {attacker key, sub-steps left} per attacker.
  std::list<std::pair<int32_t, int32_t>> m_InvincibleFrom;
  std::list<cCmdAnime> m_AnimeList;  // animations started by commands
};

// Beyond an object's, a character's members are those of its two parts: it
// has none of its own (chara_lists.cpp checks), so that a kept slot's reset
// misses none.
class cChara : public cObject, public cCharaPlay, public cCharaBuilt {
 public:
  cChara() = default;
  ~cChara() override = default;
  cChara(const cChara&) = default;
  cChara& operator=(const cChara&) = default;

  // Slots of the character.
  void AdjustForScale(int32_t scale, int32_t old) override;
  void SetCenter(int32_t x, int32_t y) override;
  void SetCenterClear(int32_t x, int32_t y, int32_t* hits) override;
  void SetCenterX(int32_t x) override;
  void SetCenterXClear(int32_t x, int32_t* hits) override;
  void SetCenterY(int32_t y) override;
  void SetCenterYClear(int32_t y, int32_t* hits) override;
  virtual void CopyFrom(const cChara& other);
  // The item the character carries and gives the hero when it dies.
  virtual cItem* GetDropItem() { return nullptr; }
  virtual void OnMovedX() {}
  virtual void OnMovedY() {}
  virtual int32_t MoveX() { return 0; }
  virtual int32_t MoveY() { return 0; }
  virtual int32_t RunFlows(int32_t /*dying*/) { return 0; }
  virtual void Jump(cRunCmd& /*run*/) {}
  // The flow pass's own speeds at its start (the scroll carry), and the
  // character's own work once the flows have run.
  virtual void SetPassSpeeds();
  virtual void AfterFlowPass() {}
  using cObject::MoveX;
  using cObject::MoveY;

  void Init(const cEdChara* def, int32_t place0, int32_t place1, int32_t place2, int32_t place3,
            int16_t clone);
  void SetAnimeSet(int32_t set, int32_t force);
  // Targets the hero and enters this character in the hero's links (and
  // in the parent's, when given) unless it is there already; `newToHero`
  // when the caller knows it is not in the hero's.
  void LinkHeroAndParent(cChara* parent, bool newToHero = false);
  void SetHitBoxes(int32_t bottomAlign, int32_t w, int32_t h);
  void SetTilePos(int32_t col, int32_t row);
  int32_t ChangeHp(int32_t delta, int32_t force, int32_t gauge);
  int32_t ChangeSp(int32_t delta, int32_t gauge);
  void StartHpGauge(int32_t delta);
  void StartSpGauge(int32_t delta);
  void SavePrevPos();
  void RestorePrevPos();
  int32_t Faction() const;
  bool IsBlockChara() const;

  // Motion (engine/objects/chara_physics.cpp).
  double JumpSpeed(double height) const;
  double JumpSpeedHbl(int8_t c) const;
  int32_t JumpApexTime(double v) const;
  int32_t JumpDuration(int8_t c) const;
  void ApplyGravity();
  int32_t IsStanding() const;
  void Land();
  void HitCeiling();
  void EndRide(int32_t landed);
  void ClearHitFlags();
  void SetImpact(int8_t strength, double dx, double dy);
  void DecayImpactX();
  void DecayImpactY();
  void ApplyImpactY();
  // One sub-step of motion from the own, command and impact speeds, with
  // the where-is code (x: 3 reported as 4; y: a flyer's 3 and 6 as 8, a
  // walker's 5 and 6 as 7).
  int32_t StepMotionX();
  int32_t StepMotionY();
  // Flows (engine/flow/flow_install.cpp, engine/flow/run_flow.cpp).
  // Tells the triggerFired hook (engine_hooks.h), then starts the flows
  // the trigger fires; RunTrigger fires one with no partner.
  void FireTrigger(int32_t trigger, cChara* partner, int32_t group);
  void RunTrigger(int32_t trigger) { FireTrigger(trigger, nullptr, 0); }
  void StartFlows(int32_t trigger, cChara* partner, int32_t group);
  void ClearFlowFlags();
  int32_t CheckKeyConds(cRunFlow& flow);
  void InstallFlows(const std::vector<cEdFlow>& defs, int32_t add, int32_t at);
  // The definition's flows installed as the character's own, moved out of
  // m_Def (whose flow list is then empty: the character runs m_vFlow).
  void InstallOwnFlows();
  void InstallFlowList(std::vector<cEdFlow> defs, int32_t add, int32_t at);
  // A list already unrolled, shared with the characters that hold it, as
  // the character's whole flow list.
  void InstallSharedFlows(std::shared_ptr<std::vector<cEdFlow>> flows);
  // The flow list made the character's own (copied when shared) with the
  // running records linked to it; the command a running record of this
  // character points at, in that list, to be changed.
  std::vector<cEdFlow>& OwnFlows();
  cEdCmd& OwnCmd(cRunCmd& run);
  // The running records of flows first to first + count - 1 built from
  // their definitions (`add`: flows added to running ones).
  void BuildRunFlows(size_t first, size_t count, int32_t add);
  void StopFlow(int32_t n);
  int32_t RemoveFlows(int32_t group);
  void CopyRunFlows(const cChara& other);
  void RelinkFlows();
  void StartCmdAnimes();
  // The command animations a flow (by its serial) started: removed; paused
  // (one with no time and no repeats left is removed instead); resumed.
  void RemoveCmdAnimes(int32_t serial);
  void PauseCmdAnimes(int32_t serial);
  void ResumeCmdAnimes(int32_t serial);
  // The flow part of the per-sub-step pass; 1 when the character has
  // vanished or its HP ran out (see RunFlows).
  int32_t RunFlowPass(int32_t dying);
  // Targets: with `replace` an empty `c` clears the slot; without it an
  // empty `c` changes nothing.
  void SetTarget(int32_t slot, cChara* c, int32_t replace);
  // Set by the vanish command; the computer's characters keep their own.
  virtual int32_t HasVanished() const { return 0; }
  // Damage, invincibility and death (engine/rules/damage.cpp,
  // engine/rules/death.cpp).  Keys are the attackers' m_nKey.
  void SetInvincible();
  void SetInvincibleFrom(int32_t key);
  void TickInvincible();
  int32_t IsInvincible() const;
  int32_t IsInvincibleTo(int32_t key) const;
  // 1 when the hit left the character without HP.
  int32_t TakeCharaDamage(cChara& attacker);
  int32_t TakeShotDamage(const cShotHit& shot);
  int32_t TakeShotDamage(const cShot& shot);
  void OnHitByChara(cChara& attacker);
  void OnHitByShot(const cShotHit& shot);
  void OnHitByShot(const cShot& shot);
  // 1 when the stage is to end at once (the character is then left as it
  // was); else the character is unlinked and marked dead.
  int32_t Die();
  // Steps the running character effect without drawing it; 1 when it
  // ended, and the character then draws plainly again.
  int32_t StepEffect(int32_t frozen);
  // Drawing, once per drawn frame (play/draw/chara_draw.cpp,
  // chara_gauge.cpp).  UpdateAnimes ticks the animations unless frozen and
  // gives the picture's frame; GetDrawFrame the graphic with the posture
  // offsets, and in `flash` the flash colour drawn with (0 none).  Draw
  // draws the character through its effect, with its mark; DrawWithEffect
  // only through its effect (1 once its death presentation is over).
  int32_t UpdateAnimes(int32_t frozen);
  int32_t GetDrawFrame(int32_t* flash) const;
  void Draw(DDSURFACEDATA* dst, int32_t frozen);
  int32_t DrawWithEffect(DDSURFACEDATA* dst, int32_t frozen);
  void DrawGauge(DDSURFACEDATA* dst, cGaugeAnim& gauge, int32_t which);
  void DrawHpGauge(DDSURFACEDATA* dst) { DrawGauge(dst, m_HpGauge, 0); }
  void DrawSpGauge(DDSURFACEDATA* dst) { DrawGauge(dst, m_SpGauge, 1); }
  void UnlinkAll();
  // One tick of a command (engine/commands/cmd_table.cpp).
  int32_t ExecCmd(cRunCmd& run);

  // Conditions (engine/flow/chara_conds.cpp, engine/flow/key_match.cpp).
  int32_t CheckStatusCond2(const cEdCond& cond);
  int32_t CheckStateCond(const cEdCond& cond);
  int32_t CheckDistanceCond(const cEdCond& cond);
  static int32_t CheckHeldKeys(const cInput& input, const cEdKeyCond& keys);
  int32_t MatchKeys(cRunFlow& flow, const std::vector<const cEdKeyCond*>& keys, int32_t interval);
};

// A character search's filters; each applies only when its flag is set.
struct cCharaFilter {
  int32_t bCharaId = 0;
  int32_t nCharaId = 0;
  int32_t bExcludeKey = 0;
  int32_t nExcludeKey = 0;
  int32_t bNotInvincible1 = 0;
  int32_t bNotInvincible2 = 0;
  int32_t bNotBlockChara = 0;
  int32_t bVar = 0;
  int32_t nVarIndex = 0;
  int32_t nVarValue = 0;
  int32_t nVarOperator = 0;
  int32_t bCollisionKind = 0;  // FindLinkedChara only
  int32_t nCollisionKind = 0;
};

bool PassesFilter(cChara& chara, const cCharaFilter& filter);
cChara* FindCharaByVar(std::list<cChara*>& list, const cCharaFilter& filter);
cChara* FindLinkedChara(std::vector<cCharaLink>& links, int32_t slot, const cCharaFilter& filter);
cChara* FindNearestChara(int32_t x, int32_t y, std::list<cChara*>& list, int32_t mode,
                         const cCharaFilter& filter);
cChara* FindNearestCharaAt(int32_t x, int32_t y, std::list<cChara*>& list);

// The stage setting that limits searches to the screen; the stage set-up
// sets it.
extern int32_t g_bSearchOnScreen;
